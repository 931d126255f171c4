/*
 * Holds three puzzles that are solved by handing over the sword, and the timed sequences that
 * follow. Interaction opens the inventory when the sword is in it, AddObject accepts or refuses
 * the item, and a routine spreads the solve, the sounds or views and the leave over some seconds.
 * The sarcophagus solves inside its own beforeLeavePuzzle, while the other two solve at the head
 * of solveSequence and call the base leave near its end. On a later load setupPuzzle rebuilds the
 * solved look from Solved.
 */
#include "puzzles/items/sword_puzzles.hpp"

#include "core/common.hpp"

#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/items/puzzle_steps.hpp"
#include "world/common/world_common.hpp"
#include "world/mistic/barriers/smoke.hpp"
#include "world/mistic/glyph_unlocker.hpp"

namespace Tarsel::Puzzles {

using Interaction::ObjectId;

namespace {

bool swordAtHand()
{
    return profiles().IsObjectAtInventory(ObjectId::Sword);
}

void killMoonchild()
{
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->MoonchildAlive = false;
}

}

void Tarsel_Puzzle_Sarcophagus::describe(engine::Type<Tarsel_Puzzle_Sarcophagus>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("Sword", &Tarsel_Puzzle_Sarcophagus::Sword);
    type.field("CameraPos", &Tarsel_Puzzle_Sarcophagus::CameraPos);
}

void Tarsel_Puzzle_Sarcophagus::setupPuzzle()
{
    if (Solved) {
        // Written again at each solved setup, so a live profile that still has the moonchild alive
        // is brought into line with the solved puzzle.
        killMoonchild();
        setActive(Sword, true);
        return;
    }
    setActive(Sword, false);
    postSound("play_sx_env_moonchild_sarcophagus");
}

void Tarsel_Puzzle_Sarcophagus::beforeStartPuzzle()
{
    // Collected and carried are separate questions: a sword that was collected but is no longer in
    // the inventory gives neither the close-up nor the inventory screen.
    if (!profiles().CollectedObject(ObjectId::Sword))
        showCloseUp(CameraPos, texts().Game_Interactions.TempleSarcophagus, 4, 4, 4, true);
    else if (swordAtHand())
        openInventory();
}

bool Tarsel_Puzzle_Sarcophagus::AddObject(ObjectId id)
{
    if (id != ObjectId::Sword || inserting || Solved)
        return false;
    // Solved stays false until insertDelay has passed, so this flag covers the gap. It also tells
    // beforeLeavePuzzle that the coming leave is the solving one.
    inserting = true;
    renderPlayer(false);
    start(insertSword());
    return true;
}

engine::Routine Tarsel_Puzzle_Sarcophagus::insertSword()
{
    co_await engine::seconds(insertDelay);
    setActive(Sword, true);
    // Goes to the override below, which finds inserting set and therefore solves.
    beforeLeavePuzzle();
    postSound("play_mx_subterrain_sti_lightsword_insert");
    postSound("play_sx_env_moonchild_sarcophagus_die_by_sword");
    Interaction::postOnCamera("stop_mx_subterrain_amb_drone");
}

void Tarsel_Puzzle_Sarcophagus::beforeLeavePuzzle()
{
    // Only the sword's way in ends here with a solve; any other call is an ordinary leave.
    if (!inserting)
        return Tarsel_Puzzle::beforeLeavePuzzle();
    solvePuzzle();
    LeavePuzzle();
    start(reappear());
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
        prompt->HideQuestion();
    killMoonchild();
}

// Brings back the player hidden in AddObject, 1 + 1 = 2 seconds after the hand-over. The sound
// started in setupPuzzle is stopped before the object is removed.
engine::Routine Tarsel_Puzzle_Sarcophagus::reappear()
{
    co_await engine::seconds(reappearDelay);
    renderPlayer(true);
    if (Solved) {
        postSound("stop_sx_env_moonchild_sarcophagus");
        remove();
    }
}

void Tarsel_Puzzle_Statue::describe(engine::Type<Tarsel_Puzzle_Statue>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("CameraPosition", &Tarsel_Puzzle_Statue::CameraPosition);
    type.field("CameraFinalPosition", &Tarsel_Puzzle_Statue::CameraFinalPosition);
    type.field("Sword", &Tarsel_Puzzle_Statue::Sword);
    type.field("Glyph", &Tarsel_Puzzle_Statue::Glyph);
    type.field("VikingGoop", &Tarsel_Puzzle_Statue::VikingGoop);
}

void Tarsel_Puzzle_Statue::setupPuzzle()
{
    if (!Solved) {
        setActive(Sword, false);
        return;
    }
    setActive(Sword, true);
    // A glyph left at its shrine before a save is still there to take.
    presentGlyph(Glyph);
    remove();
}

void Tarsel_Puzzle_Statue::beforeStartPuzzle()
{
    // AddObject activates the sword before the solve sequence starts, so interaction during those
    // seconds, and after them, does nothing.
    if (Sword && Sword->activeSelf())
        return;
    if (!Solved && swordAtHand())
        return openInventory();
    // A seal that has gone was unlocked on an earlier visit.
    if (!VikingGoop || VikingGoop->IsUnlocked)
        start(textView());
}

engine::Routine Tarsel_Puzzle_Statue::textView()
{
    // The state has to change before the glide, because the camera refuses to move in Playing.
    // Playing comes back only after the text has had its three seconds.
    setGameState(GameState::Question);
    renderPlayer(false);
    glideCamera(CameraPosition);
    setDepthOfField(1.42f, 3.3f);
    think(texts().Game_Interactions.ForestRaiderStatue, textViewSeconds);
    co_await engine::seconds(textViewSeconds);
    renderPlayer(true);
    setGameState(GameState::Playing);
}

bool Tarsel_Puzzle_Statue::AddObject(ObjectId id)
{
    if (id != ObjectId::Sword || Solved || !checkPlayerPuzzleObject<Tarsel_Puzzle_Statue>())
        return false;
    setActive(Sword, true);
    showSolveView(CameraFinalPosition, 4.53f, 0.4f);
    start(solveSequence());
    postSound("play_sx_player_sword_insert");
    return true;
}

// Counted from the start, the glyph appears at 2 + 1 = 3 seconds and the leave comes at 3 + 3 = 6.
// The removal is asked for with 3 more, so at about 9.
engine::Routine Tarsel_Puzzle_Statue::solveSequence()
{
    solvePuzzle();
    co_await engine::seconds(2);
    // The inventory's fade has set Playing meanwhile.
    setGameState(GameState::Puzzle);
    co_await engine::seconds(1);
    presentGlyph(Glyph);
    co_await engine::seconds(3);
    Tarsel_Puzzle::beforeLeavePuzzle();
    endSolveView();
    remove(removalDelay);
}

void Tarsel_Puzzle_Darkness::describe(engine::Type<Tarsel_Puzzle_Darkness>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("Sword", &Tarsel_Puzzle_Darkness::Sword);
    type.field("Glyph", &Tarsel_Puzzle_Darkness::Glyph);
    type.field("CameraPosition", &Tarsel_Puzzle_Darkness::CameraPosition);
    type.field("CameraSolvePosition", &Tarsel_Puzzle_Darkness::CameraSolvePosition);
}

void Tarsel_Puzzle_Darkness::setupPuzzle()
{
    setActive(Sword, Solved);
    // As at the statue: a glyph left at the shrine before a save is not lost.
    if (Solved)
        presentGlyph(Glyph);
}

void Tarsel_Puzzle_Darkness::beforeStartPuzzle()
{
    if (profiles().CollectedObject(ObjectId::Sword) && swordAtHand())
        return openInventory();
    // Reached only when no sword can be handed over; one already lying in its place makes the
    // close-up of the empty place pointless.
    if (Sword && Sword->activeSelf())
        return;
    showCloseUp(CameraPosition, texts().Game_Interactions.DiningSwordPlace, 3, 1.5f, 1);
}

bool Tarsel_Puzzle_Darkness::AddObject(ObjectId id)
{
    if (id != ObjectId::Sword || Solved || !checkPlayerPuzzleObject<Tarsel_Puzzle_Darkness>())
        return false;
    setActive(Sword, true);
    start(solveSequence());
    return true;
}

// Here the routine opens the solve view itself, half a second in. The glyph appears at 0.5 + 1 =
// 1.5 seconds, the leave comes at 1.5 + 5 = 6.5, and the removal follows 3 seconds later, at about
// 9.5.
engine::Routine Tarsel_Puzzle_Darkness::solveSequence()
{
    solvePuzzle();
    co_await engine::seconds(0.5f);
    showSolveView(CameraSolvePosition, 3, 0.5f);
    co_await engine::seconds(1);
    presentGlyph(Glyph);
    co_await engine::seconds(5);
    Tarsel_Puzzle::beforeLeavePuzzle();
    endSolveView();
    remove(removalDelay);
}

}
