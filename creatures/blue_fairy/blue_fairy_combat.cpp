/*
 * Runs the fairy's fight frame by frame: it patrols between waypoints, chases a player it sees,
 * attacks, cools down, searches when it loses sight and takes glyph hits. Update picks one step by
 * the current state, and those steps work together through shared timers, the animator's
 * parameters and flags such as selectedAttack. What must wait runs in routines, which test after
 * each wait that the creature is alive before they change its state. Animator events open the
 * window in which a slap can land and time the stages of the hug. Every change of state passes
 * through onStateChanged, which starts and stops the matching sounds.
 */
#include "creatures/blue_fairy/blue_fairy_brain.hpp"

#include "core/common.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "core/sound/voice_over_manager.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/patrol.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"

namespace XUAI::Scheme::Base::Brain {

using Movement::XUAI_Move;
using Status = XUAI_Move::DestinationStatus;

namespace {

constexpr float CooldownExtra = 1.5f; ///< seconds that every cool-down lasts beyond the delay
constexpr float StunLength = 3.5f; ///< seconds
// Seconds between a glyph hit and the start of its stun pose.
constexpr float StunAnticipationWait = 0.7f;
constexpr float GateAnimatorSpeed = 0.2f;
// Applies to a Death glyph that lands while the Blood entry is still the selected damage: a hit of
// 20 then takes 30.
constexpr float BloodDeathFactor = 1.5f;
// This and the next are values for the animator's "DamageId", used in place of the glyph entry's
// own Animation.
constexpr int AmbushHitReaction = 8;
constexpr int InPiecesHitReaction = 9;
// Points before slapMultiplier: after three lives the factor is 0.65, so this slap takes 43.55 and
// the next one 20.8.
constexpr float LongSlapDamage = 67;
constexpr float LongAndShortSlapDamage = 32;
constexpr float HugHit = 50;
constexpr float HugClosingHit = 85;
constexpr float HugHoldSeconds = 3;
// At 60 frames a second each frame covers 5/60, about 8 percent, of the way that is left, so the
// slide starts fast and eases in.
constexpr float HugSlide = 5; ///< of the way to the anchor, per second
constexpr float HugRelease = 2; ///< seconds after the closing hit
constexpr float AmbushDrop = 0.5f;
constexpr float AmbushMissToPatrol = 1.2f;
// From 0 to full weight takes about 0.9 seconds, and the fall back to 0 takes half a second.
constexpr float LookRise = 1.1f; ///< of the weight a second
constexpr float LookFall = 2;
// 0.6 is the cosine of about 53 degrees, so the head counts as in front within that angle to
// either side.
constexpr float LookCone = 0.6f; ///< least dot product of the forward and the way to the player's head
constexpr float LookHeadWeight = 0.75f;
// Indexed by the count of lives: half the damage at 0, then 0.05 more for each life up to 0.9 at
// 8, and full damage from 9 on.
constexpr float SlapMultipliers[] = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 1.0f};

using Tarsel::Player::Tarsel_PlayerControl;

}

void Damages::describe(engine::Type<Damages>& type)
{
    type.field("Id", &Damages::Id);
    type.field("Duration", &Damages::Duration);
    type.field("Animation", &Damages::Animation);
    type.field("StunAnimation", &Damages::StunAnimation);
}

void XUAI_BrainBlueFairy::BFCollider::describe(engine::Type<BFCollider>& type)
{
    type.field("Center", &BFCollider::Center);
    type.field("Radius", &BFCollider::Radius);
    type.field("Height", &BFCollider::Height);
}

void XUAI_BrainBlueFairy::describe(engine::Type<XUAI_BrainBlueFairy>& type)
{
    type.base<XUAI_Brain>();
    type.field("RespawnMode", &XUAI_BrainBlueFairy::RespawnMode);
    type.field("LefmArm", &XUAI_BrainBlueFairy::LefmArm);
    type.field("RightLeg", &XUAI_BrainBlueFairy::RightLeg);
    type.field("SearchAreaRadius", &XUAI_BrainBlueFairy::SearchAreaRadius);
    type.field("SearchingTimeout", &XUAI_BrainBlueFairy::SearchingTimeout);
    type.field("AmbushAttackRadius", &XUAI_BrainBlueFairy::AmbushAttackRadius);
    type.field("HugAttackRadius", &XUAI_BrainBlueFairy::HugAttackRadius);
    type.field("AnticipationRadius", &XUAI_BrainBlueFairy::AnticipationRadius);
    type.field("AttackRadius", &XUAI_BrainBlueFairy::AttackRadius);
    type.field("NextAttackDelay", &XUAI_BrainBlueFairy::NextAttackDelay);
    type.field("RandomAttacks", &XUAI_BrainBlueFairy::RandomAttacks);
    type.field("RandomCooldown", &XUAI_BrainBlueFairy::RandomCooldown);
    type.field("PatrolStopPointDelay", &XUAI_BrainBlueFairy::PatrolStopPointDelay);
    type.field("Damage", &XUAI_BrainBlueFairy::Damage);
    type.field("DeathCollider", &XUAI_BrainBlueFairy::DeathCollider);
    type.field("Reward_UI3D", &XUAI_BrainBlueFairy::Reward_UI3D);
    type.field("Reward_ID", &XUAI_BrainBlueFairy::Reward_ID);
    type.field("HealthVariable", &XUAI_BrainBlueFairy::HealthVariable);
    type.field("PatrollingStateId", &XUAI_BrainBlueFairy::PatrollingStateId);
    type.field("ChasingStateId", &XUAI_BrainBlueFairy::ChasingStateId);
    type.field("AttackingStateId", &XUAI_BrainBlueFairy::AttackingStateId);
    type.field("CooldownStateId", &XUAI_BrainBlueFairy::CooldownStateId);
    type.field("SearchingStateId", &XUAI_BrainBlueFairy::SearchingStateId);
    type.field("StunStateId", &XUAI_BrainBlueFairy::StunStateId);
    // The last four entries are given as readers, not as fields. The lambdas may read private
    // members because they are written inside a member function.
    type.readable("LastAttack", &XUAI_BrainBlueFairy::lastAttack);
    type.readable("WaypointIndex", [](XUAI_BrainBlueFairy& brain) { return brain.waypointIndex; });
    type.readable("InStun", [](XUAI_BrainBlueFairy& brain) { return brain.m_isInStun; });
    type.readable("SelectedAttack", [](XUAI_BrainBlueFairy& brain) { return brain.selectedAttack; });
}

