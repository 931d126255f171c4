/*
 * Keeps the sliding puzzle as a grid of tile references in which one square, blankSqr, counts as
 * empty; the shuffle and the player's moves both swap that square with another through changePos.
 * Setup fills the grid from OptionItems in solved order, then shuffles it. A button, through
 * SelectId, or the accept key leads to UpdatePosition, which slides part of a row or column and
 * has CheckOrder compare the grid with OptionItems. A full match goes on to FinishPuzzle, which
 * gives the reward.
 */
#include "puzzles/slider/puzzle_slider.hpp"

#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect.hpp"
#include "interface/message/message.hpp"
#include "puzzles/common/close_up_camera.hpp"
#include "world/common/world_common.hpp"

#include <cmath>

namespace Tarsel::Puzzles {
namespace {

constexpr float MoveLock = 0.1f; ///< seconds before the accept key moves again
constexpr float DofDistance = 5;
constexpr float DofAperture = 12;
constexpr float PlayerShownAfterLeave = 0.2f; ///< seconds

constexpr std::array OrbHalves{ObjectId::OrbHalf1, ObjectId::OrbHalf2, ObjectId::OrbHalf3};

// Equal arguments give -1, so the caller must test that the two differ before it takes a step.
int stepTowards(int from, int to)
{
    return to > from ? 1 : -1;
}

}

// clearChanging and waitToShowPlayer are also the names passed to callLater below; keep both
// spellings the same.
void Tarsel_PuzzleSlider::describe(engine::Type<Tarsel_PuzzleSlider>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("PuzzleUI", &Tarsel_PuzzleSlider::PuzzleUI);
    type.field("CameraPosition", &Tarsel_PuzzleSlider::CameraPosition);
    type.field("CameraPositionMobile", &Tarsel_PuzzleSlider::CameraPositionMobile);
    type.field("SelectionItem", &Tarsel_PuzzleSlider::SelectionItem);
    type.field("OptionItems", &Tarsel_PuzzleSlider::OptionItems);
    type.field("SizeOfPuzzle", &Tarsel_PuzzleSlider::SizeOfPuzzle);
    type.field("RewardId", &Tarsel_PuzzleSlider::RewardId);
    type.field("Reward_UI3D", &Tarsel_PuzzleSlider::Reward_UI3D);
    type.method("SelectId", &Tarsel_PuzzleSlider::SelectId);
    type.method("FinishPuzzle", &Tarsel_PuzzleSlider::FinishPuzzle);
    type.method("waitToShowPlayer", &Tarsel_PuzzleSlider::waitToShowPlayer);
    type.method("clearChanging", &Tarsel_PuzzleSlider::clearChanging);
    type.readable("blankRow", [](const Tarsel_PuzzleSlider& slider) { return slider.blankSqr.i; });
    type.readable("blankColumn", [](const Tarsel_PuzzleSlider& slider) { return slider.blankSqr.j; });
}

engine::ui::Rect* Tarsel_PuzzleSlider::tileAt(int i, int j) const
{
    const auto* row = entryAt(Squares, i);
    const auto* tile = row ? entryAt(*row, j) : nullptr;
    return tile && *tile ? tile->get() : nullptr;
}

bool Tarsel_PuzzleSlider::inGrid(SquareIndexes square) const
{
    return square.i >= 0 && square.j >= 0 && square.i < squareSide && square.j < squareSide;
}

void Tarsel_PuzzleSlider::setupPuzzle()
{
    // The root is cut to a whole number: 9 items give a side of 3, and so do 10. Item k goes to
    // row k / side and column k % side, so item 5 lands in row 1, column 2.
    squareSide = static_cast<int>(std::sqrt(static_cast<float>(OptionItems.size())));
    Squares.assign(static_cast<std::size_t>(squareSide), std::vector<engine::Ref<engine::ui::Rect>>(squareSide));
    // Tiles beyond the largest square that they fill stay out of the grid.
    for (int k = 0; k < squareSide * squareSide; ++k)
        Squares[k / squareSide][k % squareSide] = OptionItems[static_cast<std::size_t>(k)];

    blankSqr = {squareSide - 1, squareSide - 1};
    engine::Random& dice = engine::random();
    // One side of each swap is the empty square, so blankSqr stays right throughout. changePos
    // refuses a step off the grid, and the pass simply goes on from where the empty square stands.
    for (int pass = 0; pass < shuffleTimes && squareSide > 0; ++pass) {
        const int down = dice.range(-1, 2);
        changePos(blankSqr, {blankSqr.i + down, blankSqr.j});
        const int across = dice.range(-1, 2);
        changePos(blankSqr, {blankSqr.i, blankSqr.j + across});
    }

    selected = SquareIndexes{0, 0};
    if (SelectionItem) {
        SelectionItem->object().setActive(false);
        if (engine::ui::Rect* first = tileAt(0, 0))
            SelectionItem->setAnchoredPosition(first->anchoredPosition());
    }
    setActive(PuzzleUI, false);
}

// Swaps two squares both on screen and in the grid, and lets blankSqr follow if it was one of
// them. Returns false, with nothing changed, when either square is off the grid; the slide loops
// in UpdatePosition also end on that.
bool Tarsel_PuzzleSlider::changePos(SquareIndexes from, SquareIndexes to)
{
    if (!inGrid(from) || !inGrid(to))
        return false;
    auto& a = Squares[static_cast<std::size_t>(from.i)][static_cast<std::size_t>(from.j)];
    auto& b = Squares[static_cast<std::size_t>(to.i)][static_cast<std::size_t>(to.j)];
    if (a && b) {
        const engine::Vec2 place = a->anchoredPosition();
        a->setAnchoredPosition(b->anchoredPosition());
        b->setAnchoredPosition(place);
    }
    std::swap(a, b);
    if (from == blankSqr)
        blankSqr = to;
    else if (to == blankSqr)
        blankSqr = from;
    return true;
}

void Tarsel_PuzzleSlider::onStartPuzzle()
{
    showSolveView(CameraPositionMobile, DofDistance, DofAperture);
    setActive(PuzzleUI, true);
    Tarsel_Puzzle::onStartPuzzle();
}

void Tarsel_PuzzleSlider::onUpdatePuzzle()
{
    // The accept key repeats the move for the last chosen square, which is row 0, column 0 after
    // setup. isChangingItem holds back this key only; SelectId does not test it.
    if (!Solved && !finished && selected && !isChangingItem && engine::input().pressed("UI-ACCEPT"))
        UpdatePosition();
    Tarsel_Puzzle::onUpdatePuzzle();
}

void Tarsel_PuzzleSlider::SelectId(int id)
{
    // After the solve the tiles are only shown; a square off the grid could never be reached.
    if (Solved || finished || SizeOfPuzzle <= 0)
        return;
    // With 3 tiles a row, id 5 gives row 1 and column 2. SizeOfPuzzle is set apart from
    // squareSide, so the two must agree for a button to reach its own square. The test above for a
    // positive size also keeps the remainder from dividing by zero.
    const SquareIndexes square{static_cast<int>(std::floor(static_cast<float>(id) / SizeOfPuzzle)), id % SizeOfPuzzle};
    if (id < 0 || !inGrid(square))
        return;
    selected = square;
    UpdatePosition();
}

void Tarsel_PuzzleSlider::UpdatePosition()
{
    if (!selected || !inGrid(*selected) || *selected == blankSqr)
        return;
    // The empty square walks to the target one swap at a time, and each tile it passes moves one
    // step the other way. With it at (2,2) and the target (2,0), the tile in column 1 goes to
    // column 2, then the tile in column 0 to column 1. It ends on the target, so choosing that
    // square again returns early.
    const SquareIndexes target = *selected;
    isChangingItem = true;
    if (target.i == blankSqr.i) {
        while (blankSqr.j != target.j
            && changePos(blankSqr, {blankSqr.i, blankSqr.j + stepTowards(blankSqr.j, target.j)})) {}
    } else if (target.j == blankSqr.j) {
        while (blankSqr.i != target.i
            && changePos(blankSqr, {blankSqr.i + stepTowards(blankSqr.i, target.i), blankSqr.j})) {}
    }
    CheckOrder();
    callLater("clearChanging", MoveLock);
    postSound("play_sx_ui_matchpuzzle_slide_tile");
}

void Tarsel_PuzzleSlider::clearChanging()
{
    isChangingItem = false;
}

void Tarsel_PuzzleSlider::CheckOrder()
{
    // Without tiles the loop below would find no mismatch and the puzzle would count as solved.
    if (squareSide == 0)
        return;
    for (int k = 0; k < squareSide * squareSide; ++k) {
        if (Squares[k / squareSide][k % squareSide] != OptionItems[static_cast<std::size_t>(k)])
            return;
    }
    FinishPuzzle();
}

void Tarsel_PuzzleSlider::FinishPuzzle()
{
    // Can also be called by name from outside, so the flag keeps the finish and its reward to a
    // single run.
    if (finished)
        return;
    finished = true;
    start(finishInPanel([this] {
        if (Reward_UI3D)
            giveReward();
    }));
}

void Tarsel_PuzzleSlider::giveReward()
{
    // The half being given counts as held, since it is collected only further down. With OrbHalf2
    // as the reward, the orb is complete if the profile already has OrbHalf1 and OrbHalf3;
    // otherwise the half is handed over like an ordinary object.
    const bool orbHalf = contains(OrbHalves, RewardId);
    const bool completesOrb = orbHalf && std::ranges::all_of(OrbHalves, [this](ObjectId half) {
        return half == RewardId || profiles().GetObjectCount(half) > 0;
    });
    if (!completesOrb)
        return giveObjectReward(RewardId, Reward_UI3D);
    profiles().CollectObject(RewardId, 1);
    if (const auto& view = IGUI::Tarsel_UI3DItem::Instance)
        view->RenderCompletedOrb();
    if (const auto& viewer = IGUI::Tarsel_Message::Instance) {
        // The message takes its title from the completed orb and its text from the half just
        // found.
        const System::Tarsel_Text* orb = entryAt(texts().Object_Names.Objects, ObjectId::CompletedOrb);
        const System::Tarsel_Text* half = entryAt(texts().Object_Names.Objects, RewardId);
        viewer->ShowMessage(orb ? orb->Title : "", half ? half->Text : "", nullptr, true, ObjectId::CompletedOrb);
    }
    Interaction::postOnCamera("play_sx_item_moonorb_assemble");
}

void Tarsel_PuzzleSlider::beforeLeavePuzzle()
{
    Tarsel_Puzzle::beforeLeavePuzzle();
    setActive(PuzzleUI, false);
    callLater("waitToShowPlayer", PlayerShownAfterLeave);
}

void Tarsel_PuzzleSlider::waitToShowPlayer()
{
    renderPlayer(true);
}

}
