/*
 * Takes two parts into a box, one at a time, and opens the box for a reward once both are in.
 * AddObject claims the box by setting BoxSt to AddingPart and hands over to addPart, which enters
 * the view, shows the part and sets BoxSt back to Idle. In between, a second part and a request to
 * leave are both refused. Which slots are filled is asked of the profile, so setupPuzzle can
 * rebuild the box from it.
 */
#include "puzzles/assembly/swan_box.hpp"

#include "core/common.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/template.hpp"
#include "puzzles/items/puzzle_steps.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Puzzles {

using Interaction::ObjectId;

void Tarsel_Puzzle_SwanBox::describe(engine::Type<Tarsel_Puzzle_SwanBox>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("BoxSt", &Tarsel_Puzzle_SwanBox::BoxSt);
    type.field("Part1Id", &Tarsel_Puzzle_SwanBox::Part1Id);
    type.field("Part2Id", &Tarsel_Puzzle_SwanBox::Part2Id);
    type.field("Part1", &Tarsel_Puzzle_SwanBox::Part1);
    type.field("Part2", &Tarsel_Puzzle_SwanBox::Part2);
    type.field("CameraPosition", &Tarsel_Puzzle_SwanBox::CameraPosition);
    type.field("RewardId", &Tarsel_Puzzle_SwanBox::RewardId);
    type.field("Reward_UI3D", &Tarsel_Puzzle_SwanBox::Reward_UI3D);
    type.field("BoxAnimator", &Tarsel_Puzzle_SwanBox::BoxAnimator);
}

// True as soon as the item has been collected and has left the inventory, which during addPart is
// before its model is shown.
bool Tarsel_Puzzle_SwanBox::attached(ObjectId id) const
{
    return profiles().CollectedObject(id) && !profiles().IsObjectAtInventory(id);
}

void Tarsel_Puzzle_SwanBox::setupPuzzle()
{
    setActive(Part1, attached(Part1Id));
    setActive(Part2, attached(Part2Id));
    if (!Solved)
        return;
    if (BoxAnimator)
        BoxAnimator->setTrigger("Open");
    remove(1);
}

void Tarsel_Puzzle_SwanBox::beforeStartPuzzle()
{
    // While addPart enters the view, BoxSt is not Idle, so a second part still carried does not
    // bring the inventory up again.
    if (BoxSt == BoxStatus::Idle && profiles().HasAtLeastOneSwanPartAtInventory())
        return openInventory();
    if (attached(Part1Id) || attached(Part2Id))
        return Tarsel_Puzzle::beforeStartPuzzle();
    // Nothing to put in yet: a look at the empty slots.
    think(texts().Game_Interactions.BasementSwanbox, 4);
    setGameState(GameState::Question);
    glideCamera(CameraPosition);
    setDepthOfField(1, 2);
    renderPlayer(false);
    showBackButton();
    ponderOnce();
}

void Tarsel_Puzzle_SwanBox::onStartPuzzle()
{
    setGameState(GameState::Puzzle);
    renderPlayer(false);
    jumpCamera(CameraPosition);
    setDepthOfField(1, 2);
    Tarsel_Puzzle::onStartPuzzle();
}

void Tarsel_Puzzle_SwanBox::beforeLeavePuzzle()
{
    if (BoxSt == BoxStatus::AddingPart)
        return;
    Tarsel_Puzzle::beforeLeavePuzzle();
    showPlayerLater(reappearDelay);
}

bool Tarsel_Puzzle_SwanBox::AddObject(ObjectId id)
{
    if (Solved || BoxSt != BoxStatus::Idle || !checkPlayerPuzzleObject<Tarsel_Puzzle_SwanBox>()
        || (id != Part1Id && id != Part2Id))
        return false;
    // Set before the routine's first wait, so another part offered during it fails the Idle test.
    BoxSt = BoxStatus::AddingPart;
    start(addPart(id));
    return true;
}

engine::Routine Tarsel_Puzzle_SwanBox::addPart(ObjectId id)
{
    co_await engine::seconds(enterDelay);
    // The part just given counts as attached now, so the box opens its view.
    StartPuzzle();
    co_await engine::seconds(placeDelay);
    const engine::Ref<engine::Object>& part = id == Part1Id ? Part1 : Part2;
    setActive(part, true);
    engine::audio().post("play_sx_ui_puzzle_swanbox_item_place", part);
    if (attached(Part1Id) && attached(Part2Id))
        start(openBox());
    // beforeLeavePuzzle refuses while BoxSt is AddingPart, so Idle has to come first. After the
    // second part, the leave at 2 seconds comes about half a second before openBox solves at 2.5,
    // so Solved is still false at the test below.
    BoxSt = BoxStatus::Idle;
    co_await engine::seconds(leaveDelay);
    if (!Solved)
        beforeLeavePuzzle();
}

engine::Routine Tarsel_Puzzle_SwanBox::openBox()
{
    postSound("play_sx_env_puzzle_swanbox_unlock");
    postSound("play_mx_generic_sti_solve_puzzle");
    if (BoxAnimator)
        BoxAnimator->setTrigger("Open");
    co_await engine::seconds(solveDelay);
    solvePuzzle();
    remove(1);
    giveObjectReward(RewardId, Reward_UI3D);
}

}
