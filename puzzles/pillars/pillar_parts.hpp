#pragma once

// What the stone pillars share: the crank that travels between them and the inventory, the gears, the sliding lock on
// the main door, and a block's turn at a steady speed.

#include "engine/engine.hpp"
#include "puzzles/puzzle_id.hpp"
#include "world/object_id.hpp"

#include <array>
#include <functional>
#include <span>

namespace Tarsel::Puzzles {

inline constexpr std::array<PuzzleId, 4> PillarIds{
    PuzzleId::TellurianPillar, PuzzleId::MoonchildPillar, PuzzleId::BurningCrinsomPillar, PuzzleId::GoldenWombPillar};

bool allPillarsSolved();
bool anyPillarUnsolved();

/// The player camera to a fixed place, eased over no time or at once.
void cameraTo(const engine::Ref<engine::Object>& place, bool eased);
inline constexpr float PillarFocus = 4;
inline constexpr float PillarAperture = 4;
inline constexpr float PillarRemarkSeconds = 4;

/// The depth of field of a pillar's close view.
void pillarFocus();

/// A pillar's answer to "Interact", by where the crank is: never found, `withoutCrank`; in the inventory, the
/// inventory opens for it to be used; in the pillar, `enter`.
void interactWithPillar(const std::function<void()>& withoutCrank, const std::function<void()>& enter);

/// The crank goes back into the inventory when it was ever collected.
void returnCrank();

/// The crank and the gears beside a turning block, by so many degrees: the crank about the world vertical, each gear
/// the other way from its neighbour.
void turnGears(const engine::Ref<engine::Object>& crank, std::span<const engine::Ref<engine::Object>> gears, float dir,
    float degrees);

/// Slides the lock along its local x axis and turns its gear about the world z axis. True once the lock is within the
/// margin of the open place, or has passed it this frame; it is then placed exactly there.
bool slideLock(const engine::Ref<engine::Object>& lock, const engine::Ref<engine::Object>& open,
    const engine::Ref<engine::Object>& gear, int lockDirection, int gearDirection, float lockSpeed, float gearSpeed);

/// A block's turn by a fixed angle at a steady speed, about the world or the block's own vertical.
struct SteadyTurn {
    enum class Space { Local, World };

    Space space = Space::Local;
    float remaining = 0; ///< degrees still to go, signed
    engine::Quat target; ///< in the turn's space

    bool running() const { return remaining != 0; }
    void begin(engine::Object& block, float degrees);
    /// True on the frame that it reaches or would pass its target, where the block is then placed exactly.
    bool step(engine::Object& block, float speed);
    /// The block put at the target at once.
    void complete(engine::Object& block);
};

/// A block's y Euler angle, as the engine reports it (0 to 360), against a target in degrees; no wrap, so a target
/// outside 0 to 360 is never met.
inline bool facesAngle(float reportedY, float targetY, float margin)
{
    return std::abs(reportedY - targetY) < margin;
}

}
