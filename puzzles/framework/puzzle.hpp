#pragma once

#include "core/system/achievements.hpp"
#include "engine/engine.hpp"
#include "puzzles/puzzle_id.hpp"
#include "world/object_id.hpp"

#include <array>
#include <functional>
#include <span>
#include <typeinfo>

namespace engine {
class Template;
}

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::System {
class Tarsel_ProfileManager;
}

namespace Tarsel::Mistic {
class Tarsel_Glyph_Unlocker;
}

namespace Tarsel::Puzzles {

/// What every puzzle shares: its identity and status, the solved flag restored from the live profile at the start of
/// a scene, entering and leaving the game state Puzzle, the bookkeeping of a solve, and the items that the inventory
/// hands over. A kind of puzzle derives from it and overrides the eight operations below; a scene puzzle of this
/// class alone only enters (with its back button) and leaves.
///
/// Derived classes that override `onFirstFrame` or `onFrame` call the base's first: the first starts the check that
/// restores the solve and then runs `setupPuzzle`, the second runs `onUpdatePuzzle` while the puzzle is Running.
class Tarsel_Puzzle : public engine::Component {
public:
    using PuzzleId = Puzzles::PuzzleId;
    enum class PuzzleStatus { Idle, Waiting, Running };

    PuzzleId Id = PuzzleId::None; ///< stored in the profile when solved; None is never looked up
    PuzzleStatus Status = PuzzleStatus::Idle;
    bool Solved = false; ///< once true, never false again
    bool CanInteract = true; ///< gates the cancel press that leaves; cleared while an animation must run on
    bool UnlockAchievement = false; ///< a solve also reports `Achievement`
    System::Tarsel_Achievements::Achievement Achievement = System::Tarsel_Achievements::Achievement::IT_STARTS;

    static void describe(engine::Type<Tarsel_Puzzle>& type);

    /// Enters an unsolved, Idle puzzle that has been set up, in Playing; nothing in any other case.
    void StartPuzzle();
    /// Waiting at once, Playing and Idle 0.2 s later. Also for a puzzle that took its item without being entered.
    void LeavePuzzle();
    PuzzleId GetPuzzleId() const { return Id; }
    /// The start check has restored the solve and `setupPuzzle` has run. Until then the puzzle is neither started
    /// nor given items.
    bool IsSetUp() const { return setUp; }

    /// The inventory offers an item used on this puzzle. True only when the puzzle takes it now: the inventory then
    /// consumes one count and closes. A puzzle answers false for every item it does not want, and also for one it
    /// already holds or is still placing, so that no item is consumed for nothing. The inventory offers nothing to a
    /// puzzle that is not set up.
    virtual bool AddObject(ObjectId id);
    /// Takes back an item that was accepted but could not be consumed.
    virtual void RemoveObject(ObjectId id);
    /// Called by name from the close-up view's back button: Playing, the player shown, the usage hints hidden. The
    /// camera is not moved back.
    virtual void ExitCamera();

protected:
    /// The player starts the offered puzzle. The base enters it; a kind may first open the inventory, show a
    /// close-up view or ask a question instead.
    virtual void beforeStartPuzzle();
    /// The puzzle is Running. The base shows the back button, which answers with "beforeLeavePuzzle".
    virtual void onStartPuzzle();
    /// Every frame while Running. The base leaves on a cancel press while `CanInteract`; kinds read their own input
    /// first and call it at the end.
    virtual void onUpdatePuzzle();
    /// Also called by name from the back button. The base hides the prompt and then leaves.
    virtual void beforeLeavePuzzle();
    /// Once per scene load, right after the start check: the solved or the unsolved look.
    virtual void setupPuzzle();
    /// Records the solve in the live profile and reports it. It neither leaves nor rewards.
    virtual void solvePuzzle();

    void onFirstFrame() override;
    void onFrame() override;

    /// The game state Puzzle.
    void setPuzzleState();
    /// The player is offered a puzzle and it is exactly of this class, not of a subclass.
    bool checkPlayerPuzzleObject(const std::type_info& type) const;
    template <class Kind>
    bool checkPlayerPuzzleObject() const
    {
        return checkPlayerPuzzleObject(typeid(Kind));
    }
    /// A highlighted button is told that the pointer left it, and nothing stays selected.
    static void clearFocus();
    static void activateList(std::span<const engine::Ref<engine::Object>> objects, bool active);

    /// The scene's player hub, refilled from its instance when missing; null without a player.
    Player::Tarsel_PlayerControl* playerHub();
    /// The player is no longer offered a puzzle: `CanStartPuzzle` lowered and his current puzzle cleared.
    void releasePlayer();
    /// Shows or hides the player's body; nothing without a player.
    void renderPlayer(bool show);
    /// Shows the player's body again after the wait.
    void showPlayerLater(float seconds);

    /// The prompt's single Back button, kept up until hidden, answering with the method on this object.
    void showBackButton(const std::string& method = "beforeLeavePuzzle");
    /// The close-up view of a puzzle that lacks its item: the remark, Question, the camera glides to the point with
    /// that depth of field, the player hidden, and 1 s later the Back button that calls "ExitCamera". With `ponder`
    /// the player's pondering line is heard, once per scene load.
    void showCloseUp(const engine::Ref<engine::Object>& point, const std::string& remark, float remarkSeconds,
        float focusDistance, float aperture, bool ponder = false);
    /// The pondering line on the player, the first time since the scene was loaded.
    void ponderOnce();
    /// A solve presentation's view: Puzzle, the camera glides to the point with that depth of field, the player
    /// hidden.
    void showSolveView(const engine::Ref<engine::Object>& point, float focusDistance, float aperture);
    /// The end of a solve presentation after `beforeLeavePuzzle`: the player released and shown.
    void endSolveView();
    /// The shrine offers its glyph; nothing when none is set.
    static void presentGlyph(const engine::Ref<Mistic::Tarsel_Glyph_Unlocker>& shrine);
    /// An object given as a reward: collected, named in the message viewer, its model turning in the item view, and
    /// the pick-up sound on the camera.
    static void giveObjectReward(ObjectId id, const engine::Ref<engine::Template>& model);
    /// The end of a puzzle solved in its own panel (the sliding tiles, the letter wheels): the solve recorded with the
    /// unlock and solve sounds, `beforeLeavePuzzle` 1.2 s later, and 0.5 s after that the component's removal 1 s
    /// on and the reward.
    engine::Routine finishInPanel(std::function<void()> reward);
    /// A tip shown for 15 s the first time its key is met in this profile.
    static void showTipOnce(const std::string& key, const std::string& text);

    engine::Ref<Player::Tarsel_PlayerControl> player;
    engine::Ref<System::Tarsel_ProfileManager> profileManager;
    bool playedSFX = false; ///< the pondering line was heard here since the scene was loaded

    /// Seconds; one is drawn for each start check.
    static constexpr std::array<float, 7> checkdelay{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    static constexpr float StepWait = 0.2f; ///< seconds between entering or leaving and its settling

private:
    engine::Routine startCheck();
    engine::Routine enter();
    engine::Routine settleLeave();
    void refreshProfileManager();

    bool setUp = false;
    engine::RoutineHandle pendingStep; ///< the entry or leave that settles next
};

}

namespace Tarsel {

using Puzzles::Tarsel_Puzzle;

}
