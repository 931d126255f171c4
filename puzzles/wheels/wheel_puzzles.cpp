/*
 * Runs the puzzles in which a row of wheels spells a word. Tarsel_WheelPuzzle holds the shared
 * course: it claims and resets the wheels, picks one with _itemIndex from the stick or a click,
 * and turns it; the wheel then calls back into ValidateAnswer, which solves the puzzle when the
 * word is among Answers. Two timed flags, isChangingItem and isChangingOption, space out what the
 * axes do. The roulette and the stash each add how they claim a wheel and what they give as a
 * reward.
 */
#include "puzzles/wheels/wheel_puzzles.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "engine/content/template.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/message/message.hpp"
#include "puzzles/common/close_up_camera.hpp"
#include "puzzles/wheels/roulette_item.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Puzzles {
namespace {

// Axis values from -0.21 to 0.21 count as rest.
constexpr float AxisThreshold = 0.21f;
constexpr float ItemChangeLock = 0.1f; ///< seconds between two wheel changes
constexpr float TurnLockJoystick = 0.15f; ///< seconds between two turns with a gamepad
constexpr float TurnLock = 0.22f; ///< seconds between two turns with anything else
constexpr float CloseUpDofDistance = 1;
constexpr float CloseUpDofAperture = 2;
constexpr float JewelboxRemarkSeconds = 4;
constexpr float PlayerShownAfterLeave = 0.2f; ///< seconds
const std::string AllTipKey = "AllTip";

}

// clearChange and clearItemChange are also the names passed to callLater below; a new spelling is
// needed in both places.
void Tarsel_WheelPuzzle::describe(engine::Type<Tarsel_WheelPuzzle>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("PuzzleUI", &Tarsel_WheelPuzzle::PuzzleUI);
    type.field("CameraPosition", &Tarsel_WheelPuzzle::CameraPosition);
    type.field("CameraPositionMobile", &Tarsel_WheelPuzzle::CameraPositionMobile);
    type.field("Answers", &Tarsel_WheelPuzzle::Answers);
    type.field("Items", &Tarsel_WheelPuzzle::Items);
    type.field("Options", &Tarsel_WheelPuzzle::Options);
    type.field("ActiveItemColor", &Tarsel_WheelPuzzle::ActiveItemColor);
    type.field("InactiveItemColor", &Tarsel_WheelPuzzle::InactiveItemColor);
    type.method("OnArrowUpClicked", &Tarsel_WheelPuzzle::OnArrowUpClicked);
    type.method("OnArrowDownClicked", &Tarsel_WheelPuzzle::OnArrowDownClicked);
    type.method("clearChange", &Tarsel_WheelPuzzle::clearChange);
    type.method("clearItemChange", &Tarsel_WheelPuzzle::clearItemChange);
    type.readable("_itemIndex", &Tarsel_WheelPuzzle::_itemIndex);
}

// Gives null both for an index that has no entry and for an empty entry. moveWheel depends on this
// to stop at the ends of the row.
Tarsel_PuzzleRouletteItem* Tarsel_WheelPuzzle::wheelAt(int index) const
{
    const auto* wheel = entryAt(Items, index);
    return wheel && *wheel ? wheel->get() : nullptr;
}

Tarsel_PuzzleRouletteItem* Tarsel_WheelPuzzle::currentWheel() const
{
    return wheelAt(_itemIndex);
}

void Tarsel_WheelPuzzle::setupPuzzle()
{
    // A puzzle already solved at setup loses its panel and this component, and its wheels are
    // never claimed.
    if (Solved) {
        destroy(PuzzleUI);
        remove();
        return;
    }
    for (const engine::Ref<Tarsel_PuzzleRouletteItem>& wheel : Items) {
        if (!wheel)
            continue;
        // The claim comes first because SetupItem finds its options through the owner; without
        // one, the wheel would show an empty option.
        claimWheel(*wheel);
        wheel->SetupItem();
    }
    setActive(PuzzleUI, false);
}

void Tarsel_WheelPuzzle::beforeStartPuzzle()
{
    // The chosen wheel goes back to the first along with the options, so the stick starts from the
    // left end of Items at each entry.
    _itemIndex = 0;
    for (const engine::Ref<Tarsel_PuzzleRouletteItem>& wheel : Items) {
        if (!wheel)
            continue;
        wheel->ResetOption();
        wheel->SelectIt(ActiveItemColor);
    }
    Tarsel_Puzzle::beforeStartPuzzle();
}