// The pointer is borrowed and may be null, before a host is set or without an animator, so callers
// test it at each use.
engine::Animator* XUAI_BrainBlueFairy::animator() const
{
    return _baseAI ? _baseAI->AIAnimator().get() : nullptr;
}

// Without an animator the answer is false, so code that waits for a transition to end goes
// straight on.
bool XUAI_BrainBlueFairy::inTransition() const
{
    engine::Animator* graph = animator();
    return graph && graph->inTransition(0);
}

// Looks at layer 0 only. Without an animator no tag matches, so attackingState could not pass on
// to the cool-down.
bool XUAI_BrainBlueFairy::currentStateHasTag(engine::NameId tag) const
{
    engine::Animator* graph = animator();
    return graph && graph->currentState(0).tag == tag;
}

// Needs a host. A creature without a sensor sees nothing, which callers treat like a target out of
// sight.
bool XUAI_BrainBlueFairy::sees() const
{
    return _baseAI->Sensor && _baseAI->Sensor->IsTargetInSight();
}

// A kinematic body is moved by its pose and not by forces. The hug turns this on while it slides
// the creature, and finishHug, StartAttackDelayed and StartChasingDelayed turn it off.
void XUAI_BrainBlueFairy::setBody(bool kinematic) const
{
    if (const auto& body = _baseAI->AiRigidBody())
        body->setKinematic(kinematic);
}

void XUAI_BrainBlueFairy::setAnticipation(bool on) const
{
    if (engine::Animator* graph = animator())
        graph->setBool("AnticipateAttack", on);
}

void XUAI_BrainBlueFairy::postOnCreature(std::string_view event) const
{
    _baseAI->postSound(event);
}

// For music that belongs to the listener. Without a player or a camera the event is dropped,
// although checkIfInSight still marks it as played.
void XUAI_BrainBlueFairy::postOnCamera(std::string_view event) const
{
    const auto& player = _baseAI->Player;
    if (player && player->PComponents.Camera)
        player->PComponents.Camera->postSound(event);
}

void XUAI_BrainBlueFairy::changeStateWhileAlive(int id)
{
    if (alive())
        ChangeState(id);
}

void XUAI_BrainBlueFairy::Update()
{
    if (!stepOpens())
        return;
    XUAI& ai = *_baseAI;
    engine::Animator* graph = animator();
    if (!Tarsel::isPlaying() || !ai.Sensor || !ai.Movement)
        return;
    // Comes before the state steps, so a damage effect counts down in whatever state the creature
    // is. The flag is first set by applyStunDelayed.
    if (runStun)
        checkDamageEffectDuration();
    // The states left out deal with sight themselves or must run to their end: a chase tests it in
    // its own step, and a stun is left by the routine that applyStunDelayed started.
    if (!isIn(ChasingStateId) && !isIn(AttackingStateId) && !isIn(CooldownStateId) && !isIn(InitialStateId)
        && !isIn(StunStateId))
        checkIfInSight();
    if (!alive())
        return;
    const engine::Vec3 target = ai.Sensor->GetTargetPosition();
    // A zero vector stands for no target. The distance then comes from the movement instead, and
    // chasingState and the hug's range test both read whichever was stored here.
    if (target != engine::Vec3(0)) {
        _moveDistanceFromTarget = ai.Sensor->GetTargetDistance();
        if (isIn(ChasingStateId) || isIn(AttackingStateId))
            ai.Movement->SetDestination(target);
    } else {
        _moveDistanceFromTarget = ai.Movement->GetDistanceFromTarget();
    }
    // Takes back the flag that chasingState sets, once the creature is in none of the three
    // fighting states. It is read first, so the animator is written only when something changes.
    if (graph && !isIn(ChasingStateId) && !isIn(AttackingStateId) && !isIn(CooldownStateId)
        && graph->getBool("IsChasing"))
        graph->setBool("IsChasing", false);

    // The state is read again here, after the sight check, so a player seen on patrol gets the
    // first chase step in the same frame.
    if (isIn(InitialStateId)) {
        if (updateRespawnState)
            respawnState();
    } else if (isIn(PatrollingStateId)) {
        patrolState();
    } else if (isIn(ChasingStateId)) {
        chasingState();
    } else if (isIn(AttackingStateId)) {
        attackingState();
    } else if (isIn(CooldownStateId)) {
        cooldownState();
    } else if (isIn(SearchingStateId)) {
        searchingState();
    }
}

