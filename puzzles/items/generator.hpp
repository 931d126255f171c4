#pragma once

#include "puzzles/framework/puzzle.hpp"

namespace Tarsel::Interaction {
class Tarsel_GeneratorOn;
}

namespace Tarsel::Puzzles {

/// A generator of the temple. Fuel poured in, it asks whether to start it; yes powers what waits on its id.
class Tarsel_Puzzle_Generator : public Tarsel_Puzzle {
public:
    engine::Ref<Interaction::Tarsel_GeneratorOn> GeneratorOn; ///< its running sound and smoke

    static constexpr float questionDelay = 0.25f; ///< seconds: after the inventory's fade has ended
    static constexpr float removalDelay = 2; ///< seconds after the start

    static void describe(engine::Type<Tarsel_Puzzle_Generator>& type);

    bool AddObject(Interaction::ObjectId id) override;
    /// The answer to the start question.
    void finishGeneratorPuzzle(bool answer);

protected:
    void beforeStartPuzzle() override;
    void setupPuzzle() override;

private:
    /// The profile's fuel flag of this generator; null without a live profile.
    bool* fuel() const;
    engine::Routine askToStart();

    bool asking = false; ///< the question is coming or shown
};

}
