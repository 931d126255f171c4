/*
 * Runs the life of a puzzle: a delayed start check restores the solve and opens the puzzle for
 * use, then Status goes from Idle through Waiting to Running, and back through Waiting to Idle on
 * leaving. Both transitions settle in a routine held by pendingStep, so a new one replaces the one
 * before. Solving is separate from leaving: solvePuzzle records and reports, and the caller
 * decides when to leave and what to give. The remaining helpers build the camera views, prompts
 * and rewards that derived puzzles combine.
 */
#include "puzzles/framework/puzzle.hpp"

#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/message/message.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/actions/player_actions.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "world/common/world_common.hpp"
#include "world/mistic/glyph_unlocker.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float BackButtonDelay = 1; ///< seconds from a close-up view to its Back button
constexpr float TipSeconds = 15;
constexpr float PanelLeaveAfterSolve = 1.2f; ///< seconds
constexpr float PanelRewardAfterLeave = 0.5f; ///< seconds
constexpr float PanelRemovalAfterReward = 1; ///< seconds

struct ProgressStep {
    PuzzleId id;
    Progression step;
};

// Puzzles whose solve advances a progression step from solvePuzzle. An id without an entry reports
// nothing here; the wall paintings, for example, report their step from their own class.
constexpr std::array ProgressSteps{
    ProgressStep{PuzzleId::JewelryBox, Progression::JEWELLRY_BOX_PUZZLE},
    ProgressStep{PuzzleId::LivingDolls, Progression::LIVING_PUPPETS_PUZZLE},
    ProgressStep{PuzzleId::ProjectorDisks, Progression::PROJECTOR_PUZZLE},
    ProgressStep{PuzzleId::ShelfBooks, Progression::SHELF_BOOK_PUZZLE},
    ProgressStep{PuzzleId::StatueOfTheSun, Progression::VIKING_STATUE},
    ProgressStep{PuzzleId::TempleEntrance, Progression::TEMPLE_ENTRANCE_PUZZLE},
    ProgressStep{PuzzleId::TellurianPillar, Progression::PILLAR_TELLURIAN},
    ProgressStep{PuzzleId::MoonchildPillar, Progression::PILLAR_MOONCHILD},
    ProgressStep{PuzzleId::BurningCrinsomPillar, Progression::PILLAR_BURNING_CRIMSON},
    ProgressStep{PuzzleId::GoldenWombPillar, Progression::PILLAR_GOLDEN_WOMB},
};

constexpr std::array SphinxStashes{PuzzleId::SphynxStaches_Trovador, PuzzleId::SphynxStaches_Head,
    PuzzleId::SphynxStaches_LeftArm, PuzzleId::SphynxStaches_RightArm, PuzzleId::SphynxStaches_Coder,
    PuzzleId::SphynxStaches_Dreamer, PuzzleId::SphynxStaches_First};

}

void Tarsel_Puzzle::describe(engine::Type<Tarsel_Puzzle>& type)
{
    type.field("Id", &Tarsel_Puzzle::Id);
    type.field("CanInteract", &Tarsel_Puzzle::CanInteract);
    type.field("UnlockAchievement", &Tarsel_Puzzle::UnlockAchievement);
    type.field("Achievement", &Tarsel_Puzzle::Achievement);
    type.readable("Status", &Tarsel_Puzzle::Status);
    type.readable("Solved", &Tarsel_Puzzle::Solved);
    type.readable("IsSetUp", &Tarsel_Puzzle::setUp);
    type.method("StartPuzzle", &Tarsel_Puzzle::StartPuzzle);
    type.method("LeavePuzzle", &Tarsel_Puzzle::LeavePuzzle);
    // The prompt's buttons call this and ExitCamera by these exact strings, so a renamed entry
    // must be changed in showBackButton's default argument and in showCloseUp too.
    type.method("beforeLeavePuzzle", &Tarsel_Puzzle::beforeLeavePuzzle);
    type.method("ExitCamera", &Tarsel_Puzzle::ExitCamera);
}

void Tarsel_Puzzle::onFirstFrame()
{
    refreshProfileManager();
    start(startCheck());
}

engine::Routine Tarsel_Puzzle::startCheck()
{
    const auto draw = engine::random().range(0, static_cast<int>(checkdelay.size()));
    co_await engine::seconds(checkdelay[static_cast<std::size_t>(draw)]);
    // The manager may not have existed on the first frame, so an empty reference is filled again
    // after the wait.
    refreshProfileManager();
    // Called only to fill the cached player reference; the result is not needed.
    playerHub();
    if (Id != PuzzleId::None && profileManager && profileManager->CurrentProfile
        && profileManager->IsPuzzleSolved(Id)) {
        Solved = true;
        Status = PuzzleStatus::Idle;
    }
    // Solved must be final before this call, since derived setups choose their look from it. The
    // flag after it comes last because StartPuzzle refuses until it is set.
    setupPuzzle();
    setUp = true;
}

