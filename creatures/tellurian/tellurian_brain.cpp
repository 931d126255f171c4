/*
 * Runs a boss that moves between chasing and attacking, together with the two trigger volumes
 * through which its arms and beam reach the player. `Update` handles cowering first, then
 * screaming, and only then lets `chasing` pick an attack or `attacking` play it out. An attack's
 * start sets the animator going, and the animation's events come back through
 * `OnAnimatorEventReceived` to switch arms, effects, gravity and turning at the right moments. The
 * triggers look up the brain a second after their first frame and do nothing until they have it.
 */
#include "creatures/tellurian/tellurian_brain.hpp"

#include "core/common.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"
#include "scenes/shots/scene_shot.hpp"
#include "world/mistic/battle/glyph_aura.hpp"

namespace XUAI {
namespace {

using Scheme::Base::Brain::XUAI_BrainTellurian;

constexpr float BindDelay = 1; ///< seconds after the start
constexpr float ReleaseDelay = 1; ///< seconds an arm waits after a hit

// Null when the host is missing or has no brain yet; both volumes keep the result and test it at
// each touch.
engine::Ref<XUAI_BrainTellurian> tellurianOf(const engine::Ref<XUAI>& host)
{
    return host && host->Brain ? host->Brain.as<XUAI_BrainTellurian>() : nullptr;
}

}

void XUAI_TEArmTrigger::describe(engine::Type<XUAI_TEArmTrigger>& type)
{
    type.base<ArmHitVolume>();
    type.field("AI", &XUAI_TEArmTrigger::AI);
    type.readable("Bound", [](XUAI_TEArmTrigger& arm) { return static_cast<bool>(arm.Brain); });
    type.method("dStart", &XUAI_TEArmTrigger::dStart);
}

void XUAI_TEArmTrigger::onFirstFrame()
{
    callLater("dStart", BindDelay);
}

void XUAI_TEArmTrigger::dStart()
{
    // Switched off before the lookup, so an arm that finds no brain stays off: the brain switches
    // on only arms that have registered.
    ActivateHit(false);
    if ((Brain = tellurianOf(AI)))
        Brain->RegisterArmCollider(*this);
}

void XUAI_TEArmTrigger::onTriggerEnter(engine::Collider& other)
{
    // The brain is tested first, so an unbound arm never gets as far as `takeHit` and its wait.
    if (Brain && takeHit(other, ReleaseDelay))
        Brain->AttackHitLeftArm(other);
}

void XUAI_TEShootTrigger::describe(engine::Type<XUAI_TEShootTrigger>& type)
{
    type.field("AI", &XUAI_TEShootTrigger::AI);
    type.field("Parent", &XUAI_TEShootTrigger::Parent);
    type.readable("Bound", [](XUAI_TEShootTrigger& beam) { return static_cast<bool>(beam.Brain); });
    type.method("dStart", &XUAI_TEShootTrigger::dStart);
}

void XUAI_TEShootTrigger::onFirstFrame()
{
    callLater("dStart", BindDelay);
}

void XUAI_TEShootTrigger::dStart()
{
    Brain = tellurianOf(AI);
    if (Parent) {
        // The parent must be set before the position, since a local position counts from the
        // parent: zero then puts the volume right on it.
        object().setParent(Parent);
        object().setLocalPosition({});
    }
}

void XUAI_TEShootTrigger::onTriggerEnter(engine::Collider& other)
{
    if (!Brain || Tarsel::gameState() == Tarsel::GameState::Cutscene)
        return;
    // The touch is passed on as a named event, so beam damage is dealt in one place, beside the
    // events of the animation. Renaming it here means renaming it there.
    if (Brain->CurrentState == Brain->AttackingStateId && Tarsel::isPlayer(other))
        Brain->OnAnimatorEventReceived("ShootHitNilo");
}

}

