/*
 * Links four wall slots to one puzzle and rewards the full set. Setup gives the filled slots a
 * reference back to the puzzle; after that, progress comes through CheckPuzzle. A fresh solve and
 * one restored from the profile both end in unlock, which closes the slots, reports the
 * progression and offers the shrine a second later.
 */
#include "puzzles/external/painting_frame_puzzle.hpp"

#include "core/common.hpp"
#include "world/fixtures/painting_frame.hpp"
#include "world/mistic/glyph_unlocker.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float GlyphDelay = 1; ///< seconds from the unlock to the shrine
constexpr std::array<std::string_view, 4> OwnNumbers{"1", "2", "3", "4"};

}

void Tarsel_Puzzle_PaintingFrame::describe(engine::Type<Tarsel_Puzzle_PaintingFrame>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("POne", &Tarsel_Puzzle_PaintingFrame::POne);
    type.field("PTwo", &Tarsel_Puzzle_PaintingFrame::PTwo);
    type.field("PThree", &Tarsel_Puzzle_PaintingFrame::PThree);
    type.field("PFour", &Tarsel_Puzzle_PaintingFrame::PFour);
    type.field("Glyph", &Tarsel_Puzzle_PaintingFrame::Glyph);
    type.method("CheckPuzzle", &Tarsel_Puzzle_PaintingFrame::CheckPuzzle);
}

std::array<engine::Ref<Interaction::Tarsel_WallPaintingFrame>*, 4> Tarsel_Puzzle_PaintingFrame::slots()
{
    return {&POne, &PTwo, &PThree, &PFour};
}

void Tarsel_Puzzle_PaintingFrame::setupPuzzle()
{
    // The passes stay separate so that the slots know their puzzle before the first OnStart runs.
    for (auto* slot : slots()) {
        if (*slot)
            (*slot)->PuzzleInstance = *this;
    }
    for (auto* slot : slots()) {
        if (*slot)
            (*slot)->OnStart();
    }
    // A restored solve goes straight to unlock without solvePuzzle, so it is not recorded again,
    // but the shrine is offered on each load.
    if (Solved) {
        unlock();
        return;
    }
    for (auto* slot : slots()) {
        if (*slot)
            (*slot)->SetInteractive(true);
    }
}

void Tarsel_Puzzle_PaintingFrame::CheckPuzzle()
{
    const auto all = slots();
    // Position decides: index 1 is PTwo and needs "2". A missing slot or a wrong painting ends the
    // check with nothing changed.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!*all[i] || (*all[i])->IdOnTheWall != OwnNumbers[i])
            return;
    }
    solvePuzzle();
    unlock();
}

void Tarsel_Puzzle_PaintingFrame::unlock()
{
    for (auto* slot : slots()) {
        if (*slot)
            (*slot)->SetInteractive(false);
    }
    start(presentLater());
    reportProgression(Progression::PAINTINGS_PUZZLE, 1);
}

engine::Routine Tarsel_Puzzle_PaintingFrame::presentLater()
{
    co_await engine::seconds(GlyphDelay);
    presentGlyph(Glyph);
}

}
