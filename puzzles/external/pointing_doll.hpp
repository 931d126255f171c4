#pragma once

#include "puzzles/framework/puzzle.hpp"

namespace Tarsel::Interaction {
class Tarsel_ObjectInformation;
}

namespace Tarsel::Puzzles {

/// Four living dolls, shown one after another. Each doll that points the way once unlocked shows the next; the
/// fourth solves the puzzle, presents its shrine and gives a combat tip. The profile counts the dolls that pointed.
class Tarsel_Puzzle_PointingDoll : public Tarsel_Puzzle {
public:
    engine::Ref<engine::Object> FirstDoll;
    engine::Ref<engine::Object> SecondDoll;
    engine::Ref<engine::Object> ThirdDoll;
    engine::Ref<engine::Object> FourthDoll;
    engine::Ref<Interaction::Tarsel_ObjectInformation> ObjInfo; ///< a remark on the dolls, until two have pointed
    engine::Ref<Mistic::Tarsel_Glyph_Unlocker> Glyph;

    static constexpr int SolvedState = 4; ///< dolls pointed when solved
    static constexpr int LastState = 5; ///< the most that a further doll takes the count to

    static void describe(engine::Type<Tarsel_Puzzle_PointingDoll>& type);

    /// From a doll a second after it pointed: `sum` when it was unlocked just now, not when restored so.
    void ShowNextDoll(bool sum);

protected:
    void setupPuzzle() override;
    void solvePuzzle() override;

private:
    void setDolls();
    engine::Routine reward();
    int pointed() const;
};

}