void XUAI_BrainBlueFairy::checkIfInSight()
{
    if (!alive())
        return;
    XUAI& ai = *_baseAI;
    // The two flags keep the camera music from starting again on each sighting. The drone's flag
    // is cleared when its stop is posted below, so the drone can start anew at the next sighting.
    if (sees()) {
        if (!house_amb_bf_drone_played) {
            postOnCamera("play_mx_house_amb_bf_drone");
            house_amb_bf_drone_played = true;
        }
        if (!universal_amb_shepardstone_played) {
            postOnCamera("play_mx_universal_amb_shepardstone");
            universal_amb_shepardstone_played = true;
        }
        ChangeState(ChasingStateId);
        if (ai.Movement)
            ai.Movement->SetDestination(ai.Sensor->GetTargetPosition());
        return;
    }
    // On patrol the index must stay: resetting it here in each frame would send the creature back
    // to the nearest waypoint for ever.
    if (isIn(PatrollingStateId))
        return;
    // Makes the next patrol step choose the waypoint nearest to where the search ended, instead of
    // resuming the old route.
    waypointIndex = -1;
    if (house_amb_bf_drone_played) {
        postOnCamera("stop_mx_house_amb_bf_drone");
        house_amb_bf_drone_played = false;
    }
}

// Walks to a waypoint, holds a pose there for PatrolStopPointDelay seconds and goes on to the
// next. A fairy in pieces does not patrol, and sight is tested in Update before this step.
void XUAI_BrainBlueFairy::patrolState()
{
    if (RespawnMode == Respawns::InPieces)
        return;
    setAnticipation(false);
    XUAI& ai = *_baseAI;
    const auto& route = ai.PatrolManager;
    if (!route)
        return;
    if (route->count() == 0) {
        // -2 marks that the warning was given, so an empty route does not log in each frame. It is
        // still below 0, so a route that gains points later starts at the nearest.
        if (waypointIndex != -2)
            engine::logWarning("{} has a patrol route without waypoints", ai.object().name());
        waypointIndex = -2;
        return;
    }
    const float dt = engine::deltaTime();
    if (waypointIndex < 0) {
        exitPatrolPoint();
        reachedPatrolPoint = false;
        _patrolPointTimer = PatrolStopPointDelay;
        waypointIndex = route->NearestPoint(ai.object().position());
        ai.Movement->SetDestination(route->GetPointPosition(waypointIndex));
        return;
    }
    engine::Animator* graph = animator();
    if (!reachedPatrolPoint) {
        const Status status = ai.Movement->GetDestinationStatus();
        // A point that cannot be reached is passed over at once, without pose or voice line.
        if (status == Status::Unreachable) {
            SetPatrolPoint();
        } else if (status == Status::Reached && _patrolDestinationTimer <= 0 && !inTransition()) {
            reachedPatrolPoint = true;
            _patrolPointTimer = PatrolStopPointDelay;
            if (graph)
                graph->setTrigger("PatrolPoint");
            m_playedRandomPatrolVo = true;
            playRandomPatrolVO();
        }
    } else {
        _patrolPointTimer -= dt;
        if (_patrolPointTimer <= 0) {
            // For one second after leaving a point, a Reached status does not count as an arrival.
            // While a transition holds back the exit, this is set anew in each frame, so the
            // second starts when the creature really leaves.
            _patrolDestinationTimer = 1;
            if (!inTransition()) {
                if (graph)
                    graph->setTrigger("ExitAction");
                SetPatrolPoint();
            }
        }
    }
    if (_patrolDestinationTimer > 0)
        _patrolDestinationTimer -= dt;
}

void XUAI_BrainBlueFairy::SetPatrolPoint()
{
    XUAI& ai = *_baseAI;
    _patrolPointTimer = PatrolStopPointDelay;
    if (!ai.PatrolManager || ai.PatrolManager->count() == 0)
        return;
    waypointIndex = ai.PatrolManager->NextPoint(waypointIndex);
    ai.Movement->SetDestination(ai.PatrolManager->GetPointPosition(waypointIndex));
    reachedPatrolPoint = false;
}

// Cuts a waypoint pose short when a chase or a search takes over. It acts only outside the patrol
// state, since patrolState sends its own "ExitAction" when the pose has lasted long enough.
void XUAI_BrainBlueFairy::exitPatrolPoint()
{
    if (isIn(PatrollingStateId) || inTransition() || !currentStateHasTag(patrolActionHashTag))
        return;
    if (engine::Animator* graph = animator())
        graph->setTrigger("ExitAction");
}

