#pragma once

#include "puzzles/framework/puzzle.hpp"

namespace engine {
class Material;
}

namespace Tarsel::Interaction {
class Tarsel_ObjectInformation;
}

namespace Tarsel::Puzzles {

/// The teddy bear of the Christmas house, put together from legs, body and head in that order. Whole, it dissolves
/// and leaves a Christmas card with a note to read.
class Tarsel_Puzzle_DissolveTeddy : public Tarsel_Puzzle {
public:
    engine::Ref<engine::Object> TeddyHead; ///< the parts on the bear's stand
    engine::Ref<engine::Object> TeddyBody;
    engine::Ref<engine::Object> TeddyLegs;
    engine::Ref<engine::Object> XmasCard;
    engine::Ref<engine::Material> TeddyMaterial; ///< "_DissolveAmount": 0 whole, 1 gone
    engine::Ref<engine::Material> CardMaterial;
    engine::Ref<engine::Object> CameraPos;
    engine::Ref<Interaction::Tarsel_ObjectInformation> ObjInfo; ///< the card's note

    static constexpr float dissolveStep = 0.01f; ///< a frame
    static constexpr float removalDelay = 0.5f;

    static void describe(engine::Type<Tarsel_Puzzle_DissolveTeddy>& type);

    bool AddObject(Interaction::ObjectId id) override;

protected:
    void beforeStartPuzzle() override;
    void setupPuzzle() override;

private:
    void setDissolve(float teddy, float card);
    engine::Routine finish();
};

}