namespace XUAI::Scheme::Base::Brain {
namespace {

using Tarsel::GameState;
using Tarsel::Common::Tarsel_Damage;

constexpr float StartDelay = 0.5f;
constexpr float ScreamSeconds = 2.5f;
constexpr float JumpReachMargin = 0.5f; ///< beyond the beam's reach by this, the boss jumps

bool screamsAfter(int cowering)
{
    return cowering == 1 || cowering == 3 || cowering == 7;
}

}

void XUAI_BrainTellurian::describe(engine::Type<XUAI_BrainTellurian>& type)
{
    type.base<XUAI_Brain>();
    type.field("Attacks", &XUAI_BrainTellurian::Attacks);
    type.field("PatrollingStateId", &XUAI_BrainTellurian::PatrollingStateId);
    type.field("ChasingStateId", &XUAI_BrainTellurian::ChasingStateId);
    type.field("AttackingStateId", &XUAI_BrainTellurian::AttackingStateId);
    type.field("ChargingVFXName", &XUAI_BrainTellurian::ChargingVFXName);
    type.field("BeamVFXName", &XUAI_BrainTellurian::BeamVFXName);
    type.readable("GlyphAura", &XUAI_BrainTellurian::GlyphAura);
    type.readable("SelectedAttack", &XUAI_BrainTellurian::_selectedAttack);
    type.readable("Cowerings", &XUAI_BrainTellurian::m_insideAuraCount);
    type.readable("Screaming", &XUAI_BrainTellurian::m_isScreaming);
    type.readable("Arms", [](XUAI_BrainTellurian& brain) { return static_cast<int>(brain.armsCollider.size()); });
}

void XUAI_BrainTellurian::Init(XUAI& ai)
{
    XUAI_Brain::Init(ai);
    _aiCollider = ai.object().get<engine::Collider>();
    Tarsel::loadBank(Tarsel::Banks::npc_tellurian);
    // The results are read in the order of the names asked for: 0 is the beam, 1 the charging
    // effect. Change both together.
    const auto found = ai.FindChildTransforms({BeamVFXName, ChargingVFXName});
    _beamVFX = found[0];
    _chargingVFX = found[1];
    if (!_beamVFX || !_chargingVFX)
        engine::logWarning(
            "{} lacks its beam or charging effect, {} or {}", ai.object().name(), BeamVFXName, ChargingVFXName);
}

void XUAI_BrainTellurian::Start()
{
    // Holds `Update` off until `delayedStart` has waited its half second.
    Active = false;
    _attackTimer = 0;
    _baseAI->start(delayedStart());
}

engine::Routine XUAI_BrainTellurian::delayedStart()
{
    co_await engine::seconds(StartDelay);
    Active = true;
    _baseAI->postSound("play_sx_npc_enemy_tellurian_idle");
}

// Can be null for an index without an entry, so callers test the result before using it.
const ThebesAttacks* XUAI_BrainTellurian::attack(int index) const
{
    return Tarsel::entryAt(Attacks, index);
}

float XUAI_BrainTellurian::radius(int index) const
{
    const ThebesAttacks* found = attack(index);
    // A missing attack gets radius 0, and since `chasing` asks for a distance above 0 and within
    // the radius, it is never started by coming near.
    return found ? found->Radius : 0.0f;
}

void XUAI_BrainTellurian::turning(bool on)
{
    if (_baseAI->Movement)
        _baseAI->Movement->UpdateRotation(on);
}

void XUAI_BrainTellurian::Update()
{
    XUAI& ai = *_baseAI;
    const auto& player = ai.Player;
    if (!Active || !player || player->PStates.IsDead)
        return;
    if (inFinalState()) {
        // Clears `Active`, so later frames already end at the test above.
        Stop();
        return;
    }
    const auto& animator = ai.AIAnimator();
    const auto& movement = ai.Movement;
    if (player->PStates.IsInsideGlyphAura && player->PStates.IsAmuletCharging) {
        // The count, the flag and the sound belong to the moment cowering begins; without this
        // test the count would grow with every frame of it.
        if (!wasInsideAura) {
            ++m_insideAuraCount;
            if (animator)
                animator->setBool("IsProtecting", true);
            ai.postSound("play_sx_npc_enemy_tellurian_cowering");
        }
        wasInsideAura = true;
        // Repeated on every frame of the cowering. A scream may still be running when a new
        // cowering begins, and its end resumes movement and turning; the next frame stops them
        // again.
        if (movement)
            movement->StopMovement();
        turning(false);
    } else if (wasInsideAura) {
        // Must be cleared before `Scream` is called, which returns at once while it is set.
        wasInsideAura = false;
        if (animator)
            animator->setBool("IsProtecting", false);
        // After the first cowering the boss screams and `screamEnd` sets it moving again; after
        // the second there is no scream, so movement and turning come back here.
        if (screamsAfter(m_insideAuraCount)) {
            Scream();
        } else {
            if (movement)
                movement->ResumeMovement();
            turning(true);
        }
        return;
    }
    // The cowering branch above has no return of its own: it is the `IsProtecting` flag it set on
    // the animator that ends the frame here.
    if (m_isScreaming || (animator && animator->getBool("IsProtecting")))
        return;
    if (movement && player->PComponents.PTransform)
        movement->SetDestination(player->PComponents.PTransform->position());
    if (CurrentState == ChasingStateId) {
        // Read only while chasing. During an attack the value stays as it was when the chase
        // ended, and `attacking` chooses by that.
        if (movement)
            _moveDistanceFromTarget = movement->GetDistanceFromTarget();
        chasing();
    } else if (CurrentState == AttackingStateId) {
        attacking();
    }
}

void XUAI_BrainTellurian::Scream()
{
    if (wasInsideAura)
        return;
    XUAI& ai = *_baseAI;
    // Keeps `Update` from chasing or attacking until `screamEnd` clears it, 2.5 seconds later.
    m_isScreaming = true;
    if (const auto& animator = ai.AIAnimator())
        animator->setTrigger("Scream");
    ai.postSound("play_sx_npc_enemy_tellurian_scream");
    ai.start(screamEnd());
}

engine::Routine XUAI_BrainTellurian::screamEnd()
{
    co_await engine::seconds(ScreamSeconds);
    m_isScreaming = false;
    if (_baseAI->Movement)
        _baseAI->Movement->ResumeMovement();
    turning(true);
}

void XUAI_BrainTellurian::chasing()
{
    XUAI& ai = *_baseAI;
    const auto& animator = ai.AIAnimator();
    // An infinite distance means that none is known yet, so nothing is drawn or timed on it.
    if ((animator && animator->inTransition(0)) || std::isinf(_moveDistanceFromTarget))
        return;
    _attackTimer = 0;
    // A draw is kept from frame to frame until an attack starts or an arms draw runs out of time;
    // otherwise the boss would change its mind on each frame.
    if (!attackSelected) {
        attackSelected = true;
        _firstAttackTimeOut = FirstAttackTimeOut;
        _selectedAttack = engine::random().range(0, static_cast<int>(Attacks.size()));
    }
    // Only the arms draw has a time limit, as it needs the player closest. After 8 seconds of
    // chasing without a strike the draw is given up below and a new one follows on a later frame.
    if (_selectedAttack == 0 && _firstAttackTimeOut > 0)
        _firstAttackTimeOut -= engine::deltaTime();
    const float distance = _moveDistanceFromTarget;
    // Once in range the branch returns even if the boss does not face the player yet, so it goes
    // on turning with the same draw instead of jumping or drawing anew.
    if (distance > 0 && distance <= radius(_selectedAttack) && canPerformAction()) {
        const auto& target = ai.Player->PComponents.PTransform;
        if (target && isFacingTarget(*target)) {
            const GameState game = Tarsel::gameState();
            // In game states other than these two the boss stays in the chase and tries again
            // later.
            ChangeState(game == GameState::Playing || game == GameState::PauseMenu ? AttackingStateId : ChasingStateId);
        }
        return;
    }
    // Beyond the beam's reach the draw is overruled. With a beam radius of 12, the jump starts
    // from just over 12.5; between 12 and 12.5 the boss keeps walking with what it drew.
    if (canPerformAction() && distance > radius(2) + JumpReachMargin) {
        _selectedAttack = 1;
        ChangeState(AttackingStateId);
    } else if (_selectedAttack == 0 && _firstAttackTimeOut <= 0) {
        attackSelected = false;
    }
}

void XUAI_BrainTellurian::attacking()
{
    XUAI& ai = *_baseAI;
    // True on an attack's first frame only; the frames after it just run the timer down.
    if (_attackTimer <= 0 && !attacked) {
        // A nearer attack replaces the one drawn. With radii 3, 8 and 12, a beam drawn at distance
        // 2.5 becomes the arms, at 6 the jump, and at 10 it stays the beam.
        if (_selectedAttack > 0 && _moveDistanceFromTarget <= radius(0))
            _selectedAttack = 0;
        else if (_selectedAttack == 2 && _moveDistanceFromTarget <= radius(1))
            _selectedAttack = 1;
        attacked = true;
        attackSelected = false;
        const ThebesAttacks* used = attack(_selectedAttack);
        if (const auto& animator = ai.AIAnimator(); animator && used) {
            animator->setInt("AttackId", used->Animation);
            animator->setTrigger("Attack");
        }
        // Without an entry the timer is 0, so the block at the end returns to the chase within the
        // same frame.
        _attackTimer = used ? used->CoolDown : 0.0f;
        if (ai.Movement)
            ai.Movement->SlowDownMovement();
        if (_selectedAttack == 0) {
            ai.postSound("play_sx_npc_enemy_tellurian_attack_arms");
            ai.postSound("play_sx_npc_enemy_tellurian_attack_arms_yell");
        } else if (_selectedAttack == 1) {
            ai.postSound("play_sx_npc_enemy_tellurian_attack_jump");
        } else if (_selectedAttack == 2) {
            Tarsel::setActive(_chargingVFX, true);
            ai.postSound("play_sx_npc_enemy_tellurian_attack_magicspell");
        }
    }
    if (_attackTimer > 0)
        _attackTimer -= engine::deltaTime();
    if (_attackTimer <= 0) {
        _attackTimer = 0;
        attacked = false;
        if (ai.Movement)
            ai.Movement->FullSpeedMovement();
        // Done after every attack, whichever it was; the `Shoot` event is what shows the beam.
        Tarsel::setActive(_beamVFX, false);
        ChangeState(ChasingStateId);
    }
}

bool XUAI_BrainTellurian::canPerformAction() const
{
    return !_baseAI || bossMayAct(*_baseAI);
}

float XUAI_BrainTellurian::calculateAreaDamage(engine::Vec3 target) const
{
    return bossAreaDamage(*_baseAI, attack(_selectedAttack), target);
}

void XUAI_BrainTellurian::RegisterArmCollider(::XUAI::XUAI_TEArmTrigger& arm)
{
    armsCollider.emplace_back(arm);
}

void XUAI_BrainTellurian::arms(bool on)
{
    for (const auto& arm : armsCollider) {
        // Arms are held by reference from their registration on, and one may be gone by now.
        if (arm)
            arm->ActivateHit(on);
    }
}

void XUAI_BrainTellurian::AttackHitLeftArm(engine::Collider& /*other*/)
{
    const auto& player = _baseAI->Player;
    const ThebesAttacks* drawn = attack(_selectedAttack);
    // An arm deals twice the entry's damage: 20 in `Attacks` costs the player 40.
    if (player && player->PDamage)
        player->PDamage->TE_Arms_Damage(Tarsel_Damage{_baseAI->object(), 0, drawn ? drawn->Damage * 2 : 0.0f, 0});
}

engine::Routine XUAI_BrainTellurian::jumpDamage(engine::Vec3 target)
{
    // The target was copied at the landing, while the boss's own position is read after these two
    // waits. Steps the player takes in between do not change the harm.
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    const float damage = calculateAreaDamage(target);
    const auto& player = _baseAI->Player;
    if (damage >= 1 && player && player->PDamage)
        player->PDamage->TE_Jump_Damage(Tarsel_Damage{_baseAI->object(), 0, damage, 0});
}

void XUAI_BrainTellurian::onStateChanged(int /*oldState*/, int newState)
{
    if (newState == FinalStateId) {
        stopMovementAndSensor();
        // `Die` does not switch the arms off itself; it relies on this branch.
        arms(false);
    } else if (newState == ChasingStateId) {
        // `PreShoot` and `Shoot` stop the turning and no later beam event restores it, so the
        // return to the chase does.
        turning(true);
    }
}

void XUAI_BrainTellurian::stopMovementAndSensor()
{
    if (_baseAI->Movement)
        _baseAI->Movement->Stop();
    if (_baseAI->Sensor)
        _baseAI->Sensor->Stop();
}

void XUAI_BrainTellurian::holdBody()
{
    bossHoldBody(*_baseAI);
}

void XUAI_BrainTellurian::Die()
{
    if (!_baseAI || inFinalState())
        return;
    XUAI& ai = *_baseAI;
    // Entered before the rest, so that a further call of `Die` ends at the test above and the
    // death plays once.
    ChangeState(FinalStateId);
    if (ai.Shot)
        ai.Shot->PlayShot();
    stopMovementAndSensor();
    Tarsel::setActive(_beamVFX, false);
    Tarsel::setActive(_chargingVFX, false);
    holdBody();
    if (const auto& animator = ai.AIAnimator())
        animator->setTrigger("Die");
    ai.postSound("stop_sx_npc_enemy_tellurian_idle");
}

void XUAI_BrainTellurian::OnAnimatorEventReceived(std::string_view eventId)
{
    if (!_baseAI)
        return;
    XUAI& ai = *_baseAI;
    const auto& body = ai.AiRigidBody();
    const auto& player = ai.Player;
    if (eventId == "Walk" || eventId == "Run") {
        if (Tarsel::isPlaying())
            ai.postSound(
                eventId == "Walk" ? "play_sx_npc_enemy_tellurian_fs_walk" : "play_sx_npc_enemy_tellurian_fs_run");
    } else if (eventId == "AttkStart" || eventId == "AttkStop") {
        arms(eventId == "AttkStart");
    } else if (eventId == "PreShoot") {
        turning(false);
    } else if (eventId == "Shoot") {
        turning(false);
        Tarsel::setActive(_chargingVFX, false);
        Tarsel::setActive(_beamVFX, true);
    } else if (eventId == "JumpStart" || eventId == "JumpEnd") {
        // The take-off removes turning, gravity and the collider, and the landing gives all of
        // them back, so each `JumpStart` relies on its `JumpEnd`.
        const bool landed = eventId == "JumpEnd";
        turning(landed);
        if (body)
            body->setUsesGravity(landed);
        if (ai.Movement)
            ai.Movement->ApplyGravity = landed;
        Tarsel::setEnabled(_aiCollider, landed);
        if (landed && player && player->PComponents.PTransform)
            ai.start(jumpDamage(player->PComponents.PTransform->position()));
    } else if (eventId == "ShootHitNilo") {
        if (player && player->PDamage)
            player->PDamage->TE_MagicDamage(Tarsel_Damage{ai.object(), 0, BeamDamage, BeamDamageId});
    } else if (eventId == "Die") {
        // An event of the death animation, not a call of `Die`: it only holds the body still once
        // more.
        holdBody();
    }
}

}
