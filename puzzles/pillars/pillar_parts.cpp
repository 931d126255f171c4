/*
 * Holds the stone pillars' shared steps: crank, gears, camera, the door's lock and a block's timed
 * turn. Crank and solved state come from the profile, so the answers do not depend on which pillar
 * asks. Lock and block both move by the frame's time and are snapped to an exact place on arrival.
 * A turn goes through begin, then step once a frame until it returns true; complete can cut it
 * short.
 */
#include "puzzles/pillars/pillar_parts.hpp"

#include "core/common.hpp"
#include "interface/inventory/inventory.hpp"
#include "player/camera/player_camera.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float LockArrivalMargin = 0.1f; ///< units of world x
constexpr float TurnArrivalDegrees = 1;

}

void cameraTo(const engine::Ref<engine::Object>& place, bool eased)
{
    const auto& camera = Player::Tarsel_PlayerCamera::Instance;
    if (!camera || !place)
        return;
    if (eased)
        camera->GoToPosition(place, 0);
    else
        camera->GoToPosition(place);
}

void pillarFocus()
{
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance)
        camera->SetDOFSettings(PillarFocus, PillarAperture);
}

bool allPillarsSolved()
{
    return std::ranges::all_of(PillarIds, [](PuzzleId id) { return profiles().IsPuzzleSolved(id); });
}

bool anyPillarUnsolved()
{
    return !allPillarsSolved();
}

void interactWithPillar(const std::function<void()>& withoutCrank, const std::function<void()>& enter)
{
    // This test must come first: a crank never found is not in the inventory either, and the next
    // test would take it to be in the pillar.
    if (!profiles().CollectedObject(ObjectId::Crank))
        return withoutCrank();
    if (!profiles().IsObjectAtInventory(ObjectId::Crank))
        return enter();
    if (const auto& inventory = IGUI::Tarsel_Inventory::Instance)
        inventory->ShowInventory();
}

void returnCrank()
{
    if (profiles().CollectedObject(ObjectId::Crank))
        profiles().SetObjectInventory(ObjectId::Crank, true);
}

void turnGears(const engine::Ref<engine::Object>& crank, std::span<const engine::Ref<engine::Object>> gears, float dir,
    float degrees)
{
    const auto turn = [](const engine::Ref<engine::Object>& part, float by) {
        if (part)
            part->setRotation(engine::fromEuler(0, by, 0) * part->rotation());
    };
    // With dir -1 and 5 degrees, the crank and first gear turn by -5, the second gear by +5. A
    // missing gear still flips the sign, so those after it keep their direction.
    turn(crank, dir * degrees);
    float sign = 1;
    for (const engine::Ref<engine::Object>& gear : gears) {
        turn(gear, dir * sign * degrees);
        sign = -sign;
    }
}

bool slideLock(const engine::Ref<engine::Object>& lock, const engine::Ref<engine::Object>& open,
    const engine::Ref<engine::Object>& gear, int lockDirection, int gearDirection, float lockSpeed, float gearSpeed)
{
    if (!lock || !open)
        return false;
    // Arrival is judged on world x but the step is along local x, so lockDirection must bring the
    // lock nearer in world x.
    const float goal = open->position().x;
    const float before = goal - lock->position().x;
    if (std::abs(before) < LockArrivalMargin) {
        lock->setPosition(open->position());
        return true;
    }
    const float dt = engine::deltaTime();
    lock->setLocalPosition(
        lock->localPosition() + static_cast<float>(lockDirection) * engine::Vec3(1, 0, 0) * lockSpeed * dt);
    if (gear)
        gear->setRotation(
            engine::fromEuler(0, 0, static_cast<float>(gearDirection) * gearSpeed * dt) * gear->rotation());
    // From 4.8 towards 5, a step of 0.5 lands at 5.3: the gap goes from 0.2 to -0.3, and the
    // changed sign ends the slide.
    const float after = goal - lock->position().x;
    // A long frame may carry it past the open place: passing counts as arriving.
    if (std::abs(after) >= LockArrivalMargin && (after > 0) == (before > 0))
        return false;
    lock->setPosition(open->position());
    return true;
}

void SteadyTurn::begin(engine::Object& block, float degrees)
{
    remaining = degrees;
    // Fixed from the starting pose, so rounding in the frame steps does not build up over many
    // turns.
    const engine::Quat by = engine::fromEuler(0, degrees, 0);
    target = space == Space::World ? by * block.rotation() : by * block.localRotation();
}

bool SteadyTurn::step(engine::Object& block, float speed)
{
    if (!running())
        return false;
    // At speed 60 and 0.1 seconds a frame, 20 degrees shrink to 14, 8 and 2, and the fourth step
    // completes. At least a degree is left after each partial step, so running() stays true until
    // complete.
    const float most = std::abs(speed) * engine::deltaTime();
    // Within a degree of the target after this frame's share, or past it: there.
    if (std::abs(remaining) < most + TurnArrivalDegrees) {
        complete(block);
        return true;
    }
    const float by = remaining > 0 ? most : -most;
    remaining -= by;
    const engine::Quat turn = engine::fromEuler(0, by, 0);
    if (space == Space::World)
        block.setRotation(turn * block.rotation());
    else
        block.setLocalRotation(turn * block.localRotation());
    return false;
}

void SteadyTurn::complete(engine::Object& block)
{
    if (space == Space::World)
        block.setRotation(target);
    else
        block.setLocalRotation(target);
    remaining = 0;
}

}
