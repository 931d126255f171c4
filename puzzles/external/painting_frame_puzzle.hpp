#pragma once

#include "puzzles/framework/puzzle.hpp"

namespace Tarsel::Interaction {
class Tarsel_WallPaintingFrame;
}

namespace Tarsel::Puzzles {

/// The four flower paintings on the wall. The player never enters it: the slots hang the paintings and ask it to
/// check itself, and it is solved when each slot holds the painting of its own number.
class Tarsel_Puzzle_PaintingFrame : public Tarsel_Puzzle {
public:
    engine::Ref<Interaction::Tarsel_WallPaintingFrame> POne;
    engine::Ref<Interaction::Tarsel_WallPaintingFrame> PTwo;
    engine::Ref<Interaction::Tarsel_WallPaintingFrame> PThree;
    engine::Ref<Interaction::Tarsel_WallPaintingFrame> PFour;
    engine::Ref<Mistic::Tarsel_Glyph_Unlocker> Glyph;

    static void describe(engine::Type<Tarsel_Puzzle_PaintingFrame>& type);

    /// Called by a slot right after a painting is hung in it.
    void CheckPuzzle();

protected:
    void setupPuzzle() override;

private:
    void unlock();
    engine::Routine presentLater();
    std::array<engine::Ref<Interaction::Tarsel_WallPaintingFrame>*, 4> slots();
};

}
