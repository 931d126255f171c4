/*
 * Runs a boss with health through chase, attack, wounded stage and death, and holds the helpers
 * that the Tellurian's brain shares for reading the animator's state, freezing the body and
 * measuring area harm. `Update` refreshes the distance, runs the current state and then checks for
 * a scream or a wounded pose. The animator sets the pace: its tags decide when the boss may act or
 * be hurt, and its events switch the arms on, land the leap and start the dissolve. Health lives
 * in a variable of the host, not in the brain.
 */
#include "creatures/thebes/thebes_brain.hpp"

#include "core/common.hpp"
#include "core/profile/profile.hpp"
#include "core/system/achievements.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"
#include "scenes/shots/scene_shot.hpp"
#include "world/common/world_common.hpp"

namespace XUAI {
namespace {

constexpr float ReleaseDelay = 1; ///< seconds an arm waits after a hit

}

void XUAI_TBArmTrigger::describe(engine::Type<XUAI_TBArmTrigger>& type)
{
    type.base<ArmHitVolume>();
    type.field("Side", &XUAI_TBArmTrigger::Side);
}

void XUAI_TBArmTrigger::onTriggerEnter(engine::Collider& other)
{
    // The brain is tested first, so `takeHit` is not called for an arm that `Init` has not bound.
    if (!Brain || !takeHit(other, ReleaseDelay))
        return;
    if (Side <= 0)
        Brain->AttackHitLeftArm(other);
    else
        Brain->AttackHitRightArm(other);
}

}