void XUAI_BrainBlueFairy::playRandomPatrolVO()
{
    using Tarsel::VoiceOver::Tarsel_VoiceOver;
    using Tarsel::VoiceOver::Tarsel_VoiceOverManager;
    Tarsel::loadBank(Tarsel::Banks::vx_ingame_07);
    const Tarsel_VoiceOver::Lines& lines =
        Tarsel::VoiceOver::voiceLines(&Tarsel_VoiceOver::INGAME_7_The_Blue_Fairy_talks_again);
    const int count = static_cast<int>(lines.size());
    if (count == 0) {
        // -2 means that the missing lines were reported. Being below 0, it also never counts as a
        // line to avoid.
        if (lastRandomVo != -2)
            engine::logWarning("{} has no patrol voice lines to say", _baseAI->object().name());
        lastRandomVo = -2;
        return;
    }
    // A draw among the others: the only line of a list of one is said again.
    int index = 0;
    if (count > 1) {
        const bool avoid = lastRandomVo >= 0 && lastRandomVo < count;
        index = engine::random().range(0, avoid ? count - 1 : count);
        if (avoid && index >= lastRandomVo)
            ++index;
    }
    lastRandomVo = index;
    if (const auto& manager = Tarsel_VoiceOverManager::Instance)
        manager->PlayVoiceOver(
            lines[index].Id, engine::Ref<engine::Component>(*_baseAI), _baseAI->AIGameObject(), lines[index].Length);
}

// Waits for transitions to end, then gives up to a search when the player is out of sight, or else
// readies one attack and closes in. Update keeps the destination on the player, so this step only
// decides.
void XUAI_BrainBlueFairy::chasingState()
{
    if (inTransition())
        return;
    if (RespawnMode != Respawns::InPieces)
        exitPatrolPoint();
    _searchTimer = _attackTimer = _patrolPointTimer = 0;
    if (!sees()) {
        // Set before the change of state, because searchingState gives up as soon as the timer is
        // at 0 or below, and the line above has just zeroed it.
        _searchTimer = SearchingTimeout;
        ChangeState(SearchingStateId);
        return;
    }
    if (RespawnMode == Respawns::InPieces)
        return;
    engine::Animator* graph = animator();
    if (!graph)
        return;
    // One attack and one cool-down pose are drawn for each approach. The flag keeps them from
    // being drawn again in each frame until attackingState has sent the trigger.
    if (!selectedAttack) {
        selectedAttack = true;
        lastAttackSelected = getRandomAttack();
        graph->setInt("AttackId", lastAttackSelected);
        graph->setInt("CooldownId", getRandomCooldown());
    }
    graph->setBool("MissedAttack", false);
    graph->setBool("IsChasing", true);
    const float distance = _moveDistanceFromTarget;
    // With the default radii the fairy raises its arms from 8 metres down to just above 2. A
    // distance of 0 counts as none, and a stunned creature does not start to anticipate.
    if (distance > 0 && distance <= AnticipationRadius) {
        if (!graph->getBool("AnticipateAttack") && !m_isInStun)
            graph->setBool("AnticipateAttack", true);
    } else {
        graph->setBool("AnticipateAttack", false);
    }
    if (distance > 0 && distance <= AttackRadius) {
        graph->setBool("AnticipateAttack", false);
        const Tarsel::GameState game = Tarsel::gameState();
        if (game == Tarsel::GameState::Playing || game == Tarsel::GameState::PauseMenu)
            ChangeState(AttackingStateId);
    }
}

// With no profile, or fewer than two lives counted, the answer is the first entry, so the early
// lives show one known attack. An empty pool gives the long slap.
int XUAI_BrainBlueFairy::getRandomAttack()
{
    if (RandomAttacks.empty())
        return static_cast<int>(Attacks::LongSlap);
    const Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile();
    if (!profile || profile->BlueFairyRespawns < 2)
        return static_cast<int>(RandomAttacks.front());
    // The pool's last entry is never drawn.
    const int size = static_cast<int>(RandomAttacks.size());
    return static_cast<int>(RandomAttacks[engine::random().range(0, size - 1)]);
}

// The upper bound of the draw is left out of it, so passing the full size gives each entry a
// chance, unlike in getRandomAttack.
int XUAI_BrainBlueFairy::getRandomCooldown()
{
    if (RandomCooldown.empty())
        return static_cast<int>(Cooldowns::Normal);
    const int size = static_cast<int>(RandomCooldown.size());
    return static_cast<int>(RandomCooldown[engine::random().range(0, size)]);
}

// The first entry for a glyph wins if the list has two. The pointer leads into Damage and lasts
// only while that list is unchanged, which is why ReceiveDamage keeps a copy.
const Damages* XUAI_BrainBlueFairy::getDamage(int glyph) const
{
    for (const Damages& entry : Damage) {
        if (static_cast<int>(entry.Id) == glyph)
            return &entry;
    }
    return nullptr;
}

void XUAI_BrainBlueFairy::attackingState()
{
    // Filled again in each frame of the attack, so the cool-down starts with the full time: 2 +
    // 1.5 = 3.5 seconds by default.
    _attackTimer = NextAttackDelay + CooldownExtra;
    setAnticipation(false);
    if (inTransition())
        return;
    engine::Animator* graph = animator();
    // The flag lets the trigger and the sound out once for each attack, though this step runs in
    // every frame.
    if (graph && selectedAttack) {
        graph->setTrigger("Attack");
        selectedAttack = false;
        postOnCreature(lastAttackSelected == static_cast<int>(Attacks::LongSlap)
                ? "play_sx_npc_enemy_bluefairy_attack_slap_short"
                : "play_sx_npc_enemy_bluefairy_attack_slap_long");
    }
    if (currentStateHasTag(cooldownHashTag)) {
        // Used here with a second meaning: it tells cooldownState that this is its first frame, so
        // that it starts the pose routine once.
        selectedAttack = true;
        ChangeState(CooldownStateId);
    }
}

