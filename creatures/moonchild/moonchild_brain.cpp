/*
 * Drives one creature through patrolling, chasing, attacking and searching, with a final state in
 * which it dissolves. Init() finds the launch point and the spit, Start() holds it back for a
 * short delay, and then Update() refreshes sight and distance and runs the step of the current
 * state, which may move it to another. The steps set triggers on the animator, which answers with
 * events that throw the spit and with state tags that gate attacks, contact harm and hits taken.
 * Sightings and losses are reported to Tarsel_MoonchildAudio. Death and a profile without living
 * moonchildren both finish in GiveRewardAndDissolve().
 */
#include "creatures/moonchild/moonchild_brain.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"
#include "creatures/moonchild/moonchild_group.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"

#include <cmath>

namespace Tarsel::AI {

namespace {

using Status = XUAI::XUAI_Move::DestinationStatus;
using XUAI::Scheme::Base::Sensor::XUAI_SensorPresenceGroup;

constexpr engine::NameId DamageTag = engine::nameId("Damage");
constexpr engine::NameId AttackTag = engine::nameId("Attack");
constexpr engine::NameId DeathTag = engine::nameId("Death");
constexpr engine::NameId PatrolActionTag = engine::nameId("PatrolAction");

constexpr float StartDelay = 0.5f; ///< seconds before it shows
constexpr float DeathPause = 1.5f; ///< seconds between the death and the dissolve
// A full fade therefore takes two seconds, both in appear() and at the end.
constexpr float DissolveRate = 0.5f; ///< of the whole, a second
constexpr float ContactHarm = 30;
constexpr float FacingLimit = 90; ///< degrees

bool moonchildrenAlive()
{
    // With no profile the moonchildren count as alive, so its absence neither ends them nor skips
    // the death pause.
    const System::Tarsel_Profile* profile = liveProfile();
    return !profile || profile->MoonchildAlive;
}

}

void XUAI_Moonchild::describe(engine::Type<XUAI_Moonchild>& type)
{
    type.base<XUAI::Scheme::Base::Brain::XUAI_Brain>();
    type.field("PatrolStopPointDelay", &XUAI_Moonchild::PatrolStopPointDelay);
    type.field("AttackRadius", &XUAI_Moonchild::AttackRadius);
    type.field("NextAttackDelay", &XUAI_Moonchild::NextAttackDelay);
    type.field("ProjectileForce", &XUAI_Moonchild::ProjectileForce);
    type.field("LauchPosition", &XUAI_Moonchild::LauchPosition);
    type.field("ShootAdjustment", &XUAI_Moonchild::ShootAdjustment);
    type.field("ProjectileName", &XUAI_Moonchild::ProjectileName);
    type.field("JumpAttackRadius", &XUAI_Moonchild::JumpAttackRadius);
    type.field("SearchAreaRadius", &XUAI_Moonchild::SearchAreaRadius);
    type.field("SearchingTimeout", &XUAI_Moonchild::SearchingTimeout);
    type.field("Reward_UI3D", &XUAI_Moonchild::Reward_UI3D);
    type.field("Reward_ID", &XUAI_Moonchild::Reward_ID);
    type.field("HealthVariable", &XUAI_Moonchild::HealthVariable);
    type.field("PatrollingStateId", &XUAI_Moonchild::PatrollingStateId);
    type.field("ChasingStateId", &XUAI_Moonchild::ChasingStateId);
    type.field("SearchingStateId", &XUAI_Moonchild::SearchingStateId);
    type.field("AttackingStateId", &XUAI_Moonchild::AttackingStateId);
    // These two values live in the patrol member and not in the class itself, so they are reached
    // through lambdas instead of member pointers.
    type.readable("waypointIndex", [](XUAI_Moonchild& brain) { return brain.patrol.waypointIndex; });
    type.readable("reachedPatrolPoint", [](XUAI_Moonchild& brain) { return brain.patrol.reachedPatrolPoint; });
    type.readable("attacked", &XUAI_Moonchild::attacked);
    type.readable("m_mineWasInSight", &XUAI_Moonchild::m_mineWasInSight);
    type.readable("Projectile", &XUAI_Moonchild::_projectileGO);
}

void XUAI_Moonchild::Init(XUAI::XUAI& ai)
{
    XUAI_Brain::Init(ai);
    m_mineWasInSight = false;
    // The results are read by position, the launch point first and the spit second, so the order
    // of the names must match the two lines below.
    const auto found = ai.FindChildTransforms({LauchPosition, ProjectileName});
    _launchTR = found[0];
    _projectileGO = found[1];
    if (!_launchTR)
        engine::logWarning("{} has no launch point named \"{}\"", ai.object().name(), LauchPosition);
    if (!_projectileGO) {
        engine::logWarning("{} has no projectile named \"{}\"", ai.object().name(), ProjectileName);
        return;
    }
    // It flies in the world, not with the creature.
    _projectileGO->setParent(nullptr);
}

void XUAI_Moonchild::Start()
{
    // Active stays off until delayedStart() has collected the renderers and switched the spit off.
    Active = false;
    _attackTimer = 0;
    _searchAreaCenter = _baseAI->object().position();
    _baseAI->start(delayedStart());
}

engine::Routine XUAI_Moonchild::delayedStart()
{
    co_await engine::seconds(StartDelay);
    dissolver = _baseAI->FindChildRenderer();
    if (!dissolver.empty() && dissolver.front())
        dissolver.front()->material()->setFloat("_DissolveAmount", 1);
    setActive(_projectileGO, false);
    Active = true;
    _baseAI->postSound("play_sx_npc_enemy_moonchild_idle");
    _baseAI->start(appear());
}

engine::Routine XUAI_Moonchild::appear()
{
    float amount = 1;
    while (amount > 0) {
        // The clamp makes the last write exactly 0, fully shown. At 0.02 seconds a frame the first
        // write is 0.99, the next 0.98.
        amount = std::max(0.0f, amount - DissolveRate * engine::deltaTime());
        writeDissolve(amount);
        co_await engine::nextFrame();
    }
}

void XUAI_Moonchild::writeDissolve(float amount)
{
    for (const auto& renderer : dissolver) {
        if (renderer)
            renderer->material()->setFloat("_DissolveAmount", amount);
    }
}

void XUAI_Moonchild::Update()
{
    if (!stepOpens())
        return;
    XUAI::XUAI& ai = *_baseAI;
    // Once the profile has them dead, the creature dissolves without a reward, and without the
    // pause, since GiveRewardAndDissolve() reads the same flag.
    if (!moonchildrenAlive()) {
        ChangeState(FinalStateId);
        ai.start(GiveRewardAndDissolve(false));
        return;
    }
    // No sight is reported to the music during a chase or an attack, so a loss is told only after
    // chasing() has fallen back to searching.
    if (!chasingOrAttacking())
        checkSight();
    const auto& sensor = ai.Sensor;
    if (sensor && sensor->IsTargetInSight()) {
        // Out of sight the distance keeps its last value, which attacking() may still use to
        // choose between jump and spit.
        _moveDistanceFromTarget = sensor->GetTargetDistance();
        if (chasingOrAttacking() && ai.Movement)
            ai.Movement->SetDestination(sensor->GetTargetPosition());
    }
    if (CurrentState == SearchingStateId)
        searching();
    else if (CurrentState == PatrollingStateId)
        patrolling();
    else if (CurrentState == ChasingStateId)
        chasing();
    else if (CurrentState == AttackingStateId)
        attacking();
    // The state is read after its step has run, so a chase that has just turned into an attack
    // does not resume the movement in the same frame.
    if (CurrentState != AttackingStateId && ai.Movement)
        ai.Movement->ResumeMovement();
}

bool XUAI_Moonchild::ownSight() const
{
    // The chase follows the sight of the whole group, but the music counts each moonchild's own,
    // so a group sensor is asked for what it sees itself. Another kind of sensor has only the one
    // answer.
    const auto group = _baseAI->Sensor.as<XUAI_SensorPresenceGroup>();
    return group ? group->MyTargetInsight() : _baseAI->Sensor && _baseAI->Sensor->IsTargetInSight();
}

void XUAI_Moonchild::checkSight()
{
    XUAI::XUAI& ai = *_baseAI;
    const bool mine = ownSight();
    // The flag turns a lasting sight into one report at its start and one at its end;
    // TargetInSight() adds to a count at every call, so a report each frame would inflate it.
    if (mine && !m_mineWasInSight) {
        m_mineWasInSight = true;
        if (const auto& music = Tarsel_MoonchildAudio::Instance)
            music->TargetInSight();
    } else if (!mine && m_mineWasInSight) {
        m_mineWasInSight = false;
        if (const auto& music = Tarsel_MoonchildAudio::Instance)
            music->LostTarget();
    }
    // A partner's sight is enough here, so a moonchild may chase a player whom it has not seen
    // itself.
    if (ai.Sensor && ai.Sensor->IsTargetInSight()) {
        ChangeState(ChasingStateId);
        if (ai.Movement && ai.Player && ai.Player->PComponents.PTransform)
            ai.Movement->SetDestination(ai.Player->PComponents.PTransform->position());
    } else if (CurrentState != PatrollingStateId) {
        // A search that sees nobody gives up the place on the route, so the patrol that follows
        // does not carry on with the old index.
        patrol.waypointIndex = -1;
    }
}

void XUAI_Moonchild::patrolling()
{
    patrol.step(*_baseAI, PatrolStopPointDelay, _baseAI->object().position());
}

void XUAI_Moonchild::exitPatrolPoint()
{
    // ExitAction is held back during a transition; searching() asks again on each of its frames,
    // and chasing() comes here only outside one.
    if (CurrentState == PatrollingStateId || animatorInTransition())
        return;
    if (stateTagged(PatrolActionTag))
        trigger("ExitAction");
}

void XUAI_Moonchild::chasing()
{
    XUAI::XUAI& ai = *_baseAI;
    if (animatorInTransition())
        return;
    if (!ai.Sensor || !ai.Sensor->IsTargetInSight()) {
        // The search must find its time already set: searching() counts it down and returns to
        // patrolling as soon as it is at or below zero.
        _searchTimer = SearchingTimeout;
        ChangeState(SearchingStateId);
        return;
    }
    // An infinite distance can be compared with no radius usefully, so the chase goes on without
    // considering an attack.
    if (std::isinf(_moveDistanceFromTarget))
        return;
    exitPatrolPoint();
    // With the timer at zero and attacked clear, the first call of attacking() begins its attack
    // at once.
    _attackTimer = 0;
    const float distance = _moveDistanceFromTarget;
    // With the default radii of 3 and 2, a distance of 2.5 allows a spit and 1.5 a jump, while 0
    // and 3.5 allow neither. The animator must also have left its damage, attack and death states,
    // so that an attack does not begin on top of another animation.
    if (distance > 0 && canPerformAction() && (distance <= AttackRadius || distance <= JumpAttackRadius)) {
        const GameState game = gameState();
        const bool mayAttack = game == GameState::Playing || game == GameState::PauseMenu;
        const auto& player = ai.Player;
        const bool facing = player && player->PComponents.PTransform
            && isFacing(ai.object(), player->PComponents.PTransform->position(), FacingLimit);
        // If the game state or the facing forbids the attack it stays in the chase, and the test
        // is made again on a later frame.
        ChangeState(mayAttack && facing ? AttackingStateId : ChasingStateId);
    }
}

void XUAI_Moonchild::attacking()
{
    XUAI::XUAI& ai = *_baseAI;
    // Entered once for an attack, because attacked stays set until the timer runs out. With a
    // delay of 4 the trigger goes out now, the countdown begins in this same frame, and about four
    // seconds later the block at the end clears both and returns to the chase.
    if (_attackTimer <= 0 && !attacked) {
        attacked = true;
        const bool jump = _moveDistanceFromTarget <= JumpAttackRadius;
        if (const auto animator = ai.AIAnimator())
            animator->setInt("AttackId", jump ? 1 : 0);
        if (jump)
            ai.postSound("play_sx_npc_enemy_moonchild_attack_jump");
        trigger("Attack");
        _attackTimer = NextAttackDelay;
    }
    if (_attackTimer > 0)
        _attackTimer -= engine::deltaTime();
    if (_attackTimer <= 0) {
        _attackTimer = 0;
        attacked = false;
        // A spit still in flight vanishes here, so NextAttackDelay also limits how long it can be
        // about.
        setActive(_projectileGO, false);
        if (ai.Movement)
            ai.Movement->FullSpeedMovement();
        ChangeState(ChasingStateId);
    }
}

void XUAI_Moonchild::searching()
{
    XUAI::XUAI& ai = *_baseAI;
    exitPatrolPoint();
    _searchAreaRadius = SearchAreaRadius;
    const auto& movement = ai.Movement;
    const Status status = movement ? movement->GetDestinationStatus() : Status::Idle;
    const bool busy = status == Status::Analyzing || status == Status::InProgress;
    // The area lies beyond the last known position: with a radius of 8 its centre is 8 further
    // along the creature's facing, and the goals drawn below fall within 8 of that centre on x and
    // on z. While a walk is under way the centre stays put.
    if (!busy && ai.Sensor)
        _searchAreaCenter = ai.Sensor->GetLastTargetPosition() + ai.object().forward() * _searchAreaRadius;
    if (_searchTimer > 0)
        _searchTimer -= engine::deltaTime();
    // Tested before a new goal is drawn, so the frame that ends the search sends the creature
    // nowhere.
    if (_searchTimer <= 0) {
        ChangeState(PatrollingStateId);
        return;
    }
    if (!busy && movement) {
        engine::Random& dice = engine::random();
        const engine::Vec3 offset{
            dice.range(-_searchAreaRadius, _searchAreaRadius), 0, dice.range(-_searchAreaRadius, _searchAreaRadius)};
        movement->SetRandomDestination(_searchAreaCenter + offset);
    }
}

void XUAI_Moonchild::onStateChanged(int /*oldState*/, int newState)
{
    XUAI::XUAI& ai = *_baseAI;
    // Stopping both here covers the end that Update() brings about, which does not pass through
    // Die().
    if (newState == FinalStateId) {
        if (ai.Sensor)
            ai.Sensor->Stop();
        if (ai.Movement)
            ai.Movement->Stop();
        return;
    }
    const bool chasingNow = newState == ChasingStateId || newState == SearchingStateId;
    // Chasing and searching share one animator flag, and an attack clears it. The remembered value
    // spares a write when the flag would not change, as from chasing to searching.
    if (chasingNow != chasingShown) {
        chasingShown = chasingNow;
        if (const auto animator = ai.AIAnimator())
            animator->setBool("Chasing", chasingNow);
    }
    // Gives back the turning that the PreShoot event took away, once the attack is over.
    if (newState != AttackingStateId && ai.Movement)
        ai.Movement->UpdateRotation(true);
}

void XUAI_Moonchild::OnAnimatorEventReceived(std::string_view eventId)
{
    if (!isPlaying())
        return;
    XUAI::XUAI& ai = *_baseAI;
    if (eventId == "Walk")
        ai.postSound("play_sx_npc_enemy_moonchild_walk");
    else if (eventId == "Run")
        ai.postSound("play_sx_npc_enemy_moonchild_run");
    else if (eventId == "PreShoot" && ai.Movement)
        ai.Movement->UpdateRotation(false);
    else if (eventId == "Attack")
        launchProjectile();
}

void XUAI_Moonchild::launchProjectile()
{
    XUAI::XUAI& ai = *_baseAI;
    const auto& player = ai.Player;
    // A missing spit or launch point was told at the start.
    if (!_projectileGO || !_launchTR || !player || !player->PComponents.PTransform)
        return;
    engine::Object& spit = *_projectileGO;
    // Switched off and on again, a spit that is still about is thrown anew.
    spit.setActive(false);
    spit.setActive(true);
    spit.setPose(_launchTR->position(), _launchTR->rotation());
    // The order matters: the pose sets the place, lookAt() replaces the launch point's rotation,
    // and the adjustment is laid on that aim. The velocity comes last because it takes the forward
    // direction that results.
    spit.lookAt(player->PComponents.PTransform->position());
    spit.rotate(ShootAdjustment);
    if (const auto body = spit.get<engine::RigidBody>())
        body->setVelocity(spit.forward() * ProjectileForce);
    ai.postSound("play_sx_npc_enemy_moonchild_attack_spit");
    ai.postSound("play_sx_npc_enemy_moonchild_attack_yell");
}

void XUAI_Moonchild::OnTriggerEnter(engine::Collider& /*other*/)
{
    XUAI::XUAI& ai = *_baseAI;
    // Contact harms only while the animator is settled in a state tagged Attack. Without an
    // animator no tag matches, so contact does nothing.
    if (inFinalState() || animatorInTransition() || !stateTagged(AttackTag))
        return;
    const auto& player = ai.Player;
    if (player && player->PDamage)
        player->PDamage->ReceiveDamage(Common::Tarsel_Damage{ai.object(), 0, ContactHarm, 0});
}

void XUAI_Moonchild::ReceiveDamage(Common::Tarsel_Damage damageObj)
{
    // The dead take no more hits: each would report a lost sight to the music again.
    if (inFinalState() || stateTagged(DamageTag))
        return;
    XUAI::XUAI& ai = *_baseAI;
    // From a health of 50, a hit of 30 leaves 20 and a second gives -10, which kills; exactly 0
    // kills too. The new value is stored before Die(), and a deadly hit skips the damage animation
    // and sound.
    const float health = ai.GetFloatVariable(HealthVariable) - damageObj.Damage;
    ai.UpdateVariable(HealthVariable, health);
    if (health <= 0) {
        Die();
        return;
    }
    trigger("Damage");
    ai.postSound("play_sx_npc_enemy_moonchild_takedamage");
}

void XUAI_Moonchild::Die()
{
    if (const auto& music = Tarsel_MoonchildAudio::Instance)
        music->LostTarget();
    if (inFinalState())
        return;
    XUAI::XUAI& ai = *_baseAI;
    // The final state comes before the routine starts, so that hits and contacts during the pause
    // and the dissolve are turned away by inFinalState().
    ChangeState(FinalStateId);
    if (ai.Movement)
        ai.Movement->Stop();
    if (ai.Sensor)
        ai.Sensor->Stop();
    trigger("Die");
    ai.start(GiveRewardAndDissolve(true));
    ai.postSound("play_sx_npc_enemy_moonchild_die_yell");
    unlockAchievement(Achievement::MOONCHILD_DEATH);
}

engine::Routine XUAI_Moonchild::GiveRewardAndDissolve(bool give)
{
    if (moonchildrenAlive())
        co_await engine::seconds(DeathPause);
    co_await engine::nextFrame();
    // The list is still empty if the end came before delayedStart() filled it; then there is
    // nothing to fade.
    if (!dissolver.empty()) {
        float amount = 0;
        while (amount < 1) {
            amount = std::min(1.0f, amount + DissolveRate * engine::deltaTime());
            writeDissolve(amount);
            co_await engine::nextFrame();
        }
    }
    const auto& player = _baseAI->Player;
    // Draws of 0 to 35 out of 0 to 100 give the reward, 36 chances in 101. The argument is tested
    // first, so no number is drawn when no reward is due.
    if (give && rewards(engine::random().range(0, RewardChances)) && player && player->PActions) {
        // Only in play may the reward take the screen; over a menu or a dying player it is only collected.
        if (isPlaying())
            player->PActions->ReceiveReward(Reward_UI3D, Reward_ID);
        else
            player->PActions->ReceiveRewardNoRender(Reward_ID);
    }
    // The spit was its child until it was thrown into the world.
    Tarsel::destroy(_projectileGO);
    // The host goes last, because the player and the renderers used above are reached through it
    // or its brain.
    _baseAI->object().destroy();
}

bool XUAI_Moonchild::animatorInTransition() const
{
    // Without an animator this is false and no tag matches, so canPerformAction() allows attacks
    // and their timing rests on _attackTimer alone.
    const auto animator = _baseAI->AIAnimator();
    return animator && animator->inTransition();
}

bool XUAI_Moonchild::stateTagged(engine::NameId tag) const
{
    const auto animator = _baseAI->AIAnimator();
    return animator && animator->currentState().tag == tag;
}

bool XUAI_Moonchild::canPerformAction() const
{
    return !stateTagged(DamageTag) && !stateTagged(AttackTag) && !stateTagged(DeathTag);
}

void XUAI_Moonchild::trigger(std::string_view name) const
{
    if (const auto animator = _baseAI->AIAnimator())
        animator->setTrigger(name);
}

}
