#pragma once

#include "engine/ui/rect.hpp"

#include "puzzles/pillars/pillar_variant.hpp"

namespace Tarsel::Puzzles {

/// A block of the Tellurian's pillar, whose targets are local angles.
struct PillarBlocksT {
    engine::Ref<engine::Object> BlockGo;
    engine::Vec3 FinalLocalRotation; ///< Euler degrees, local; only y is tested

    static void describe(engine::Type<PillarBlocksT>& type);
};

/// The Tellurian's pillar: the vertical axis picks a block with a marker beside it, the sideways axis turns it by
/// 45 degrees at a steady speed about its own vertical; once all face their targets the lock slides whatever is
/// turned after, and three seconds after it arrives the pillar is solved and asks the sword door to open. It shows no
/// back button: cancel leaves.
class Tarsel_Puzzle_PillarTellurium : public PillarVariant {
public:
    std::vector<PillarBlocksT> Blocks;
    int mainDoorLockDirection = 0; ///< +1 or -1 along the lock's local x
    int mainDoorGearDirection = 0; ///< +1 or -1 about the world z
    engine::Ref<engine::Object> PuzzleUI;
    engine::Ref<engine::ui::Rect> UIItem;
    std::vector<float> ItemHeight; ///< of the marker, per block

    Tarsel_Puzzle_PillarTellurium();
    static void describe(engine::Type<Tarsel_Puzzle_PillarTellurium>& type);

protected:
    void setupPuzzle() override;
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;

    int blockCount() const override { return static_cast<int>(Blocks.size()); }
    engine::Object* block(int index) const override;
    SteadyTurn::Space turnSpace() const override { return SteadyTurn::Space::Local; }
    void takeCrank() override;
    void withoutCrank() override { closeLook(); }
    void removeControls() override;

private:
    bool allBlocksFaceTargets() const;
    void readInput();
    void placeMarker();
    void slideLock();
    void changeBarEnd();
    void startAfterCrank();
    engine::Routine finishPuzzle();

    bool isOpen = false;
    bool finished = false;
    bool isChangingBar = false;
};

}