namespace XUAI::Scheme::Base::Brain {
namespace {

using Tarsel::GameState;
using Tarsel::Common::Tarsel_Damage;
using Tarsel::Player::Tarsel_PlayerDamage;

constexpr float WoundedBlendSpeed = 1; ///< of the hand's weight, a second
constexpr float DissolveSpeed = 0.5f; ///< of the amount, a second
constexpr float RemovalWait = 5; ///< seconds after the dissolve
constexpr float StartDelay = 0.5f;
constexpr float HalfHealthCoolDown = 0.6f;
constexpr std::string_view DissolveAmount = "_DissolveAmount";
constexpr float AreaReach = 10; ///< where a landing's harm runs out

struct Tags {
    engine::NameId damage = engine::nameId("Damage");
    engine::NameId scream = engine::nameId("Scream");
    engine::NameId attack = engine::nameId("Attack");
    engine::NameId death = engine::nameId("Death");
};

const Tags& tags()
{
    // Built on the first call and kept, so the checks made in each frame compare ready ids instead
    // of looking names up.
    static const Tags once;
    return once;
}

}

bool bossMayAct(const XUAI& host)
{
    const auto& animator = host.AIAnimator();
    // A boss without an animator has no action that could be interrupted, so it may always act.
    if (!animator)
        return true;
    // Only layer 0 is read, so states that should block the boss must carry their tag there.
    const engine::NameId tag = animator->currentState(0).tag;
    const Tags& known = tags();
    return tag != known.damage && tag != known.scream && tag != known.attack && tag != known.death;
}

bool bossIsHurting(const XUAI& host)
{
    const auto& animator = host.AIAnimator();
    // Without an animator this is false, so every hit then counts.
    return animator && animator->currentState(0).tag == tags().damage;
}

void bossHoldBody(const XUAI& host)
{
    if (const auto& body = host.AiRigidBody()) {
        body->setKinematic(true);
        body->setVelocity({});
        body->setUsesGravity(false);
    }
}

float bossAreaDamage(const XUAI& host, const ThebesAttacks* drawn, engine::Vec3 target)
{
    if (!drawn)
        return 0;
    const float d = glm::distance(host.object().position(), target);
    // The harm falls evenly from twice the entry's damage at the boss to nothing at 10. With a
    // damage of 30, a player 4 away takes (10 - 4) / 10 * 60 = 36; farther out than 10 the
    // negative result is held at 0.
    return std::max(0.0f, (AreaReach - d) / AreaReach * drawn->Damage * 2);
}

void ThebesAttacks::describe(engine::Type<ThebesAttacks>& type)
{
    type.field("Radius", &ThebesAttacks::Radius);
    type.field("Damage", &ThebesAttacks::Damage);
    type.field("Animation", &ThebesAttacks::Animation);
    type.field("CoolDown", &ThebesAttacks::CoolDown);
}

void XUAI_BrainThebes::describe(engine::Type<XUAI_BrainThebes>& type)
{
    type.base<XUAI_Brain>();
    type.field("ScreamDistance", &XUAI_BrainThebes::ScreamDistance);
    type.field("Attacks", &XUAI_BrainThebes::Attacks);
    type.field("HealthVariable", &XUAI_BrainThebes::HealthVariable);
    type.field("PatrollingStateId", &XUAI_BrainThebes::PatrollingStateId);
    type.field("ChasingStateId", &XUAI_BrainThebes::ChasingStateId);
    type.field("AttackingStateId", &XUAI_BrainThebes::AttackingStateId);
    type.field("halfHp", &XUAI_BrainThebes::halfHp);
    type.readable("Health", &XUAI_BrainThebes::health);
    type.readable("SelectedAttack", &XUAI_BrainThebes::_selectedAttack);
    type.readable("screamCount", &XUAI_BrainThebes::screamCount);
    type.readable("HandWeight", &XUAI_BrainThebes::handWeight);
}

void XUAI_BrainThebes::Init(XUAI& ai)
{
    XUAI_Brain::Init(ai);
    fullbody = ai.object().get<engine::BodyIk>();
    grounder = ai.object().get<engine::GroundAligner>();
    // The result follows the order of the names: 0 is the left arm, 1 the right.
    const auto arms = ai.FindChildTransforms({"LeftArmHit", "RightArmHit"});
    if (arms[0])
        LeftArm = arms[0]->get<::XUAI::XUAI_TBArmTrigger>();
    if (arms[1])
        RightArm = arms[1]->get<::XUAI::XUAI_TBArmTrigger>();
    // These arms do not look for their brain, unlike the Tellurian's; they ignore touches until it
    // is given to them here.
    for (const auto* arm : {&LeftArm, &RightArm}) {
        if (*arm)
            (*arm)->Brain = *this;
    }
    if (!LeftArm || !RightArm)
        engine::logWarning("{} lacks an arm's hit volume, LeftArmHit or RightArmHit", ai.object().name());
    if (!fullbody)
        engine::logWarning("{} has no body IK for its wounded hand", ai.object().name());
}

void XUAI_BrainThebes::Start()
{
    Active = false;
    _attackTimer = 0;
    _baseAI->start(delayedStart());
    armsOff();
}

engine::Routine XUAI_BrainThebes::delayedStart()
{
    co_await engine::seconds(StartDelay);
    XUAI& ai = *_baseAI;
    // Gathered once, while the object is still switched on, and kept for the dissolve at the very
    // end.
    dissolver = ai.FindChildRenderer();
    // `OnEnableGO` plays the idle sound only when this is set, so the first enabling is silent and
    // the later waking is heard.
    Active = true;
    // Hidden until the shrine wakes it. Switching its own object off lets this step run to its end.
    ai.object().setActive(false);
    // Without a live profile the king counts as not defeated and stays.
    const Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile();
    if (profile && profile->ThebesDefeated)
        ai.object().destroy();
    else
        Tarsel::loadBank(Tarsel::Banks::npc_thebes);
}

void XUAI_BrainThebes::OnEnableGO()
{
    if (Active)
        _baseAI->postSound("play_sx_npc_enemy_king_idle");
}

float XUAI_BrainThebes::health() const
{
    return _baseAI ? _baseAI->GetFloatVariable(HealthVariable) : 0.0f;
}

float XUAI_BrainThebes::handWeight() const
{
    return fullbody ? fullbody->LeftHand.PositionWeight : 0.0f;
}

const ThebesAttacks* XUAI_BrainThebes::attack(int index) const
{
    return Tarsel::entryAt(Attacks, index);
}

bool XUAI_BrainThebes::distanceKnown() const
{
    // Movement reports infinity while it has no distance to give; comparing radii with that would
    // mean nothing.
    return !std::isinf(_moveDistanceFromTarget);
}

void XUAI_BrainThebes::Update()
{
    XUAI& ai = *_baseAI;
    const auto& player = ai.Player;
    if (!Active || !player || player->PStates.IsDead)
        return;
    if (inFinalState()) {
        Stop();
        // `injured` no longer runs in the final state, so the hand's weights must be cleared here
        // or the wounded pose would stay on the dead body.
        if (fullbody)
            fullbody->LeftHand.PositionWeight = fullbody->LeftHand.RotationWeight = 0;
        return;
    }
    if (ai.Movement && player->PComponents.PTransform) {
        ai.Movement->SetDestination(player->PComponents.PTransform->position());
        // Not refreshed during an attack, so `attacking` and `scream` then work with the last
        // distance of the chase.
        if (CurrentState == ChasingStateId)
            _moveDistanceFromTarget = ai.Movement->GetDistanceFromTarget();
    }
    if (CurrentState == ChasingStateId)
        chasing();
    else if (CurrentState == AttackingStateId)
        attacking();
    if (!inFinalState()) {
        // Runs in the chase and the attack alike, since the first scream is what lets `chasing`
        // begin.
        scream();
        injured();
    }
}

void XUAI_BrainThebes::chasing()
{
    XUAI& ai = *_baseAI;
    const auto& animator = ai.AIAnimator();
    // The chase waits for the first scream. The count is tested too because `_screamed` is cleared
    // again at half health, and that must not stop a chase already begun.
    if ((!_screamed && screamCount == 0) || (animator && animator->inTransition(0)) || !distanceKnown())
        return;
    _attackTimer = 0;
    if (!attackSelected) {
        attackSelected = true;
        const int count = static_cast<int>(Attacks.size());
        // Above `halfHp` the bound is one lower, which keeps the last entry of `Attacks` out of
        // the draw until the king is weakened. With three entries, the leap is held back.
        const int drawn = health() <= halfHp ? count : count - 1;
        // An empty list would give a bound of -1 here, so it is held at 0; `attack` then finds no
        // entry and the chase goes no further.
        _selectedAttack = engine::random().range(0, std::max(drawn, 0));
    }
    const ThebesAttacks* drawn = attack(_selectedAttack);
    const auto& target = ai.Player->PComponents.PTransform;
    if (!drawn || !target)
        return;
    // The draw stands while one of these fails, so the king keeps coming and turning until the
    // same attack fits.
    if (!(_moveDistanceFromTarget > 0 && _moveDistanceFromTarget <= drawn->Radius && canPerformAction()
            && isFacingTarget(*target)))
        return;
    const GameState game = Tarsel::gameState();
    ChangeState(game == GameState::Playing || game == GameState::PauseMenu ? AttackingStateId : ChasingStateId);
}

void XUAI_BrainThebes::attacking()
{
    XUAI& ai = *_baseAI;
    const float health = this->health();
    if (_attackTimer <= 0 && !attacked) {
        const ThebesAttacks* nearest = attack(0);
        // A player already within reach of the first attack gets that one, whatever was drawn.
        if (_selectedAttack > 0 && nearest && _moveDistanceFromTarget <= nearest->Radius)
            _selectedAttack = 0;
        attacked = true;
        attackSelected = false;
        // Both arms go off before the new swing; the `Attack` event of the animation switches on
        // the one it needs.
        armsOff();
        const ThebesAttacks* used = attack(_selectedAttack);
        if (const auto& animator = ai.AIAnimator(); animator && used) {
            animator->setInt("AttackId", used->Animation);
            animator->setTrigger("Attack");
        }
        // At half health or less the wait shrinks to 0.6 of its length, so a cooldown of 5 seconds
        // becomes 3. A missing entry gives 0 and ends the attack in this same frame.
        _attackTimer = used ? used->CoolDown * (health <= halfHp ? HalfHealthCoolDown : 1.0f) : 0.0f;
        if (ai.Movement)
            ai.Movement->SlowDownMovement();
        if (_selectedAttack == 1) {
            ai.postSound("play_sx_npc_enemy_king_charge_yell");
            ai.postSound("play_sx_npc_enemy_king_attack_bash");
        } else if (_selectedAttack == 2) {
            ai.postSound("play_sx_npc_enemy_king_attack_leap");
        }
    }
    if (_attackTimer > 0)
        _attackTimer -= engine::deltaTime();
    if (_attackTimer <= 0) {
        _attackTimer = 0;
        attacked = false;
        if (ai.Movement)
            ai.Movement->FullSpeedMovement();
        ChangeState(ChasingStateId);
    }
}

void XUAI_BrainThebes::scream()
{
    // Two screams at most. The first sets the flag and a count of 1; a hit that leaves health at
    // `halfHp` or less clears the flag, and the second brings the count to 2. Later hits clear the
    // flag again, but the count then stops it here.
    if (_screamed || screamCount > 1 || !distanceKnown())
        return;
    // The second scream follows a hit, so it waits until the damage animation, or an attack, is
    // over.
    if (health() <= halfHp && !canPerformAction())
        return;
    if (!(_moveDistanceFromTarget > 0 && _moveDistanceFromTarget <= ScreamDistance))
        return;
    XUAI& ai = *_baseAI;
    _screamed = true;
    ++screamCount;
    if (const auto& animator = ai.AIAnimator())
        animator->setTrigger("Scream");
    ai.postSound("play_sx_npc_enemy_king_roar");
    if (ai.Player && ai.Player->PActions)
        ai.Player->PActions->TB_ScreamReact();
}

void XUAI_BrainThebes::injured()
{
    if (health() > InjuredHealth)
        return;
    XUAI& ai = *_baseAI;
    const auto& animator = ai.AIAnimator();
    // The flag and the sound are set off once, while the hand below is blended on every frame.
    if (!injuredShown_) {
        injuredShown_ = true;
        if (animator)
            animator->setBool("Injured", true);
        ai.postSound("play_sx_npc_enemy_king_hurting");
    }
    if (!fullbody)
        return;
    engine::BodyIk::Effector& hand = fullbody->LeftHand;
    // The hand moves to the wound over about a second while the king is free, and lets go at once
    // when an action or a transition begins, so that it does not hold the arm back from the
    // animation.
    if (canPerformAction() && !(animator && animator->inTransition(0))) {
        hand.RotationWeight = std::min(1.0f, hand.RotationWeight + WoundedBlendSpeed * engine::deltaTime());
        hand.PositionWeight = std::min(1.0f, hand.PositionWeight + WoundedBlendSpeed * engine::deltaTime());
    } else {
        hand.RotationWeight = hand.PositionWeight = 0;
    }
}

bool XUAI_BrainThebes::canPerformAction() const
{
    return !_baseAI || bossMayAct(*_baseAI);
}

float XUAI_BrainThebes::calculateAreaDamage(engine::Vec3 target) const
{
    return bossAreaDamage(*_baseAI, attack(_selectedAttack), target);
}

// The caller names which of the player's damage methods receives the hit, so one test for a
// missing player serves the punch, the bash and the leap.
void XUAI_BrainThebes::sendToPlayer(void (Tarsel_PlayerDamage::*entry)(Tarsel_Damage), float damage)
{
    const auto& player = _baseAI->Player;
    if (!player || !player->PDamage)
        return;
    ((*player->PDamage).*entry)(Tarsel_Damage{_baseAI->object(), 0, damage, 0});
}

void XUAI_BrainThebes::AttackHitLeftArm(engine::Collider& /*other*/)
{
    // The amount is looked up at the touch, from the attack selected at that moment, and doubled.
    const ThebesAttacks* drawn = attack(_selectedAttack);
    sendToPlayer(&Tarsel_PlayerDamage::TB_PunchDamage, drawn ? drawn->Damage * 2 : 0.0f);
}

void XUAI_BrainThebes::AttackHitRightArm(engine::Collider& /*other*/)
{
    const ThebesAttacks* drawn = attack(_selectedAttack);
    sendToPlayer(&Tarsel_PlayerDamage::TB_BashDamage, drawn ? drawn->Damage * 2 : 0.0f);
}

void XUAI_BrainThebes::ReceiveDamage(Tarsel_Damage damageObj)
{
    if (!_baseAI || inFinalState())
        return;
    XUAI& ai = *_baseAI;
    // A hit during the damage animation is dropped whole, without sound or loss of health, so
    // quick hits in a row count once per flinch.
    if (bossIsHurting(ai))
        return;
    const auto& animator = ai.AIAnimator();
    ai.postSound("play_sx_npc_enemy_king_takedamage");
    if (animator)
        animator->setTrigger("Damage");
    const float health = ai.GetFloatVariable(HealthVariable) - damageObj.Damage;
    ai.UpdateVariable(HealthVariable, health);
    // Health is not held at 0: a hit of 50 on 40 stores -10, and so the test is for 0 or less.
    if (health <= 0)
        Die();
    else if (health <= halfHp)
        _screamed = false;
}

void XUAI_BrainThebes::onStateChanged(int /*oldState*/, int newState)
{
    if (newState == FinalStateId)
        stopMovementAndSensor();
}

void XUAI_BrainThebes::stopMovementAndSensor()
{
    if (_baseAI->Movement)
        _baseAI->Movement->Stop();
    if (_baseAI->Sensor)
        _baseAI->Sensor->Stop();
}

void XUAI_BrainThebes::armsOff()
{
    for (const auto* arm : {&LeftArm, &RightArm}) {
        if (*arm)
            (*arm)->ActivateHit(false);
    }
}

void XUAI_BrainThebes::holdBody()
{
    armsOff();
    // The body IK and the ground aligner would go on posing the limbs over the death animation.
    Tarsel::setEnabled(fullbody, false);
    Tarsel::setEnabled(grounder, false);
    bossHoldBody(*_baseAI);
}

void XUAI_BrainThebes::Die()
{
    if (!_baseAI || inFinalState())
        return;
    XUAI& ai = *_baseAI;
    // Comes first, so that another `Die` or `ReceiveDamage` finds the final state and returns;
    // sounds, shot and achievement then happen once.
    ChangeState(FinalStateId);
    if (ai.Shot)
        ai.Shot->PlayShot();
    stopMovementAndSensor();
    holdBody();
    if (const auto& animator = ai.AIAnimator())
        animator->setTrigger("Die");
    ai.postSound("play_sx_npc_enemy_king_die");
    Tarsel::Interaction::postOnCamera("play_mx_backyard_cin_thebes_death");
    Tarsel::unlockAchievement(Tarsel::Achievement::DEFEAT_KING_OF_THEBES);
}

void XUAI_BrainThebes::OnAnimatorEventReceived(std::string_view eventId)
{
    if (!_baseAI)
        return;
    XUAI& ai = *_baseAI;
    if (eventId == "Walk" || eventId == "Run" || eventId == "Charge") {
        if (Tarsel::gameState() == GameState::Cutscene)
            return;
        if (eventId == "Walk")
            ai.postSound("play_sx_npc_enemy_king_fs_walk");
        else if (eventId == "Run")
            ai.postSound("play_sx_npc_enemy_king_fs_run");
        else
            ai.postSound("play_sx_npc_enemy_king_fs_charge");
    } else if (eventId == "Die") {
        // Sent by the death animation; it repeats the hold that `Die` has already made.
        holdBody();
    } else if (eventId == "Dissolve") {
        // A repeated event must not start a second routine, which would unload the bank and
        // destroy the host again.
        if (!dissolving_) {
            dissolving_ = true;
            ai.start(dissolve());
        }
    } else if (eventId == "Attack") {
        // Sets both arms each time, so switching one on also puts the other off.
        const auto arms = [this](bool left, bool right) {
            if (LeftArm)
                LeftArm->ActivateHit(left);
            if (RightArm)
                RightArm->ActivateHit(right);
        };
        if (_selectedAttack == 0) {
            arms(false, true);
            ai.postSound("play_sx_npc_enemy_king_attack_windup");
        } else if (_selectedAttack == 1) {
            arms(true, false);
            ai.postSound("play_sx_npc_enemy_king_attack_windup");
            ai.postSound("play_sx_npc_enemy_king_attack_punch");
        } else if (_selectedAttack == 2) {
            // The leap strikes by distance on landing, not by touch, so both arms stay off.
            arms(false, false);
            ai.postSound("play_sx_npc_enemy_king_leap_land_grunt");
            const auto& target = ai.Player ? ai.Player->PComponents.PTransform : nullptr;
            const float damage = target ? calculateAreaDamage(target->position()) : 0.0f;
            // Harm below 1 is not sent. With a damage of 30 this leaves out a player more than
            // about 9.8 away.
            if (damage >= 1)
                sendToPlayer(&Tarsel_PlayerDamage::TB_LeapDamage, damage);
        }
    }
}

engine::Routine XUAI_BrainThebes::dissolve()
{
    // Recorded at once: leaving the scene before the body is gone would otherwise bring the king back.
    if (Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile())
        profile->ThebesDefeated = true;
    // With no renderers there is nothing to fade, and the routine goes straight to the wait.
    if (!dissolver.empty()) {
        float amount = 0;
        while (amount < 1) {
            // At 0.5 a second the fade takes 2 seconds. Capping at 1 makes the last value written
            // exactly full, whatever the length of the frame.
            amount = std::min(1.0f, amount + DissolveSpeed * engine::deltaTime());
            for (const auto& renderer : dissolver) {
                // The routine sleeps between frames, and a renderer may be gone when it wakes.
                if (renderer)
                    renderer->material()->setFloat(DissolveAmount, amount);
            }
            co_await engine::endOfFrame();
        }
    }
    dissolver.clear();
    co_await engine::seconds(RemovalWait);
    // The profile is asked for again after the wait instead of being kept across it, so the defeat
    // is written to whichever is live now.
    if (Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile())
        profile->ThebesDefeated = true;
    Tarsel::unloadBank(Tarsel::Banks::npc_thebes);
    // Must stay last: the host carries the brain's work up to here, and nothing may use it
    // afterwards.
    _baseAI->object().destroy();
}

}
