#pragma once

#include "puzzles/pillars/pillar_variant.hpp"

namespace Tarsel::Puzzles {

/// A block of a pillar whose targets are world angles.
struct PillarBlocksC {
    engine::Ref<engine::Object> BlockGo;
    engine::Vec3 FinalRotation; ///< Euler degrees, world; only y is tested

    static void describe(engine::Type<PillarBlocksC>& type);
};

struct PillarBlocksG {
    engine::Ref<engine::Object> BlockGo;
    engine::Vec3 FinalRotation; ///< Euler degrees, world; only y is tested

    static void describe(engine::Type<PillarBlocksG>& type);
};

/// The same record again; no pillar holds it.
struct PillarBlocksM {
    engine::Ref<engine::Object> BlockGo;
    engine::Vec3 FinalRotation;

    static void describe(engine::Type<PillarBlocksM>& type);
};

/// The pillars that turn by 20 degrees: "UI-ACCEPT" steps through the blocks round and round, the shoulder buttons or
/// the sideways axis turn the selected one at a steady speed about the world vertical, and while every block faces
/// its target the lock slides; it finishes a few seconds after the lock arrives. These never tell the sword door.
template <class Block>
class PillarTwentyDegrees : public PillarVariant {
public:
    /// What tells the three apart.
    struct Design {
        bool easeCamera; ///< at the start, or jump
        int lockDirection;
        int lockGearDirection;
        float finishDelay; ///< seconds after the lock arrives
    };

    std::vector<Block> Blocks;

    static void describe(engine::Type<PillarTwentyDegrees>& type);

protected:
    explicit PillarTwentyDegrees(Design design)
        : design_(design)
    {
    }

    void setupPuzzle() override;
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;

    int blockCount() const override { return static_cast<int>(Blocks.size()); }
    engine::Object* block(int index) const override;
    SteadyTurn::Space turnSpace() const override { return SteadyTurn::Space::World; }
    /// No start and no sound: the player interacts again to begin.
    void takeCrank() override {}

private:
    bool allBlocksFaceTargets() const;
    void readInput();
    void selectNext();
    void slideLock();
    engine::Routine finishPuzzle();

    Design design_;
    bool matching = false; ///< the blocks matched at the last test
    bool finishing = false; ///< the finish is under way
    std::uint64_t selectedInFrame = 0; ///< one press selects once, whoever sees it first
};

class Tarsel_Puzzle_PillarCrimson : public PillarTwentyDegrees<PillarBlocksC> {
public:
    Tarsel_Puzzle_PillarCrimson();
};

class Tarsel_Puzzle_PillarGoldenWoomb : public PillarTwentyDegrees<PillarBlocksG> {
public:
    Tarsel_Puzzle_PillarGoldenWoomb();
};

class Tarsel_Puzzle_PillarMoonChild : public PillarTwentyDegrees<PillarBlocksG> {
public:
    Tarsel_Puzzle_PillarMoonChild();
};

}