void Tarsel_Puzzle::refreshProfileManager()
{
    if (!profileManager)
        profileManager = System::Tarsel_ProfileManager::Instance;
}

Player::Tarsel_PlayerControl* Tarsel_Puzzle::playerHub()
{
    if (!player)
        player = Player::Tarsel_PlayerControl::Instance;
    return player.get();
}

void Tarsel_Puzzle::onFrame()
{
    if (Status == PuzzleStatus::Running)
        onUpdatePuzzle();
}

void Tarsel_Puzzle::StartPuzzle()
{
    // beforeStartPuzzle in the base sets Waiting at once, so a second press during the 0.2 s entry
    // is turned away here.
    if (Solved || !setUp || Status != PuzzleStatus::Idle || !isPlaying())
        return;
    beforeStartPuzzle();
}

void Tarsel_Puzzle::beforeStartPuzzle()
{
    clearFocus();
    Status = PuzzleStatus::Waiting;
    setPuzzleState();
    pendingStep.stop();
    pendingStep = start(enter());
}

engine::Routine Tarsel_Puzzle::enter()
{
    co_await engine::seconds(StepWait);
    // Set before the hook, so that an onStartPuzzle that leaves at once keeps its Waiting status
    // instead of having it overwritten.
    Status = PuzzleStatus::Running;
    onStartPuzzle();
}

void Tarsel_Puzzle::onStartPuzzle()
{
    showBackButton();
}

void Tarsel_Puzzle::onUpdatePuzzle()
{
    // Goes through the virtual beforeLeavePuzzle rather than LeavePuzzle, so a derived puzzle's
    // own clean-up also runs on a cancel press.
    if (CanInteract && engine::input().pressed("UI-CANCEL"))
        beforeLeavePuzzle();
}

void Tarsel_Puzzle::beforeLeavePuzzle()
{
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance) {
        prompt->HideSkipButton();
        prompt->HideQuestion();
    }
    LeavePuzzle();
}

void Tarsel_Puzzle::LeavePuzzle()
{
    clearFocus();
    Status = PuzzleStatus::Waiting;
    // Cancels an entry that has not settled. After leaving 0.1 s into an entry, the old routine
    // would otherwise set Running 0.1 s later, in the middle of the leave.
    pendingStep.stop();
    pendingStep = start(settleLeave());
}

engine::Routine Tarsel_Puzzle::settleLeave()
{
    co_await engine::seconds(StepWait);
    // StartPuzzle needs both Playing and Idle, and both return here, so the puzzle can be entered
    // again only once the leave has settled.
    setGameState(GameState::Playing);
    Status = PuzzleStatus::Idle;
}

bool Tarsel_Puzzle::AddObject(ObjectId /*id*/)
{
    return false;
}

void Tarsel_Puzzle::RemoveObject(ObjectId /*id*/) {}

void Tarsel_Puzzle::setupPuzzle() {}

void Tarsel_Puzzle::solvePuzzle()
{
    refreshProfileManager();
    // Only a live profile sets Solved, releases the player and stores the id. The achievement and
    // progression reports below do not depend on it.
    if (profileManager && profileManager->CurrentProfile) {
        Solved = true;
        releasePlayer();
        profileManager->SolvePuzzle(Id);
        // Asked after SolvePuzzle has stored this id, so the stash just solved counts too: the
        // last of the seven to be solved completes the set.
        const auto solved = [&](PuzzleId stash) { return profileManager->IsPuzzleSolved(stash); };
        if (contains(SphinxStashes, Id) && std::ranges::all_of(SphinxStashes, solved))
            unlockAchievement(Achievement::SOLVE_STASHES);
    }
    if (UnlockAchievement)
        unlockAchievement(Achievement);
    for (const ProgressStep& step : ProgressSteps) {
        if (step.id == Id)
            reportProgression(step.step, 1);
    }
}

void Tarsel_Puzzle::setPuzzleState()
{
    setGameState(GameState::Puzzle);
}

bool Tarsel_Puzzle::checkPlayerPuzzleObject(const std::type_info& type) const
{
    // Falls back to the scene's instance without storing it, as a const method cannot fill the
    // cache.
    const auto& hub = player ? player : Player::Tarsel_PlayerControl::Instance;
    if (!hub || !hub->PStates.CanStartPuzzle || !hub->PActions)
        return false;
    const engine::Ref<Tarsel_Puzzle>& current = hub->PActions->GetPuzzleObj();
    return current && typeid(*current) == type;
}

void Tarsel_Puzzle::clearFocus()
{
    if (const engine::Ref<engine::Object> selected = engine::ui::selected();
        selected && selected->get<engine::ui::Button>())
        engine::ui::send(selected, engine::ui::Signal::PointerExit);
    engine::ui::select(nullptr);
}