void XUAI_BrainBlueFairy::cooldownState()
{
    if (selectedAttack)
        _baseAI->start(applyStunDelayed(false));
    selectedAttack = false;
    engine::Animator* graph = animator();
    setAnticipation(false);
    if (graph)
        graph->setBool("MissedAttack", false);
    _attackTimer -= engine::deltaTime();
    // If a transition is under way when the time is up, the timer goes on below 0 and the exit
    // comes in the first frame after it.
    if (_attackTimer <= 0 && !inTransition()) {
        if (graph)
            graph->setTrigger("ExitCooldown");
        if (sees()) {
            ChangeState(ChasingStateId);
        } else {
            _searchTimer = SearchingTimeout;
            ChangeState(SearchingStateId);
        }
    }
}

// Plays the pose of a stun or a cool-down with its sound, then sends the creature back to the
// chase. With wait it serves a glyph hit and first lets the hit reaction play; without it, it
// serves a cool-down.
engine::Routine XUAI_BrainBlueFairy::applyStunDelayed(bool wait)
{
    setAnticipation(false);
    if (wait) {
        co_await engine::seconds(StunAnticipationWait);
        setAnticipation(false);
    }
    runStun = true;
    int pose = 0;
    engine::Animator* graph = animator();
    // Read after the wait, so a second hit in those 0.7 seconds decides the pose. Without a damage
    // entry the pose is the one that the animator already holds as its cool-down.
    if (selectedDamage) {
        damageEffectTimer = selectedDamage->Duration;
        pose = selectedDamage->StunAnimation;
        if (graph)
            graph->setInt("StunId", pose);
    } else if (graph) {
        pose = graph->getInt("CooldownId");
    }
    // In the order of the Cooldowns values: 0 weeps, 1 combs, 2 scratches. A pose with no sound
    // here stays silent.
    static constexpr std::string_view PoseSounds[] = {"play_vx_bluefairy_wild_weeping",
        "play_sx_npc_enemy_bluefairy_idle_combing", "play_sx_npc_enemy_bluefairy_idle_scratching_arms"};
    if (const auto* sound = Tarsel::entryAt(PoseSounds, pose); sound && alive())
        postOnCreature(*sound);
    co_await engine::seconds(StunLength);
    // All three are stopped, dead or alive, since a later hit may have changed the pose and a
    // looping sound must not outlast it.
    postOnCreature("stop_vx_bluefairy_wild_weeping");
    postOnCreature("stop_sx_npc_enemy_bluefairy_idle_combing");
    postOnCreature("stop_sx_npc_enemy_bluefairy_idle_scratching_arms");
    if (alive()) {
        if (engine::Animator* after = animator())
            after->setTrigger("ExitCooldown");
        ChangeState(ChasingStateId);
    }
    m_isInStun = false;
}

// Runs in Update once runStun is set: it counts the effect down, slows the animator to a fifth for
// Gate, and afterwards restores the speed and forgets the damage entry.
void XUAI_BrainBlueFairy::checkDamageEffectDuration()
{
    engine::Animator* graph = animator();
    if (!graph)
        return;
    if (!selectedDamage && graph->getInt("StunId") != 0)
        graph->setInt("StunId", 0);
    if (damageEffectTimer > 0) {
        graph->Speed = selectedDamage && selectedDamage->Id == GlyphsIds::Gate ? GateAnimatorSpeed : 1.0f;
        damageEffectTimer -= engine::deltaTime();
        return;
    }
    if (graph->Speed < 1)
        graph->Speed = 1;
    // Only a creature still standing in a damage effect pose needs the push out of it.
    if (!inTransition() && currentStateHasTag(damageEffectHashTag))
        _baseAI->start(StartChasingDelayed(1, "ExitAction"));
    // From here on a Death glyph loses the Blood bonus, until Blood hits again.
    selectedDamage.reset();
}

