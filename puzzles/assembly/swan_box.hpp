#pragma once

#include "puzzles/framework/puzzle.hpp"

namespace engine {
class Animator;
class Template;
}

namespace Tarsel::Puzzles {

/// The swan box in the basement, with a slot for each of the two swan-amulet parts. With both in, it opens and gives
/// what lies inside.
class Tarsel_Puzzle_SwanBox : public Tarsel_Puzzle {
public:
    enum class BoxStatus { Idle, AddingPart, UnlockingBox };

    BoxStatus BoxSt = BoxStatus::Idle; ///< AddingPart from a part taken until it shows
    Interaction::ObjectId Part1Id = Interaction::ObjectId::SwanAmuletPart1;
    Interaction::ObjectId Part2Id = Interaction::ObjectId::SwanAmuletPart2;
    engine::Ref<engine::Object> Part1; ///< the parts as they sit in the box
    engine::Ref<engine::Object> Part2;
    engine::Ref<engine::Object> CameraPosition;
    Interaction::ObjectId RewardId = Interaction::ObjectId::SwanHeart;
    engine::Ref<engine::Template> Reward_UI3D;
    engine::Ref<engine::Animator> BoxAnimator; ///< trigger "Open"

    static constexpr float enterDelay = 0.27f; ///< seconds: longer than the inventory's fade
    static constexpr float placeDelay = 0.8f; ///< seconds from the entry to the part in its slot
    static constexpr float leaveDelay = 2; ///< seconds that the placed part is looked at
    static constexpr float solveDelay = 2.5f; ///< seconds from the opening to the solve
    static constexpr float reappearDelay = 0.2f;

    static void describe(engine::Type<Tarsel_Puzzle_SwanBox>& type);

    bool AddObject(Interaction::ObjectId id) override;

protected:
    void beforeStartPuzzle() override;
    void onStartPuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    bool attached(Interaction::ObjectId id) const;
    engine::Routine addPart(Interaction::ObjectId id);
    engine::Routine openBox();
};

}
