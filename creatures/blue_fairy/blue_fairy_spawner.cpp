/*
 * Decides when and where a blue fairy is created. A routine counts ticks in the live profile and,
 * at the drawn limit, tries random respawn points; FirstRespawn and customRespawn bypass that
 * clock and take a set or matching point. All of them end in respawn, which creates the creature
 * and has takeBrain pass the mode on a moment later. CurrentState is the shared gate: it turns to
 * InGame before the creation, and BlueFairyKilled returns it to Waiting.
 */
#include "creatures/blue_fairy/blue_fairy_spawner.hpp"

#include "core/common.hpp"
#include "core/system/system_states.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/patrol.hpp"
#include "engine/physics/collider.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/puzzle_id.hpp"

namespace Tarsel::AI {

namespace {

constexpr float BrainDelay = 0.3f; ///< seconds: the creature has copied its brain by then
constexpr float TipSeconds = 15;
constexpr float SomeoneThereDelay = 3;
constexpr float RemarkDelay = 4;
constexpr float SomeoneThereSeconds = 2;
constexpr int Draws = 4;

using Player::Tarsel_PlayerControl;

// Callers ask VisualizedGuide first, so the mark set here is what keeps a tip from appearing
// twice.
void showTip(const std::string& text, std::string_view guide)
{
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowTipText(text, TipSeconds);
    profiles().VisualizeGuide(guide);
}

}

void Tarsel_BlueFairyInstantiator::DollRespawPoint::describe(engine::Type<DollRespawPoint>& type)
{
    type.field("HouseLocation", &DollRespawPoint::HouseLocation);
    type.field("Mode", &DollRespawPoint::Mode);
    type.field("Position", &DollRespawPoint::Position);
}

void Tarsel_BlueFairyInstantiator::describe(engine::Type<Tarsel_BlueFairyInstantiator>& type)
{
    type.field("CurrentState", &Tarsel_BlueFairyInstantiator::CurrentState);
    type.field("TimeOuts", &Tarsel_BlueFairyInstantiator::TimeOuts);
    type.field("SelectedTimeOut", &Tarsel_BlueFairyInstantiator::SelectedTimeOut);
    type.field("BlueFairyPrefab", &Tarsel_BlueFairyInstantiator::BlueFairyPrefab);
    type.field("PatrolManager", &Tarsel_BlueFairyInstantiator::PatrolManager);
    type.field("RespawnPoints", &Tarsel_BlueFairyInstantiator::RespawnPoints);
    type.field("FirstRespawnPoint", &Tarsel_BlueFairyInstantiator::FirstRespawnPoint);
    type.field("tryOut", &Tarsel_BlueFairyInstantiator::tryOut);
    type.readable("BlueFairyAI", &Tarsel_BlueFairyInstantiator::BlueFairyAI);
    type.readable("BlueFairyBrain", &Tarsel_BlueFairyInstantiator::BlueFairyBrain);
    type.method("FirstRespawn", &Tarsel_BlueFairyInstantiator::FirstRespawn);
    type.method("BlueFairyKilled", &Tarsel_BlueFairyInstantiator::BlueFairyKilled);
    type.method("RespawnNormal", &Tarsel_BlueFairyInstantiator::RespawnNormal);
    type.method("RespawnNursing", &Tarsel_BlueFairyInstantiator::RespawnNursing);
    type.method("RespawnBangingHead", &Tarsel_BlueFairyInstantiator::RespawnBangingHead);
    type.method("RespawnAmbush", &Tarsel_BlueFairyInstantiator::RespawnAmbush);
    type.method("RespawnInPieces", &Tarsel_BlueFairyInstantiator::RespawnInPieces);
    type.method("KillBF", &Tarsel_BlueFairyInstantiator::KillBF);
    // callLater names this method and the next one by string, so a rename must reach both places.
    type.method("someoneThereSFX", &Tarsel_BlueFairyInstantiator::someoneThereSFX);
    type.method("playNiloSFX", &Tarsel_BlueFairyInstantiator::playNiloSFX);
}

void Tarsel_BlueFairyInstantiator::onCreate()
{
    // A later instance removes itself. onDestroy therefore clears Instance only for its owner, or
    // the removed duplicate would wipe out the reference to the first.
    if (Instance && Instance.get() != this) {
        remove();
        return;
    }
    Instance = *this;
}

void Tarsel_BlueFairyInstantiator::onDestroy()
{
    if (Instance.get() == this)
        Instance = nullptr;
}

void Tarsel_BlueFairyInstantiator::onEnable()
{
    // onDisable stops the clock, so clearing this lets onFrame start a new one.
    started = false;
}

void Tarsel_BlueFairyInstantiator::onDisable()
{
    stopRoutines();
}

void Tarsel_BlueFairyInstantiator::onFirstFrame()
{
    if (TimeOuts.empty())
        engine::logWarning("{} has no waiting times to draw from", object().name());
    else
        SelectedTimeOut = TimeOuts.front();
    if (RespawnPoints.empty())
        engine::logWarning("{} has no respawn points", object().name());
}

void Tarsel_BlueFairyInstantiator::onFrame()
{
    if (!started && Tarsel_PlayerControl::Instance) {
        started = true;
        start(clock());
    }
}

// Ends with the player's death or disappearance. As started stays true, it takes enabling the
// component again to bring a new clock.
engine::Routine Tarsel_BlueFairyInstantiator::clock()
{
    const engine::Ref<Tarsel_PlayerControl> player = Tarsel_PlayerControl::Instance;
    if (!player)
        co_return;
    while (player && !player->PStates.IsDead) {
        co_await engine::seconds(Tick);
        if (!player || player->PStates.IsDead)
            break;
        // Includes the presence of a live profile, which is why the pointer is used below without
        // a test.
        const bool counts = isPlaying() && CurrentState != RespawnState::InGame && CurrentState != RespawnState::Trying
            && profiles().CollectedObject(ObjectId::OldGodsAmulet) && liveProfile()
            && profiles().IsPuzzleSolved(PuzzleId::ProjectorDisks);
        if (!counts || CurrentState != RespawnState::Waiting)
            continue;
        System::Tarsel_Profile* profile = liveProfile();
        // Counts ticks of 30 seconds, whatever its name says. With a limit of 3 the third tick
        // sets off the attempt, after 90 counted seconds; a limit of 2.5 is met at the same tick.
        profile->BFInstantiatorMinutesPassed += 1;
        if (profile->BFInstantiatorMinutesPassed >= SelectedTimeOut) {
            // Reset before the attempt, so a failed one waits out a whole new period.
            profile->BFInstantiatorMinutesPassed = 0;
            tryOut = Draws;
            tryRespawn();
            drawTimeOut();
        }
    }
}

void Tarsel_BlueFairyInstantiator::drawTimeOut()
{
    if (!TimeOuts.empty())
        SelectedTimeOut = TimeOuts[engine::random().range(0, static_cast<int>(TimeOuts.size()))];
}

void Tarsel_BlueFairyInstantiator::respawn(engine::Ref<engine::Object> point, Respawns mode)
{
    if (mode == Respawns::NursingBaby && liveProfile() && !profiles().VisualizedGuide("BlueFairyTip"))
        showTip(texts().Game_Tips.BlueFairyTip, "BlueFairyTip");
    loadBank(Banks::npc_bluefairy);
    if (!point) {
        engine::logWarning("{} has a respawn point without a place", object().name());
        return;
    }
    const engine::Ref<engine::Object> creature =
        engine::instantiate(BlueFairyPrefab, point->position(), point->rotation());
    if (!creature)
        return;
    const System::Tarsel_Profile* profile = liveProfile();
    creature->setName("BlueFairy_" + std::to_string(profile ? profile->TotalBlueFairyDefeated : 0));
    BlueFairyAI = creature->get<XUAI::XUAI>();
    if (!BlueFairyAI) {
        engine::logWarning("{} made a blue fairy without a creature host", object().name());
        return;
    }
    // Needed soon after creation, as DelayedRespawn moves the creature to this point 1.2 seconds
    // after its start.
    BlueFairyAI->RespawnPoint = point;
    BlueFairyAI->PatrolManager = PatrolManager;
    start(takeBrain(BlueFairyAI, mode));
}

// Hands the mode to the brain that the creature really uses. At 0.3 seconds it arrives ahead of
// DelayedRespawn, which reads RespawnMode 1 second after the start; a BrainDelay above that would
// come too late for the pose. The host may be gone after the wait, hence the test.
engine::Routine Tarsel_BlueFairyInstantiator::takeBrain(engine::Ref<XUAI::XUAI> ai, Respawns mode)
{
    co_await engine::seconds(BrainDelay);
    if (!ai)
        co_return;
    BlueFairyBrain = ai->Brain.as<XUAI::Scheme::Base::Brain::XUAI_BrainBlueFairy>();
    if (BlueFairyBrain)
        BlueFairyBrain->RespawnMode = mode;
}

// Normal is passed outright; the Mode of FirstRespawnPoint is not read. One defeat counted in the
// profile is enough to rule this entry out.
void Tarsel_BlueFairyInstantiator::FirstRespawn()
{
    const System::Tarsel_Profile* profile = liveProfile();
    if (CurrentState == RespawnState::InGame || !profile || profile->TotalBlueFairyDefeated > 0
        || !profiles().HasGlyph(Glyphs::Light))
        return;
    CurrentState = RespawnState::InGame;
    respawn(FirstRespawnPoint.Position, Respawns::Normal);
    callLater("someoneThereSFX", SomeoneThereDelay);
}

// Draws points at random, with repeats, until one lies outside the player's current room. With
// four points, one of them in his room, all four draws miss in 1 of 256 attempts. The loop has no
// waits, so Trying never outlasts the call.
void Tarsel_BlueFairyInstantiator::tryRespawn()
{
    if (RespawnPoints.empty()) {
        CurrentState = RespawnState::Waiting;
        return;
    }
    const auto& states = System::Tarsel_SystemStates::Instance;
    const Location here = states ? states->CurrentLocation : Location::None;
    while (!BlueFairyAI && CurrentState != RespawnState::InGame) {
        const DollRespawPoint& point = RespawnPoints[engine::random().range(0, static_cast<int>(RespawnPoints.size()))];
        if (point.HouseLocation != here) {
            // Tested before the state turns to InGame; otherwise it would stay there with no
            // creature whose death could reset it.
            if (!BlueFairyPrefab) {
                CurrentState = RespawnState::Waiting;
                return;
            }
            CurrentState = RespawnState::InGame;
            respawn(point.Position, point.Mode);
            if (point.HouseLocation == Location::House_Kitchen || point.HouseLocation == Location::House_GuestRoom)
                callLater("playNiloSFX", RemarkDelay);
            return;
        }
        if (--tryOut <= 0) {
            CurrentState = RespawnState::Waiting;
            return;
        }
        CurrentState = RespawnState::Trying;
    }
}

// Comes 7 seconds after the death, while the body is still there: dropping the references now lets
// a new respawn pass although the old creature takes some 5.5 seconds more to vanish. The defeat
// counted here decides the reward straight afterwards.
void Tarsel_BlueFairyInstantiator::BlueFairyKilled()
{
    tryOut = Draws;
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->BFInstantiatorMinutesPassed = 0;
    CurrentState = RespawnState::Waiting;
    BlueFairyAI = nullptr;
    BlueFairyBrain = nullptr;
    drawTimeOut();
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->TotalBlueFairyDefeated = saturatedSum(profile->TotalBlueFairyDefeated, 1);
    unloadBank(Banks::npc_bluefairy);
    if (liveProfile() && !profiles().VisualizedGuide("ListenTip"))
        showTip(texts().Game_Tips.ListenTip, "ListenTip");
}

void Tarsel_BlueFairyInstantiator::customRespawn(Respawns mode)
{
    if (CurrentState == RespawnState::InGame || BlueFairyAI)
        return;
    const DollRespawPoint* chosen = nullptr;
    // The search goes on after a match, so of several points with this mode the last one wins. The
    // player's room is not considered.
    for (const DollRespawPoint& point : RespawnPoints) {
        if (point.Mode == mode)
            chosen = &point;
    }
    if (!chosen)
        return;
    CurrentState = RespawnState::InGame;
    respawn(chosen->Position, chosen->Mode);
}

// Leaves the state alone: Die starts the reward routine, and that calls BlueFairyKilled 7 seconds
// later.
void Tarsel_BlueFairyInstantiator::KillBF()
{
    if (BlueFairyAI && BlueFairyAI->Brain)
        BlueFairyAI->Brain->Die();
}

void Tarsel_BlueFairyInstantiator::someoneThereSFX()
{
    const auto& player = Tarsel_PlayerControl::Instance;
    if (!player)
        return;
    player->postSound("play_vx_nilo_wild_someone_there");
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowSubtitle(texts().Game_Interactions.someone_there_01, SomeoneThereSeconds);
}

void Tarsel_BlueFairyInstantiator::playNiloSFX()
{
    // The flag flips at each call, so the first stays silent, the second speaks and the third is
    // silent again.
    playedSFX = !playedSFX;
    if (playedSFX)
        return;
    if (const auto& player = Tarsel_PlayerControl::Instance)
        player->postSound("play_vx_0000043264");
}

}