void XUAI_BrainBlueFairy::ReceiveDamage(Tarsel::Common::Tarsel_Damage damageObj)
{
    if (!alive() || !_baseAI)
        return;
    XUAI& ai = *_baseAI;
    m_isInStun = true;
    setAnticipation(false);
    float health = ai.GetFloatVariable(HealthVariable);
    // Only Death takes health; the other glyphs just cause reactions. The previous hit's entry is
    // read here, before it is replaced further down, so Blood followed by Death gives the bonus.
    if (damageObj.GlyphId == static_cast<int>(GlyphsIds::Death)) {
        const bool bleeding = selectedDamage && selectedDamage->Id == GlyphsIds::Blood;
        health -= damageObj.Damage * (bleeding ? BloodDeathFactor : 1.0f);
        ai.UpdateVariable(HealthVariable, health);
    }
    if (health <= 0) {
        Die();
        return;
    }
    int reaction = 0;
    if (RespawnMode == Respawns::Ambush || RespawnMode == Respawns::InPieces) {
        if (RespawnMode == Respawns::InPieces) {
            // In this pose the glyph's entry is not looked up: the fairy shows one fixed reaction
            // and is not stunned.
            reaction = InPiecesHitReaction;
        } else if (!tookDamageWhileAmbush && isIn(InitialStateId)) {
            // The first hit on a fairy still waiting in ambush brings it down one second later.
            // The flag keeps further hits in that second from starting the drop again.
            tookDamageWhileAmbush = true;
            ai.start(LeaveAmbushDelayed());
            reaction = AmbushHitReaction;
        }
    } else {
        // Stops checkDamageEffectDuration during the 0.7 seconds before the stun. With an old
        // timer already at 0 it would clear the new entry, and applyStunDelayed would find nothing
        // to show.
        runStun = false;
        const Damages* entry = getDamage(damageObj.GlyphId);
        if (entry) {
            selectedDamage = *entry;
            reaction = entry->Animation;
            // A positive product means that the creature and the origin face the same way, so the
            // hit came from behind and gets one of two back reactions. Without an origin it is 0,
            // and the entry's own animation stays.
            const float facing = damageObj.Origin ? glm::dot(ai.object().forward(), damageObj.Origin->forward()) : 0;
            if (facing > 0)
                reaction = engine::random().range(0, 2) == 0 ? -1 : -2;
            else if (facing < 0 && entry->Id == GlyphsIds::Light)
                ChangeState(StunStateId);
            ai.start(applyStunDelayed(true));
        } else {
            selectedDamage.reset();
            engine::logWarning("{} has no reaction to glyph {}", ai.object().name(), damageObj.GlyphId);
        }
    }
    setAnticipation(false);
    if (engine::Animator* graph = animator()) {
        graph->setInt("DamageId", reaction);
        graph->setTrigger("Damage");
    }
    postOnCreature("play_sx_player_bluefairy_dealdamage");
    if (reaction < 0) {
        postOnCreature("play_sx_npc_enemy_bluefairy_takedamage_hit_back");
    } else {
        postOnCreature("play_sx_npc_enemy_bluefairy_takedamage_hit_front_stumble");
        postOnCreature("play_sx_npc_enemy_bluefairy_takedamage_hit_hard");
    }
}

void XUAI_BrainBlueFairy::leaveAmbush()
{
    // Ends the calls of respawnState, so the waiting pose no longer runs while the drop is under
    // way.
    updateRespawnState = false;
    _baseAI->start(StartAttackDelayed(AmbushDrop));
}

engine::Routine XUAI_BrainBlueFairy::LeaveAmbushDelayed()
{
    co_await engine::seconds(1);
    if (alive())
        leaveAmbush();
}

// Lets the fairy fall, then decides after secs: a player seen within AmbushAttackRadius is
// attacked, otherwise it lands, waits 1.2 seconds and patrols. Until then it stays in the initial
// state, where Update does not look for the player.
engine::Routine XUAI_BrainBlueFairy::StartAttackDelayed(float secs)
{
    if (engine::Animator* graph = animator())
        graph->setTrigger("ExitRespawn");
    setBody(false);
    co_await engine::seconds(secs);
    if (!alive())
        co_return;
    engine::Animator* graph = animator();
    if (sees() && _baseAI->Sensor->GetTargetDistance() <= AmbushAttackRadius) {
        // Without this attackingState would send no "Attack" trigger for the ambush.
        selectedAttack = true;
        if (graph) {
            graph->setInt("AttackId", static_cast<int>(Attacks::CeilingAmbush));
            graph->setInt("CooldownId", getRandomCooldown());
            graph->setBool("MissedAttack", false);
        }
        setAnticipation(false);
        _attackTimer = NextAttackDelay + CooldownExtra;
        ChangeState(AttackingStateId);
        co_return;
    }
    if (graph)
        graph->setBool("MissedAttack", true);
    co_await engine::seconds(AmbushMissToPatrol);
    changeStateWhileAlive(PatrollingStateId);
}

float XUAI_BrainBlueFairy::slapMultiplier(int respawns)
{
    if (respawns < 0)
        return SlapMultipliers[0];
    return respawns <= 8 ? SlapMultipliers[respawns] : 1.0f;
}

// Called for whatever the trigger touches, so it first asks for a slap animation in progress. The
// damage depends on the attack last drawn; a hug takes nothing here, as its damage comes from
// animator events.
void XUAI_BrainBlueFairy::OnTriggerEnter(engine::Collider&)
{
    if (!alive() || !currentStateHasTag(armAttackHashTag) || !Tarsel::isPlaying())
        return;
    const Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile();
    const int respawns = profile ? profile->BlueFairyRespawns : 0;
    if (respawns < 0 && !reportedLives) {
        reportedLives = true;
        engine::logWarning("the profile counts {} lives of the blue fairy, and slaps take the least", respawns);
    }
    const float m = slapMultiplier(respawns);
    if (lastAttackSelected == static_cast<int>(Attacks::LongSlap))
        slapArmAttack(0, LongSlapDamage * m);
    else if (lastAttackSelected == static_cast<int>(Attacks::LongAndShortSlap))
        slapArmAttack(1, LongAndShortSlapDamage * m);
}

