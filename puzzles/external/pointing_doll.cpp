/*
 * Derives the whole look of the puzzle from one number, the profile's count of dolls that have
 * pointed. ShowNextDoll raises the count, then either refreshes the visible dolls or, at the
 * solving count, records the solve and starts the delayed reward. Setup uses the same refresh, so
 * a loaded scene matches the one that was left.
 */
#include "puzzles/external/pointing_doll.hpp"

#include "core/common.hpp"
#include "world/information/object_information.hpp"
#include "world/mistic/glyph_unlocker.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float RestoredRemoval = 1; ///< seconds after the set-up of a solved puzzle
constexpr float GlyphDelay = 0.9f;
constexpr float SolvedRemoval = 0.2f; ///< seconds after the reward

}

void Tarsel_Puzzle_PointingDoll::describe(engine::Type<Tarsel_Puzzle_PointingDoll>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("FirstDoll", &Tarsel_Puzzle_PointingDoll::FirstDoll);
    type.field("SecondDoll", &Tarsel_Puzzle_PointingDoll::SecondDoll);
    type.field("ThirdDoll", &Tarsel_Puzzle_PointingDoll::ThirdDoll);
    type.field("FourthDoll", &Tarsel_Puzzle_PointingDoll::FourthDoll);
    type.field("ObjInfo", &Tarsel_Puzzle_PointingDoll::ObjInfo);
    type.field("Glyph", &Tarsel_Puzzle_PointingDoll::Glyph);
    type.method("ShowNextDoll", &Tarsel_Puzzle_PointingDoll::ShowNextDoll);
}

// Without a live profile the count reads as 0: only the first doll shows and the remark stays.
int Tarsel_Puzzle_PointingDoll::pointed() const
{
    const System::Tarsel_Profile* profile = liveProfile();
    return profile ? profile->PointingDollState : 0;
}

void Tarsel_Puzzle_PointingDoll::setDolls()
{
    const int s = pointed();
    // Clearing the reference keeps a later refresh from removing the remark a second time.
    if (s > 1 && ObjInfo) {
        ObjInfo->remove();
        ObjInfo = nullptr;
    }
    // The first doll always shows; each doll that has pointed shows the next.
    const std::array dolls{&FirstDoll, &SecondDoll, &ThirdDoll, &FourthDoll};
    // With a count of 2, indices 0 to 2 show and the fourth doll stays hidden. A negative count is
    // treated as 0.
    for (std::size_t i = 0; i < dolls.size(); ++i)
        setActive(*dolls[i], static_cast<int>(i) <= std::max(s, 0));
}

void Tarsel_Puzzle_PointingDoll::setupPuzzle()
{
    setDolls();
    if (Solved)
        remove(RestoredRemoval);
}

void Tarsel_Puzzle_PointingDoll::ShowNextDoll(bool sum)
{
    if (pointed() >= LastState)
        return;
    if (System::Tarsel_Profile* profile = liveProfile(); sum && profile)
        profile->PointingDollState = saturatedSum(profile->PointingDollState, 1);
    // The solving branch needs no refresh, because a count of 3 already shows all four dolls.
    if (pointed() == SolvedState)
        solvePuzzle();
    else
        setDolls();
}

void Tarsel_Puzzle_PointingDoll::solvePuzzle()
{
    Tarsel_Puzzle::solvePuzzle();
    start(reward());
}

engine::Routine Tarsel_Puzzle_PointingDoll::reward()
{
    co_await engine::seconds(GlyphDelay);
    presentGlyph(Glyph);
    showTipOnce("CombatTip1", texts().Game_Tips.CombatTip);
    // Scheduled after the reward, so the removal falls 0.9 + 0.2 = 1.1 s after the solve.
    remove(SolvedRemoval);
}

}