void Tarsel_Puzzle::activateList(std::span<const engine::Ref<engine::Object>> objects, bool active)
{
    setActive(objects, active);
}

void Tarsel_Puzzle::releasePlayer()
{
    Player::Tarsel_PlayerControl* hub = playerHub();
    if (!hub)
        return;
    // The flag and the current puzzle are cleared together because checkPlayerPuzzleObject reads
    // both as one offer.
    hub->PStates.CanStartPuzzle = false;
    if (hub->PActions)
        hub->PActions->SetPuzzle(nullptr);
}

void Tarsel_Puzzle::renderPlayer(bool show)
{
    if (Player::Tarsel_PlayerControl* hub = playerHub())
        hub->RenderPlayerOnOff(show);
}

void Tarsel_Puzzle::showPlayerLater(float seconds)
{
    callLater([this] { renderPlayer(true); }, seconds);
}

void Tarsel_Puzzle::showBackButton(const std::string& method)
{
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
        prompt->ShowSkipOnly(object(), method, false, false);
}

void Tarsel_Puzzle::showCloseUp(const engine::Ref<engine::Object>& point, const std::string& remark,
    float remarkSeconds, float focusDistance, float aperture, bool ponder)
{
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowSubtitle(remark, remarkSeconds);
    // Status is left alone here. An Idle puzzle stays Idle behind the close-up, and once
    // ExitCamera brings back Playing it can be started again.
    setGameState(GameState::Question);
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance) {
        camera->GoToPosition(point, 0);
        camera->SetDOFSettings(focusDistance, aperture);
    }
    renderPlayer(false);
    callLater(
        [this] {
            // The prompt is looked up when the delay ends, not when the view opens.
            if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
                prompt->ShowBackOnly(object(), "ExitCamera");
        },
        BackButtonDelay);
    if (ponder)
        ponderOnce();
}

void Tarsel_Puzzle::ponderOnce()
{
    if (playedSFX)
        return;
    playedSFX = true;
    Interaction::postOnPlayer("play_vx_nilo_wild_ponder");
}

void Tarsel_Puzzle::ExitCamera()
{
    setGameState(GameState::Playing);
    renderPlayer(true);
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->KillAllMessages();
}

// Unlike the close-up, this view offers no button and does not end by itself. The caller must run
// beforeLeavePuzzle to get back to Playing, then endSolveView to show the player.
void Tarsel_Puzzle::showSolveView(const engine::Ref<engine::Object>& point, float focusDistance, float aperture)
{
    setPuzzleState();
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance) {
        camera->GoToPosition(point, 0);
        camera->SetDOFSettings(focusDistance, aperture);
    }
    renderPlayer(false);
}

void Tarsel_Puzzle::endSolveView()
{
    releasePlayer();
    renderPlayer(true);
}

void Tarsel_Puzzle::presentGlyph(const engine::Ref<Mistic::Tarsel_Glyph_Unlocker>& shrine)
{
    if (shrine)
        shrine->PresentGlyph();
}

void Tarsel_Puzzle::giveObjectReward(ObjectId id, const engine::Ref<engine::Template>& model)
{
    profiles().CollectObject(id, 1);
    if (const auto& viewer = IGUI::Tarsel_Message::Instance) {
        // An id without an entry gives null, and the message then opens with an empty title and
        // text.
        const System::Tarsel_Text* names = entryAt(texts().Object_Names.Objects, id);
        viewer->ShowMessage(
            names ? names->Title : "", names ? names->Text : "", nullptr, false, ObjectId::OldGodsAmulet);
    }
    if (const auto& view = IGUI::Tarsel_UI3DItem::Instance)
        view->RenderCollectedObject(model, true);
    Interaction::postOnCamera("play_sx_int_item_generic_pickup");
}

// The callback is taken by value so that it lives in the routine across the waits; a reference
// could outlive the caller's object. Counted from the solve, the leave comes at 1.2 s, the reward
// at 1.7 s and the removal at 2.7 s.
engine::Routine Tarsel_Puzzle::finishInPanel(std::function<void()> reward)
{
    // Recorded before the first wait, so the solve is already stored while the panel is still
    // open.
    solvePuzzle();
    postSound("play_sx_int_item_jewelrybox_unlock");
    postSound("play_mx_generic_sti_solve_puzzle");
    co_await engine::seconds(PanelLeaveAfterSolve);
    beforeLeavePuzzle();
    co_await engine::seconds(PanelRewardAfterLeave);
    remove(PanelRemovalAfterReward);
    // Calling an empty std::function would throw, so a puzzle without a reward may pass none.
    if (reward)
        reward();
}

void Tarsel_Puzzle::showTipOnce(const std::string& key, const std::string& text)
{
    // Keys are remembered in the profile, so two tips sharing a key would show only the first one
    // met.
    if (profiles().VisualizedGuide(key))
        return;
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowTipText(text, TipSeconds);
    profiles().VisualizeGuide(key);
}

}
