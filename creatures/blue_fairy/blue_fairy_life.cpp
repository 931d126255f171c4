/*
 * Carries a blue fairy through her entrance, her tales and her death. Init and Start prepare the
 * body and launch DelayedRespawn, which picks the pose from RespawnMode and then either begins a
 * tale or lets her weep; respawnState ends that pose once she sees a target. The tale routine and
 * respawnState share taleInterrupted, while the live profile keeps the tale's number and the line
 * to resume at. Die enters the final state and leaves reward, dissolving and destruction to a
 * routine of its own.
 */
#include "creatures/blue_fairy/blue_fairy_brain.hpp"

#include "core/common.hpp"
#include "core/sound/voice_over_manager.hpp"
#include "core/system/achievements.hpp"
#include "creatures/blue_fairy/blue_fairy_spawner.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"

namespace XUAI::Scheme::Base::Brain {

namespace {

using Tarsel::VoiceOver::Tarsel_VoiceOver;

constexpr float PoseDelay = 1; ///< seconds after the start before the pose shows
constexpr float PlaceDelay = 0.2f;
constexpr float TaleStartDelay = 2;
// Id of the line spoken before a resumed tale; the same id in a list of lines marks where the
// telling ends.
constexpr std::string_view ResumptionLine = "0000038400";
constexpr float ResumptionLength = 9.5f;
constexpr float RewardDelay = 7;
constexpr float DissolveDelay = 3.5f;
constexpr float DissolveSpeed = 0.5f; ///< of the amount a second
constexpr int RewardChances = 36; ///< in 101
constexpr std::string_view DroneMusic = "play_mx_house_amb_bf_drone";

void killSubtitle()
{
    if (const auto& hints = Tarsel::IGUI::Tarsel_HelperMessage::Instance)
        hints->KillSubtitle();
}

// The numbers match those of startTale; from 2 on there is no tale left, so nothing is posted.
void stopTale(int tale, const XUAI& ai)
{
    if (tale == 0)
        ai.postSound("stop_all_vx_ingame_05");
    else if (tale == 1)
        ai.postSound("stop_all_vx_ingame_06");
}

int taleNumber()
{
    const Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile();
    return profile ? profile->BlueFairyTale : 0;
}

}

void XUAI_BrainBlueFairy::Init(XUAI& ai)
{
    XUAI_Brain::Init(ai);
    if (RespawnMode == Respawns::InPieces) {
        hideInPiecesRespawn.clear();
        for (const engine::Ref<engine::Object>& limb : ai.FindChildTransforms({LefmArm, RightLeg})) {
            if (limb)
                hideInPiecesRespawn.push_back(limb);
            else
                engine::logWarning("{} lacks a limb to lose for its pose in pieces", ai.object().name());
        }
    }
    m_playedEncounter = false;
    house_amb_bf_drone_played = false;
    _aiCollider = ai.object().get<engine::Collider>();
    _searchAreaCenter = ai.object().position();
    // The limbs start kinematic, so that animation and not physics moves them. _aiCollider has to
    // be set by now, as the call switches it too.
    ragDollActivation(ai.object(), true);
}

// Switches between the animated body (true: host collider on, limbs kinematic) and the limp one
// (false: collider off, limbs driven by physics). Only the bodies of descendants change; the one
// on the source itself is left to the caller.
void XUAI_BrainBlueFairy::ragDollActivation(engine::Object& source, bool kinematic)
{
    if (_aiCollider)
        _aiCollider->setEnabled(kinematic);
    const auto visit = [&](const auto& self, engine::Object& parent) -> void {
        for (const engine::Ref<engine::Object>& child : parent.children()) {
            // The skip comes before the recursion, so everything below such a child keeps its
            // state as well.
            if (child->name().find("AimTransform") != std::string::npos)
                continue;
            if (const auto& body = child->get<engine::RigidBody>()) {
                body->setKinematic(kinematic);
                body->setVelocity(engine::Vec3(0));
            }
            self(self, *child);
        }
    };
    visit(visit, source);
}

void XUAI_BrainBlueFairy::BecomeHagdoll()
{
    // The animator goes first, since it would otherwise keep writing its pose over the limbs'
    // physics. The host's own body turns kinematic and loses gravity because its collider is
    // switched off below and would no longer hold it up.
    if (engine::Animator* graph = animator())
        graph->setEnabled(false);
    if (const auto& body = _baseAI->AiRigidBody()) {
        body->setKinematic(true);
        body->setVelocity(engine::Vec3(0));
        body->setUsesGravity(false);
    }
    ragDollActivation(_baseAI->object(), false);
}

void XUAI_BrainBlueFairy::Start()
{
    Active = true;
    _searchAreaRadius = SearchAreaRadius;
    XUAI& ai = *_baseAI;
    if (!ai.Sensor || !ai.Movement)
        engine::logWarning("{} has no sensor or no movement, and will not wake", ai.object().name());
    if (RandomAttacks.empty())
        engine::logWarning("{} has no attacks to draw from, and slaps", ai.object().name());
    if (RandomCooldown.empty())
        engine::logWarning("{} has no cool-downs to draw from, and weeps", ai.object().name());
    ai.start(DelayedRespawn());
}

engine::Routine XUAI_BrainBlueFairy::DelayedRespawn()
{
    if (Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile())
        profile->BlueFairyRespawns = Tarsel::saturatedSum(profile->BlueFairyRespawns, 1);
    co_await engine::seconds(PoseDelay);
    setBody(RespawnMode == Respawns::NursingBaby || RespawnMode == Respawns::Ambush);
    engine::Animator* graph = animator();
    if (RespawnMode == Respawns::InPieces) {
        if (hideInPiecesRespawn.size() == 2) {
            for (const engine::Ref<engine::Object>& limb : hideInPiecesRespawn) {
                limb->setActive(false);
                limb->destroy();
            }
        }
        if (graph)
            graph->setBool("InPieces", true);
    } else if (graph) {
        graph->setInt("RespawnId", static_cast<int>(RespawnMode));
        graph->setTrigger("Respawn");
    }
    co_await engine::seconds(PlaceDelay);
    XUAI& ai = *_baseAI;
    if (ai.RespawnPoint)
        ai.object().setPose(ai.RespawnPoint->position(), ai.RespawnPoint->rotation());
    // Gathered once the lost limbs are gone, and kept for GiveRewardAndDissolve; a creature that
    // dies before this point has an empty list and vanishes without dissolving.
    dissolver = ai.FindChildRenderer();
    if (RespawnMode == Respawns::NursingBaby)
        startTale();
    else
        postOnCreature("play_vx_bluefairy_wild_weeping");
}

// Only resets the index and the timers until a target is seen. The delay before the chase depends
// on the pose: 0.12 seconds from the standing ones, 0.6 from the tale, 0.01 in pieces. In ambush,
// sight is not enough: the target must also come within AmbushAttackRadius.
void XUAI_BrainBlueFairy::respawnState()
{
    waypointIndex = -1;
    _searchTimer = _attackTimer = _patrolPointTimer = 0;
    if (!sees())
        return;
    switch (RespawnMode) {
    case Respawns::BangingHead:
    case Respawns::LookingAtVoid:
    case Respawns::Normal:
        updateRespawnState = false;
        _baseAI->start(StartChasingDelayed(0.12f, "ExitRespawn"));
        break;
    case Respawns::NursingBaby:
        // playTaleSequence looks at this flag only between lines, so the subtitle and the sound
        // are cut here at once.
        taleInterrupted = true;
        killSubtitle();
        stopTale(taleNumber(), *_baseAI);
        updateRespawnState = false;
        _baseAI->start(StartChasingDelayed(0.6f, "ExitRespawn"));
        break;
    case Respawns::Ambush:
        if (_baseAI->Sensor->GetTargetDistance() <= AmbushAttackRadius)
            leaveAmbush();
        break;
    case Respawns::InPieces:
        updateRespawnState = false;
        _baseAI->start(StartChasingDelayed(0.01f, "ExitRespawn"));
        break;
    }
}

// Does not begin while a target is in sight. playTaleSequence comes back here after a finished
// tale, so once tale 0 is told to the end, the bank for tale 1 is loaded and its lines follow.
void XUAI_BrainBlueFairy::startTale()
{
    using Tarsel::VoiceOver::voiceLines;
    if (sees())
        return;
    if (taleNumber() == 0) {
        Tarsel::loadBank(Tarsel::Banks::vx_ingame_05);
        _baseAI->start(playTaleSequence(voiceLines(&Tarsel_VoiceOver::INGAME_5_Vessa_tells_of_Oediphus)));
    } else if (taleNumber() == 1) {
        Tarsel::loadBank(Tarsel::Banks::vx_ingame_06);
        _baseAI->start(playTaleSequence(voiceLines(&Tarsel_VoiceOver::INGAME_6_Vessa_tells_of_Pinocchio)));
    }
}

// Tells the lines one by one and keeps its place in the profile. If she is interrupted during the
// second line, the loop finds the flag at the third and saves that id; the next telling speaks the
// resumption line for 9.5 seconds, skips two lines and goes on with the third.
engine::Routine XUAI_BrainBlueFairy::playTaleSequence(Tarsel_VoiceOver::Lines lines)
{
    using Tarsel::VoiceOver::Tarsel_VoiceOverManager;
    const auto say = [this](const std::string& id, float length) {
        if (const auto& manager = Tarsel_VoiceOverManager::Instance)
            manager->PlayVoiceOver(id, engine::Ref<engine::Component>(*_baseAI), _baseAI->AIGameObject(), length);
    };
    co_await engine::seconds(TaleStartDelay);
    const Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile();
    const std::string resumeAt = profile ? std::string(profile->BlueFairyTaleLastId) : std::string();
    if (!resumeAt.empty()) {
        say(std::string(ResumptionLine), ResumptionLength);
        co_await engine::seconds(ResumptionLength);
    }
    bool telling = resumeAt.empty();
    for (const Tarsel_VoiceOver::VoiceOver& line : lines) {
        if (line.Id == ResumptionLine)
            break;
        if (!telling) {
            if (line.Id != resumeAt)
                continue;
            // Cleared before the flag is tested: an interruption during the resumption line writes
            // the same id straight back, so the place is not lost.
            if (Tarsel::System::Tarsel_Profile* live = Tarsel::liveProfile())
                live->BlueFairyTaleLastId = std::string();
            telling = true;
        }
        if (taleInterrupted) {
            if (Tarsel::System::Tarsel_Profile* live = Tarsel::liveProfile())
                live->BlueFairyTaleLastId = line.Id;
            break;
        }
        // Holds the next line back while the pause menu is open; a line already begun is not
        // stopped here.
        while (Tarsel::gameState() == Tarsel::GameState::PauseMenu)
            co_await engine::nextFrame();
        co_await engine::seconds(line.Delay);
        say(line.Id, line.Length);
        co_await engine::seconds(line.Length);
        co_await engine::nextFrame();
    }
    killSubtitle();
    if (Tarsel::System::Tarsel_Profile* live = Tarsel::liveProfile(); live && !taleInterrupted)
        live->BlueFairyTale = Tarsel::saturatedSum(live->BlueFairyTale, 1);
    if (taleInterrupted)
        stopTale(taleNumber(), *_baseAI);
    // This unloads the banks of both tales, so it has to come before startTale loads the one for
    // the next.
    StopVoiceOver();
    if (!taleInterrupted && taleNumber() <= 1)
        startTale();
}

void XUAI_BrainBlueFairy::StopVoiceOver()
{
    if (m_playedRandomPatrolVo) {
        postOnCreature("stop_all_vx_ingame_07");
        Tarsel::unloadBank(Tarsel::Banks::vx_ingame_07);
        m_playedRandomPatrolVo = false;
    }
    Tarsel::unloadBank(Tarsel::Banks::vx_ingame_05);
    Tarsel::unloadBank(Tarsel::Banks::vx_ingame_06);
}

void XUAI_BrainBlueFairy::Die()
{
    // A second call finds the final state and returns, so the reward routine is not started twice.
    if (inFinalState() || !_baseAI)
        return;
    XUAI& ai = *_baseAI;
    if (m_playedRandomPatrolVo) {
        postOnCreature("stop_all_vx_ingame_07");
        m_playedRandomPatrolVo = false;
    }
    Tarsel::unloadBank(Tarsel::Banks::vx_ingame_07);
    setAnticipation(false);
    if (ai.Movement)
        ai.Movement->Stop();
    if (engine::Animator* graph = animator())
        graph->setTrigger("Die");
    ChangeState(FinalStateId);
    ai.start(GiveRewardAndDissolve());
    if (const auto capsule = _aiCollider.as<engine::CapsuleCollider>()) {
        capsule->setCenter(DeathCollider.Center);
        capsule->setRadius(DeathCollider.Radius);
        capsule->setHeight(DeathCollider.Height);
    }
    postOnCreature("play_sx_npc_bluefairy_die");
    postOnCamera("play_mx_universal_sti_tension_nontonal_a");
    if (universal_amb_shepardstone_played) {
        postOnCamera("stop_mx_universal_amb_shepardstone");
        universal_amb_shepardstone_played = false;
    }
    if (house_amb_bf_drone_played && Tarsel::liveProfile() && !Tarsel::profiles().HasMusicPlayed(DroneMusic)) {
        postOnCamera("stop_mx_house_amb_bf_drone");
        Tarsel::profiles().SaveMusicPlayed(DroneMusic);
    }
    Tarsel::unlockAchievement(Tarsel::Achievement::DEFEAT_BLUE_FAIRY);
}

// Measured from Die, the reward comes at 7 seconds and the dissolving starts at 10.5; the amount
// climbs by 0.5 a second, so the creature is destroyed about 2 seconds after that.
engine::Routine XUAI_BrainBlueFairy::GiveRewardAndDissolve()
{
    co_await engine::seconds(RewardDelay);
    XUAI& ai = *_baseAI;
    if (const auto& spawner = Tarsel::AI::Tarsel_BlueFairyInstantiator::Instance)
        spawner->BlueFairyKilled();
    else
        engine::logWarning("{} has no spawner to tell of its death", ai.object().name());
    // Read after BlueFairyKilled, which has already counted this death: the first defeat gives 1
    // and a sure reward, while from the second on a draw from 0 to 100 must fall below 36.
    const Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile();
    const int defeated = profile ? profile->TotalBlueFairyDefeated : 0;
    if (defeated <= 1 || engine::random().range(0, 101) < RewardChances) {
        const auto& player = ai.Player;
        if (player && player->PActions) {
            if (Tarsel::isPlaying())
                player->PActions->ReceiveReward(Reward_UI3D, Reward_ID);
            else
                player->PActions->ReceiveRewardNoRender(Reward_ID);
        }
    }
    co_await engine::seconds(DissolveDelay);
    if (!dissolver.empty()) {
        float amount = 0;
        while (true) {
            // Capped so that the last value written is exactly 1, which also ends the loop.
            amount = std::min(1.0f, amount + DissolveSpeed * engine::deltaTime());
            for (const engine::Ref<engine::Renderer>& renderer : dissolver) {
                if (renderer)
                    renderer->material()->setFloat("_DissolveAmount", amount);
            }
            if (amount >= 1)
                break;
            co_await engine::nextFrame();
        }
    }
    dissolver.clear();
    hideInPiecesRespawn.clear();
    co_await engine::nextFrame();
    ai.object().destroy();
}

}
