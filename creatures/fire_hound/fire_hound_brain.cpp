/*
 * Drives a hound that patrols, chases and attacks, one step a frame. Update looks for the player,
 * then refreshes the distance and the movement's destination, and then runs the step of the
 * current state, so a chase judges by fresh values. An attack passes through the animator:
 * attacking fires the trigger, the animation's "Attack" event sets the fire down and starts burn,
 * and burn does the harm after a short wait. Init has to come before Start, and Update does
 * nothing until the routine begun by Start sets Active.
 */
#include "creatures/fire_hound/fire_hound_brain.hpp"

#include "core/common.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/animation/animator.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"

namespace Tarsel::AI {

namespace {

constexpr float StartDelay = 0.5f; ///< seconds before it wakes
constexpr float RemovalDelay = 0.2f; ///< seconds
constexpr float VoiceDelay = 3; ///< seconds after waking before it growls
constexpr float FireReach = 0.3f; ///< seconds after the burst at which the fire reaches out
constexpr float FireLasts = 4; ///< seconds more of its sound

bool bodySoundsLoaded()
{
    // There may be no loader instance, which counts as not loaded.
    const auto& banks = System::Tarsel_SonqBankLoader::Instance;
    return banks && banks->IsBankLoaded(Banks::npc_burningcrimson);
}

}

void XUAI_BrainBurningCrimson::describe(engine::Type<XUAI_BrainBurningCrimson>& type)
{
    type.base<XUAI::Scheme::Base::Brain::XUAI_Brain>();
    type.field("PatrolStopPointDelay", &XUAI_BrainBurningCrimson::PatrolStopPointDelay);
    type.field("AttackRadius", &XUAI_BrainBurningCrimson::AttackRadius);
    type.field("NextAttackDelay", &XUAI_BrainBurningCrimson::NextAttackDelay);
    type.field("AttackSFXName", &XUAI_BrainBurningCrimson::AttackSFXName);
    type.field("PatrollingStateId", &XUAI_BrainBurningCrimson::PatrollingStateId);
    type.field("ChasingStateId", &XUAI_BrainBurningCrimson::ChasingStateId);
    type.field("AttackingStateId", &XUAI_BrainBurningCrimson::AttackingStateId);
    // These two live inside the patrol member, so they are read through functions instead of
    // member pointers.
    type.readable("waypointIndex", [](XUAI_BrainBurningCrimson& brain) { return brain.patrol.waypointIndex; });
    type.readable(
        "reachedPatrolPoint", [](XUAI_BrainBurningCrimson& brain) { return brain.patrol.reachedPatrolPoint; });
    type.readable("attacked", &XUAI_BrainBurningCrimson::attacked);
    type.readable("firstDamage", &XUAI_BrainBurningCrimson::firstDamage);
    type.readable("m_playedCloseMusic", &XUAI_BrainBurningCrimson::m_playedCloseMusic);
    type.readable("Fire", &XUAI_BrainBurningCrimson::attackVfxGO);
}

void XUAI_BrainBurningCrimson::Init(XUAI::XUAI& ai)
{
    // The base enters the initial state here, so onStateChanged already runs before the fire is
    // looked up.
    XUAI_Brain::Init(ai);
    attackVfxGO = ai.FindChildTransforms({AttackSFXName})[0];
    if (!attackVfxGO)
        engine::logWarning("{} has no fire named \"{}\"", ai.object().name(), AttackSFXName);
}

void XUAI_BrainBurningCrimson::Start()
{
    // The base Init has set Active, so it is cleared here to keep Update idle through the start
    // delay.
    Active = false;
    _attackTimer = 0;
    _baseAI->start(delayedStart());
}

engine::Routine XUAI_BrainBurningCrimson::delayedStart()
{
    co_await engine::seconds(StartDelay);
    XUAI::XUAI& ai = *_baseAI;
    // The hound stays in the world for another 0.2 seconds, so sight and movement are switched off
    // before the removal is ordered.
    if (profiles().HasAllGlyphs()) {
        Active = false;
        if (ai.Sensor)
            ai.Sensor->Active = false;
        if (ai.Movement) {
            ai.Movement->Active = false;
            ai.Movement->Stop();
        }
        ai.object().destroy(RemovalDelay);
        co_return;
    }
    // The hunt opens now, 0.5 seconds after Start, while the idle and body sounds follow at 3.5
    // seconds (0.5 + 3).
    Active = true;
    loadBank(Banks::npc_burningcrimson);
    co_await engine::seconds(VoiceDelay);
    ai.postSound("play_sx_npc_enemy_burningcrimson_idle");
    ai.postSound("play_sx_npc_enemy_burningcrimson_body");
}

void XUAI_BrainBurningCrimson::Stop()
{
    // With Active cleared, stepOpens turns later frames away before its final-state test, so a
    // dead brain does not stop itself again each frame.
    Active = false;
    if (isPlaying() && bodySoundsLoaded() && _baseAI) {
        _baseAI->postSound("stop_sx_npc_enemy_burningcrimson_idle");
        _baseAI->postSound("stop_sx_npc_enemy_burningcrimson_body");
    }
}

engine::Vec3 XUAI_BrainBurningCrimson::playerPosition() const
{
    // Without a player or his transform the answer is the world's origin, which callers cannot
    // tell from a real position there.
    const auto& player = _baseAI->Player;
    return player && player->PComponents.PTransform ? player->PComponents.PTransform->position() : engine::Vec3(0);
}

bool XUAI_BrainBurningCrimson::playerSafe() const
{
    const auto& player = _baseAI->Player;
    return player && player->PStates.IsInsideDreamCatcher;
}

bool XUAI_BrainBurningCrimson::playerUsesAmulet() const
{
    const auto& player = _baseAI->Player;
    return player && player->PStates.IsUsingAmulet;
}

bool XUAI_BrainBurningCrimson::seesPlayer() const
{
    return _baseAI->Sensor && _baseAI->Sensor->IsTargetInSight();
}

void XUAI_BrainBurningCrimson::Update()
{
    // Past this test the host has a player and he is alive.
    if (!stepOpens())
        return;
    XUAI::XUAI& ai = *_baseAI;
    // A hound already chasing or attacking is left out, because those steps decide for themselves
    // when to give him up.
    if (!chasingOrAttacking() && !playerSafe())
        checkSight();
    track();
    // A fresh walk begins at the waypoint nearest to the player, not to the hound. Only one branch
    // runs a frame: a player sighted 2 metres away can take the hound from patrol through chasing
    // into the attacking state at once, but the attack itself starts on the next frame.
    if (CurrentState == PatrollingStateId)
        patrol.step(ai, PatrolStopPointDelay, playerPosition());
    else if (CurrentState == ChasingStateId)
        chasing();
    else if (CurrentState == AttackingStateId)
        attacking();
    // The state is read again because the step may have changed it: the frame that ends an attack
    // first stops the movement, then resumes it here.
    if (CurrentState != AttackingStateId && ai.Movement)
        ai.Movement->ResumeMovement();
    // The distance for the music is measured on every second open frame, beginning with the first.
    if (m_checkMusic)
        checkMusic();
    m_checkMusic = !m_checkMusic;
}

void XUAI_BrainBurningCrimson::checkSight()
{
    if ((seesPlayer() || playerUsesAmulet()) && !playerSafe()) {
        ChangeState(ChasingStateId);
        if (_baseAI->Movement)
            _baseAI->Movement->SetDestination(playerPosition());
    } else if (CurrentState != PatrollingStateId) {
        // Update does not call this while chasing or attacking, so this is reached only from a
        // state outside the three; the next patrol then picks its first waypoint afresh.
        patrol.waypointIndex = -1;
    }
}

void XUAI_BrainBurningCrimson::track()
{
    XUAI::XUAI& ai = *_baseAI;
    const auto& movement = ai.Movement;
    if (!movement)
        return;
    if (seesPlayer() || !playerUsesAmulet()) {
        const engine::Vec3 target = ai.Sensor ? ai.Sensor->GetTargetPosition() : engine::Vec3(0);
        // A zero position stands for no target: the last distance and destination are then kept.
        if (target != engine::Vec3(0)) {
            _moveDistanceFromTarget = movement->GetDistanceFromTarget();
            // While patrolling only the distance is refreshed, since a destination set here would
            // override the walk's waypoint.
            if (chasingOrAttacking())
                movement->SetDestination(target);
        }
    } else {
        // Unseen, the raised amulet gives him away.
        _moveDistanceFromTarget = movement->GetDistanceFromTarget();
        if (chasingOrAttacking())
            movement->SetDestination(playerPosition());
    }
}

void XUAI_BrainBurningCrimson::chasing()
{
    // During an animator transition the hound neither gives up nor attacks; both decisions wait
    // for the blend to end.
    const auto animator = _baseAI->AIAnimator();
    if (animator && animator->inTransition())
        return;
    // attacking starts a burst only at a timer of zero, so clearing it here lets the attack begin
    // on its first frame.
    _attackTimer = 0;
    patrol._patrolPointTimer = 0;
    // Tested before the distance, so that a player in a dream catcher is not attacked even within
    // the radius.
    if ((!seesPlayer() && !playerUsesAmulet()) || playerSafe()) {
        ChangeState(PatrollingStateId);
        return;
    }
    if (_moveDistanceFromTarget <= AttackRadius) {
        const GameState game = gameState();
        // In any other game state, reaching him sends the hound back to its route.
        ChangeState(game == GameState::Playing || game == GameState::PauseMenu ? AttackingStateId : PatrollingStateId);
    }
}

void XUAI_BrainBurningCrimson::attacking()
{
    XUAI::XUAI& ai = *_baseAI;
    // The chase's rule: a player hidden from it who does not raise the amulet is given up, as one in a dream catcher.
    if (playerSafe() || (!seesPlayer() && !playerUsesAmulet())) {
        attacked = false;
        _attackTimer = 0;
        ChangeState(PatrollingStateId);
        return;
    }
    // The flag and the timer together allow one burst per wait. With a delay of 4 the hound stands
    // for about 4 seconds, counted from this same frame, and then both are reset below.
    if (_attackTimer <= 0 && !attacked) {
        attacked = true;
        if (attackVfxGO) {
            // An earlier burst left the fire without a parent where it burned, so it is brought
            // back to the hound for the next one.
            attackVfxGO->setParent(ai.AIGameObject(), engine::Keep::LocalPose);
            attackVfxGO->setLocalPosition(engine::Vec3(0));
        }
        ai.postSound("play_sx_npc_enemy_burningcrimson_roar");
        if (const auto animator = ai.AIAnimator())
            animator->setTrigger("Attack");
        _attackTimer = NextAttackDelay;
    }
    if (_attackTimer > 0) {
        if (ai.Movement)
            ai.Movement->StopMovement();
        _attackTimer -= engine::deltaTime();
    }
    if (_attackTimer <= 0) {
        _attackTimer = 0;
        attacked = false;
        // The next attack goes through the chase, which tests sight and distance again.
        ChangeState(ChasingStateId);
    }
}

void XUAI_BrainBurningCrimson::checkMusic()
{
    engine::Vec3 player = playerPosition();
    const engine::Vec3 hound = _baseAI->object().position();
    // Height is levelled out: a player 20 metres away and 10 metres up is about 22.4 metres off in
    // a straight line, yet counts as 20 and so as close.
    player.y = hound.y;
    const bool close = glm::distance(player, hound) < CloseMusicDistance;
    // The flag lets each crossing of the limit post one event, not one at every check.
    if (close && !m_playedCloseMusic) {
        m_playedCloseMusic = true;
        _baseAI->postSound("play_mx_forest_amb_firehound_close");
    } else if (!close && m_playedCloseMusic) {
        m_playedCloseMusic = false;
        _baseAI->postSound("stop_mx_forest_amb_firehound_close");
    }
}

void XUAI_BrainBurningCrimson::ReceiveDamage(Common::Tarsel_Damage /*damageObj*/)
{
    // The damage is not looked at and no health is kept; nothing in this class raises the flag
    // again.
    if (!firstDamage)
        return;
    firstDamage = false;
    if (const auto animator = _baseAI->AIAnimator())
        animator->setTrigger("Laugh");
    _baseAI->postSound("play_sx_npc_enemy_burningcrimson_laugh");
}

void XUAI_BrainBurningCrimson::onStateChanged(int /*oldState*/, int newState)
{
    XUAI::XUAI& ai = *_baseAI;
    // Only the helpers stop here; the brain itself stops when stepOpens next finds it in the final
    // state.
    if (newState == FinalStateId) {
        if (ai.Sensor)
            ai.Sensor->Stop();
        if (ai.Movement)
            ai.Movement->Stop();
    }
    const bool chasingNow = newState == ChasingStateId;
    // The animator is written only when the value changes. An attack clears "Chasing", and the
    // return to the chase sets it again.
    if (chasingNow != chasingShown) {
        chasingShown = chasingNow;
        if (const auto animator = ai.AIAnimator())
            animator->setBool("Chasing", chasingNow);
    }
}

void XUAI_BrainBurningCrimson::OnAnimatorEventReceived(std::string_view eventId)
{
    if (!isPlaying())
        return;
    XUAI::XUAI& ai = *_baseAI;
    if (eventId == "Walk") {
        ai.postSound("play_sx_npc_enemy_burningcrimson_fs_walk");
    } else if (eventId == "Run") {
        ai.postSound("play_sx_npc_enemy_burningcrimson_fs_run");
    } else if (eventId == "Attack") {
        if (attackVfxGO) {
            // Placed first, then released and shown, so the fire does not appear at an older spot.
            attackVfxGO->setPosition(ai.object().position());
            // It burns on where the hound stood.
            attackVfxGO->setParent(nullptr);
            attackVfxGO->setActive(true);
        }
        ai.postSound("play_sx_npc_enemy_burningcrimson_fire");
        // The burn starts even without a fire object, so the harm does not depend on the visual.
        ai.start(burn());
    }
}

engine::Routine XUAI_BrainBurningCrimson::burn()
{
    co_await engine::seconds(FireReach);
    XUAI::XUAI& ai = *_baseAI;
    const auto& player = ai.Player;
    // Measured from where the hound is now, 0.3 seconds after the burst: a player who has got
    // beyond the radius by then is spared.
    if (player && player->PDamage && glm::distance(ai.object().position(), playerPosition()) <= AttackRadius)
        player->PDamage->BC_Damage(Common::Tarsel_Damage{ai.object(), 0, FireHarm, FireReaction});
    // The fire's sound therefore ends 4.3 seconds after the burst (0.3 + 4).
    co_await engine::seconds(FireLasts);
    ai.postSound("stop_sx_npc_enemy_burningcrimson_fire");
}

}