void Tarsel_WheelPuzzle::onStartPuzzle()
{
    setPuzzleState();
    renderPlayer(false);
    cameraJumpTo(closeUpPlace(), CloseUpDofDistance, CloseUpDofAperture);
    setActive(PuzzleUI, true);
    onCloseUp();
    Tarsel_Puzzle::onStartPuzzle();
}

void Tarsel_WheelPuzzle::onUpdatePuzzle()
{
    if (!Solved) {
        const engine::Input& input = engine::input();
        if (!isChangingItem) {
            const float horizontal = input.axis("UI-HORIZONTAL");
            if (horizontal > AxisThreshold)
                moveWheel(1);
            else if (horizontal < -AxisThreshold)
                moveWheel(-1);
        }
        // moveWheel has just set isChangingItem if the stick went sideways, so a diagonal push,
        // say 0.5 on both axes, changes the wheel but does not turn the new one in the same frame.
        // A held stick acts again once the flag is cleared.
        if (!isChangingItem && !isChangingOption) {
            const float vertical = input.axis("UI-VERTICAL");
            Tarsel_PuzzleRouletteItem* wheel = currentWheel();
            if (wheel && vertical > AxisThreshold)
                turnWheel(*wheel, true);
            else if (wheel && vertical < -AxisThreshold)
                turnWheel(*wheel, false);
        }
    }
    Tarsel_Puzzle::onUpdatePuzzle();
}

void Tarsel_WheelPuzzle::moveWheel(int step)
{
    // Lock and sound come before the look-up, so a push past the end is spaced out like any other.
    // With four wheels and _itemIndex at 3, a step of 1 asks for wheel 4, gets null and leaves the
    // choice as it is.
    isChangingItem = true;
    postSound("play_sx_ui_shadowpuzzle_select");
    callLater("clearItemChange", ItemChangeLock);
    Tarsel_PuzzleRouletteItem* next = wheelAt(_itemIndex + step);
    if (!next)
        return;
    if (Tarsel_PuzzleRouletteItem* wheel = currentWheel())
        wheel->UnSelectIt(InactiveItemColor);
    _itemIndex += step;
    next->SelectIt(ActiveItemColor);
}

void Tarsel_WheelPuzzle::turnWheel(Tarsel_PuzzleRouletteItem& wheel, bool up)
{
    // Only onUpdatePuzzle tests this flag, so it slows the axes while clicks on the arrows turn
    // the wheel at once. Without a system manager the longer lock applies.
    isChangingOption = true;
    if (up)
        wheel.PressUp();
    else
        wheel.PressDown();
    const auto* system = System::Tarsel_SystemManager::Instance.get();
    const bool joystick = system && system->GetInputState() == System::Tarsel_SystemManager::InputState::Joystick;
    callLater("clearChange", joystick ? TurnLockJoystick : TurnLock);
}

void Tarsel_WheelPuzzle::clearChange()
{
    isChangingOption = false;
}

void Tarsel_WheelPuzzle::clearItemChange()
{
    isChangingItem = false;
}

// The callers have already found a wheel at itemIndex, so the stored index is a valid one. The old
// wheel must be unmarked before _itemIndex changes, because currentWheel() reads it. A click on
// the wheel already chosen unmarks it at most for a moment, as it is selected again below.
void Tarsel_WheelPuzzle::selectByPointer(int itemIndex)
{
    isChangingItem = true;
    if (Tarsel_PuzzleRouletteItem* wheel = currentWheel(); wheel && pointerLeavesPlain())
        wheel->UnSelectIt(InactiveItemColor);
    _itemIndex = itemIndex;
    if (Tarsel_PuzzleRouletteItem* wheel = currentWheel())
        wheel->SelectIt(ActiveItemColor);
    postSound("play_sx_ui_shadowpuzzle_select");
    callLater("clearItemChange", ItemChangeLock);
}

void Tarsel_WheelPuzzle::OnArrowUpClicked(int itemIndex)
{
    // Looked up first, so a button number without a wheel changes neither the choice nor the lock.
    Tarsel_PuzzleRouletteItem* wheel = wheelAt(itemIndex);
    if (!wheel)
        return;
    selectByPointer(itemIndex);
    turnWheel(*wheel, true);
}

void Tarsel_WheelPuzzle::OnArrowDownClicked(int itemIndex)
{
    Tarsel_PuzzleRouletteItem* wheel = wheelAt(itemIndex);
    if (!wheel)
        return;
    selectByPointer(itemIndex);
    turnWheel(*wheel, false);
}