void XUAI_BrainBlueFairy::slapArmAttack(int id, float damage)
{
    if (!acceptArmTriggerEvent)
        return;
    // The "ArmAttack" event opens the window and the first contact closes it, so one swing hurts
    // once even if the arm enters several colliders.
    acceptArmTriggerEvent = false;
    const auto& player = _baseAI->Player;
    if (player && player->PDamage)
        player->PDamage->ReceiveDamage(Tarsel::Common::Tarsel_Damage{_baseAI->AIGameObject(), 0, damage, id});
}

void XUAI_BrainBlueFairy::searchingState()
{
    XUAI& ai = *_baseAI;
    if (!m_lostTargetStartedSearch) {
        postOnCreature("play_mx_house_amb_bluefairy_patrol");
        m_lostTargetStartedSearch = true;
    }
    exitPatrolPoint();
    setAnticipation(false);
    _searchAreaRadius = SearchAreaRadius;
    const Status status = ai.Movement->GetDestinationStatus();
    const bool moving = status == Status::Analyzing || status == Status::InProgress;
    // A new centre is taken only between two walks: the last known place of the player, moved
    // ahead by one radius along the creature's own forward.
    if (!moving)
        _searchAreaCenter = ai.Sensor->GetLastTargetPosition() + ai.object().forward() * _searchAreaRadius;
    _searchTimer -= engine::deltaTime();
    if (_searchTimer <= 0) {
        ChangeState(PatrollingStateId);
        return;
    }
    if (!moving) {
        engine::Random& random = engine::random();
        const float r = _searchAreaRadius;
        // With a radius of 8 the point lies up to 8 metres from the centre along x and along z, at
        // the centre's height. The next is drawn when the walk has ended or failed.
        ai.Movement->SetRandomDestination(
            _searchAreaCenter + engine::Vec3(random.range(-r, r), 0, random.range(-r, r)));
    }
}

void XUAI_BrainBlueFairy::resetTimers()
{
    _searchTimer = _attackTimer = _patrolPointTimer = 0;
}

void XUAI_BrainBlueFairy::lostTargetGoSearch()
{
    _searchTimer = SearchingTimeout;
    ChangeState(SearchingStateId);
}

// Turns the head to a player who is seen and in front, by a weight that rises and falls over time
// so that the head does not snap.
void XUAI_BrainBlueFairy::OnAnimatorIK(int)
{
    engine::Animator* graph = animator();
    if (!graph)
        return;
    engine::LookGoal& goal = graph->lookGoal();
    if (!Active) {
        // A stopped brain clears the weights once and then leaves the goal alone.
        if (lookWeight > 0) {
            lookWeight = 0;
            goal.weight = goal.bodyWeight = goal.headWeight = 0;
        }
        return;
    }
    const auto& player = _baseAI->Player;
    bool looking = false;
    if (_baseAI->Sensor && player && player->PComponents.Head && !isIn(InitialStateId)
        && RespawnMode != Respawns::InPieces && sees() && _baseAI->Sensor->GetTargetPosition() != engine::Vec3(0)) {
        const engine::Vec3 head = player->PComponents.Head->position();
        const engine::Vec3 way = engine::normalized(head - _baseAI->object().position());
        looking = glm::dot(_baseAI->object().forward(), way) > LookCone;
        // Written only while looking, so the gaze fades out at the last place of the head.
        if (looking)
            goal.position = head;
    }
    lookWeight = looking ? std::min(1.0f, lookWeight + LookRise * engine::deltaTime())
                         : std::max(0.0f, lookWeight - LookFall * engine::deltaTime());
    goal.weight = lookWeight;
    goal.bodyWeight = 0;
    goal.headWeight = LookHeadWeight;
}

void XUAI_BrainBlueFairy::OnAnimatorEventReceived(std::string_view eventId)
{
    if (!Tarsel::isPlaying())
        return;
    if (eventId == "ArmAttack") {
        if (alive()) {
            acceptArmTriggerEvent = true;
            postOnCreature("play_sx_npc_bluefairy_attack");
        }
    } else if (eventId == "HugStart") {
        // A hug may be animated to its start after the state has changed, and then it must not
        // take hold.
        if (!isIn(AttackingStateId))
            return;
        const auto& player = _baseAI->Player;
        // Decided at the moment of the grip and not at the start of the attack, so a player who
        // has stepped back to 2 metres or more escapes and the animator is told of the miss.
        const bool holds = sees() && _moveDistanceFromTarget < HugAttackRadius && player
            && player->PComponents.PTransform && isFacingTarget(*player->PComponents.PTransform);
        if (holds)
            hugPlayer();
        else if (engine::Animator* graph = animator())
            graph->setBool("MissedAttack", true);
    } else if (eventId == "HugFirstHit") {
        hugDamage(0);
    } else if (eventId == "HugtHit") {
        hugDamage(1);
    } else if (eventId == "HugEnd") {
        hugDamage(2);
    } else if (eventId == "swayback") {
        postOnCreature("play_sx_npc_enemy_bluefairy_headbang_swayback");
    } else if (eventId == "swayforward") {
        postOnCreature("play_sx_npc_enemy_bluefairy_headbang_swayforward");
    }
}

