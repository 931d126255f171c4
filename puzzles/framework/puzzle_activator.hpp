#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::Puzzles {

class Tarsel_Puzzle;

/// The volume in front of a puzzle. While the player stands in it, can interact and faces it, the puzzle is his
/// current one and "Interact" starts it. Once the puzzle is solved the volume removes its own object.
class Tarsel_Puzzle_Activator : public engine::Component {
public:
    engine::Ref<Tarsel_Puzzle> Puzzle; ///< the puzzle offered here; need not be on this object

    static void describe(engine::Type<Tarsel_Puzzle_Activator>& type);

    /// The last result of the offer: the player could interact and faced the volume.
    bool CanStartPuzzle() const { return canStartPuzzle; }

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override { offer(other); }
    void onTriggerStay(engine::Collider& other) override { offer(other); }
    void onTriggerExit(engine::Collider& other) override;

    void lazyStart();
    void offer(engine::Collider& other);
    void withdraw();

    engine::Ref<Player::Tarsel_PlayerControl> player;
    bool canStartPuzzle = false;
};

}
