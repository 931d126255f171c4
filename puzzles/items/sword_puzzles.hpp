#pragma once

#include "puzzles/framework/puzzle.hpp"

namespace Tarsel::Mistic {
class Tarsel_Glyph_Unlocker;
class Tarsel_MisticSmoke;
}

namespace Tarsel::Puzzles {

/// The moonchild's sarcophagus in the temple. A sword driven into it kills the moonchild for good.
class Tarsel_Puzzle_Sarcophagus : public Tarsel_Puzzle {
public:
    engine::Ref<engine::Object> Sword; ///< the sword standing in the lid
    engine::Ref<engine::Object> CameraPos; ///< close-up of the lid

    static constexpr float insertDelay = 1; ///< seconds from the hand-over to the sword in the lid
    static constexpr float reappearDelay = 1; ///< seconds after the leave

    static void describe(engine::Type<Tarsel_Puzzle_Sarcophagus>& type);

    bool AddObject(Interaction::ObjectId id) override;

protected:
    void beforeStartPuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    engine::Routine insertSword();
    engine::Routine reappear();

    bool inserting = false; ///< a sword is on its way in: a second one is refused
};

/// The raider's statue in the forest, behind a smoke seal. Its sword put back presents a glyph shrine.
class Tarsel_Puzzle_Statue : public Tarsel_Puzzle {
public:
    engine::Ref<engine::Object> CameraPosition; ///< the view of the statue's inscription
    engine::Ref<engine::Object> CameraFinalPosition; ///< the view of the solve
    engine::Ref<engine::Object> Sword;
    engine::Ref<Mistic::Tarsel_Glyph_Unlocker> Glyph;
    engine::Ref<Mistic::Tarsel_MisticSmoke> VikingGoop; ///< the smoke seal in front of it

    static constexpr float textViewSeconds = 3;
    static constexpr float removalDelay = 3; ///< seconds after the leave

    static void describe(engine::Type<Tarsel_Puzzle_Statue>& type);

    bool AddObject(Interaction::ObjectId id) override;

protected:
    void beforeStartPuzzle() override;
    void setupPuzzle() override;

private:
    engine::Routine textView();
    engine::Routine solveSequence();
};

/// The sword's place in the dining room. The sword laid on it presents the shrine of Darkness.
class Tarsel_Puzzle_Darkness : public Tarsel_Puzzle {
public:
    engine::Ref<engine::Object> Sword;
    engine::Ref<Mistic::Tarsel_Glyph_Unlocker> Glyph;
    engine::Ref<engine::Object> CameraPosition; ///< close-up of the empty place
    engine::Ref<engine::Object> CameraSolvePosition;

    static constexpr float removalDelay = 3; ///< seconds after the leave

    static void describe(engine::Type<Tarsel_Puzzle_Darkness>& type);

    bool AddObject(Interaction::ObjectId id) override;

protected:
    void beforeStartPuzzle() override;
    void setupPuzzle() override;

private:
    engine::Routine solveSequence();
};

}