void XUAI_BrainBlueFairy::hugPlayer()
{
    const auto& player = _baseAI->Player;
    if (!player || !player->PDamage || !player->PComponents.PTransform)
        return;
    // Set before the routine starts, since its loop runs only while this is above 0.
    adjustPosTimer = HugHoldSeconds;
    setBody(true);
    const bool front = isFacingTarget(*player->PComponents.PTransform);
    _baseAI->start(adjustPostition(front ? player->PDamage->BF_F_HugPosition : player->PDamage->BF_B_HugPosition));
}

// Draws the creature to the anchor for up to three seconds, with its collider off so that the two
// bodies do not push each other apart. The collider and the body stay so until finishHug. Without
// an anchor the creature stays where it is.
engine::Routine XUAI_BrainBlueFairy::adjustPostition(engine::Ref<engine::Object> pos)
{
    if (_aiCollider)
        _aiCollider->setEnabled(false);
    setBody(true);
    if (!pos)
        engine::logWarning("{} finds no hug anchor on the player", _baseAI->object().name());
    while (adjustPosTimer > 0 && pos) {
        const float t = engine::deltaTime() * HugSlide;
        engine::Object& self = _baseAI->object();
        self.setPose(
            engine::lerp(self.position(), pos->position(), t), engine::slerp(self.rotation(), pos->rotation(), t));
        adjustPosTimer -= engine::deltaTime();
        co_await engine::nextFrame();
    }
}

// Stages 0 and 1 take 50 each and the closing one 85, so a hug whose three events each come once
// deals 185. Only the closing stage starts the release.
void XUAI_BrainBlueFairy::hugDamage(int hugStage)
{
    const auto& player = _baseAI->Player;
    if (!player || !player->PDamage)
        return;
    if (hugStage == 0) {
        player->PDamage->ReceiveDamage(HugHit);
        // Forwards that point against each other mean that the player is held from the front.
        const bool front = player->PComponents.PTransform
            && glm::dot(player->PComponents.PTransform->forward(), _baseAI->object().forward()) <= 0;
        player->PDamage->BF_HugStart(front);
    } else if (hugStage == 1) {
        player->PDamage->ReceiveDamage(HugHit);
    } else {
        player->PDamage->ReceiveDamage(HugClosingHit);
        _baseAI->start(finishHug());
    }
}

engine::Routine XUAI_BrainBlueFairy::finishHug()
{
    co_await engine::seconds(HugRelease);
    setBody(false);
    if (_aiCollider)
        _aiCollider->setEnabled(true);
    // The player's hold only ends on its own "Finish"; a player who lived through the hug is let go.
    const auto& player = _baseAI->Player;
    if (player && !player->PStates.IsDead && player->PComponents.Animator)
        player->PComponents.Animator->setTrigger("Finish");
}

// The name is taken by value, so the routine owns its text even when the caller's temporary is
// gone. After the wait it only tests sight, so a player out of view does not start a chase.
engine::Routine XUAI_BrainBlueFairy::StartChasingDelayed(float secs, std::string exitParam)
{
    if (engine::Animator* graph = animator())
        graph->setTrigger(exitParam);
    setBody(false);
    co_await engine::seconds(secs);
    checkIfInSight();
}

// Pairs each looping sound with a flag, so that leaving a state stops only what was started and
// entering it again does not double it.
void XUAI_BrainBlueFairy::onStateChanged(int oldState, int newState)
{
    if (oldState == SearchingStateId && m_lostTargetStartedSearch) {
        postOnCreature("stop_mx_house_amb_bluefairy_patrol");
        m_lostTargetStartedSearch = false;
    }
    if (oldState == PatrollingStateId && m_startedPatrol) {
        postOnCreature("stop_mx_house_amb_bluefairy_escaped");
        m_startedPatrol = false;
    }
    if (newState == ChasingStateId && oldState != ChasingStateId) {
        // A patrol line still being spoken is cut off together with its subtitle when the chase
        // begins.
        if (m_playedRandomPatrolVo) {
            if (const auto& hints = Tarsel::IGUI::Tarsel_HelperMessage::Instance)
                hints->KillSubtitle();
            postOnCreature("stop_all_vx_ingame_07");
            m_playedRandomPatrolVo = false;
        }
        // The encounter sound plays at the first chase and then not again while the flag stands.
        if (!m_playedEncounter) {
            postOnCreature("play_sx_npc_bluefairy_encounter");
            m_playedEncounter = true;
        }
    }
    if (newState == PatrollingStateId && !m_startedPatrol) {
        postOnCreature("play_mx_house_amb_bluefairy_escaped");
        m_startedPatrol = true;
    }
    // Sensor and movement are stopped so that a dead creature neither looks nor walks. The pose
    // sounds are silenced here too, because their routine may still be waiting out its 3.5
    // seconds.
    if (newState == FinalStateId) {
        if (_baseAI->Sensor)
            _baseAI->Sensor->Stop();
        if (_baseAI->Movement)
            _baseAI->Movement->Stop();
        const auto& loader = Tarsel::System::Tarsel_SonqBankLoader::Instance;
        if (loader && loader->IsBankLoaded(Tarsel::Banks::npc_bluefairy)) {
            postOnCreature("stop_vx_bluefairy_wild_weeping");
            postOnCreature("stop_sx_npc_enemy_bluefairy_idle_combing");
            postOnCreature("stop_sx_npc_enemy_bluefairy_idle_scratching_arms");
        }
    }
}

}