void Tarsel_WheelPuzzle::ValidateAnswer()
{
    // A match while the entry resets the wheels one by one would otherwise finish once a wheel.
    if (Items.empty() || Solved)
        return;
    // Joins the options in the order of Items, and the whole word must equal an answer: wheels at
    // "A", "B" and "C" make "ABC". An empty entry in Items adds nothing to the word.
    std::string word;
    for (const engine::Ref<Tarsel_PuzzleRouletteItem>& wheel : Items) {
        if (wheel)
            word += wheel->SelectedOption;
    }
    if (!contains(Answers, word))
        return;
    // Set before the finish starts: from here the wheels refuse to turn and another call returns
    // above, so the reward is started once.
    Solved = true;
    start(finishInPanel([this] { giveReward(); }));
}

// The panel goes at once, while the player appears a moment later.
void Tarsel_WheelPuzzle::beforeLeavePuzzle()
{
    Tarsel_Puzzle::beforeLeavePuzzle();
    setActive(PuzzleUI, false);
    showPlayerLater(PlayerShownAfterLeave);
}

void Tarsel_Puzzle_Roulette::describe(engine::Type<Tarsel_Puzzle_Roulette>& type)
{
    type.base<Tarsel_WheelPuzzle>();
    type.field("RewardId", &Tarsel_Puzzle_Roulette::RewardId);
    type.field("Reward_UI3D", &Tarsel_Puzzle_Roulette::Reward_UI3D);
    type.method("UI_ChangeOptionUP", &Tarsel_Puzzle_Roulette::UI_ChangeOptionUP);
    type.method("UI_ChangeOptionDown", &Tarsel_Puzzle_Roulette::UI_ChangeOptionDown);
}

// Lets the wheel find this puzzle's options and test its word. The wheel looks at Sphynx before
// Roulette, so this link decides only where no stash is set.
void Tarsel_Puzzle_Roulette::claimWheel(Tarsel_PuzzleRouletteItem& wheel)
{
    wheel.Roulette = this;
}

// The mobile place wins when it is set; the other is the fallback.
engine::Ref<engine::Object> Tarsel_Puzzle_Roulette::closeUpPlace() const
{
    return CameraPositionMobile ? CameraPositionMobile : CameraPosition;
}

void Tarsel_Puzzle_Roulette::onCloseUp()
{
    // Other roulettes open without a remark.
    if (Id == PuzzleId::JewelryBox)
        Interaction::remark(texts().Game_Interactions.PuzzleJewelbox, JewelboxRemarkSeconds);
}

// Turns the wheel without choosing it: _itemIndex stays, so the stick goes on with the wheel it
// had. OnArrowUpClicked, by contrast, moves the choice to the clicked wheel first.
void Tarsel_Puzzle_Roulette::UI_ChangeOptionUP(int aIndex)
{
    if (Tarsel_PuzzleRouletteItem* wheel = wheelAt(aIndex))
        turnWheel(*wheel, true);
}

void Tarsel_Puzzle_Roulette::UI_ChangeOptionDown(int aIndex)
{
    if (Tarsel_PuzzleRouletteItem* wheel = wheelAt(aIndex))
        turnWheel(*wheel, false);
}

void Tarsel_Puzzle_Roulette::giveReward()
{
    giveObjectReward(RewardId, Reward_UI3D);
}

void Tarsel_Puzzle_SphynxStaches::describe(engine::Type<Tarsel_Puzzle_SphynxStaches>& type)
{
    type.base<Tarsel_WheelPuzzle>();
    type.field("PageId", &Tarsel_Puzzle_SphynxStaches::PageId);
    type.field("Image", &Tarsel_Puzzle_SphynxStaches::Image);
}

// This link takes precedence in the wheel over a temple or a roulette.
void Tarsel_Puzzle_SphynxStaches::claimWheel(Tarsel_PuzzleRouletteItem& wheel)
{
    wheel.Sphynx = this;
}

// The reward is a page to read, not an object. Without a message viewer the page is left out, but
// the pickup sound and the tip still follow.
void Tarsel_Puzzle_SphynxStaches::giveReward()
{
    if (const auto& viewer = IGUI::Tarsel_Message::Instance)
        viewer->ShowPageContent(PageId, Image, std::nullopt, std::nullopt);
    Interaction::postOnCamera("play_sx_int_item_generic_pickup");
    showTipOnce(AllTipKey, texts().Game_Tips.AllTip);
}

}
