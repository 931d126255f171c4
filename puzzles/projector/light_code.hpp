#pragma once

#include "engine/engine.hpp"
#include "puzzles/puzzle_id.hpp"

namespace engine {
class Light;
}

namespace Tarsel::Interaction {
class Tarsel_ObjectInformation;
}

namespace Tarsel::Puzzles {

/// Blinks a code of short and long flashes on a light, over and over, until its puzzle is solved; then the remark
/// beside it goes and the light stays dark.
class Tarsel_LightLoop : public engine::Component {
public:
    engine::Ref<engine::Light> LightObj;
    float PauseTime = 2; ///< seconds before the code and between two runs of it
    float ShortTime = 0.3f; ///< seconds of a short flash
    float LongTime = 1; ///< seconds of a long flash
    float IntervalTime = 0.4f; ///< seconds of dark after every flash
    std::vector<int> Digits{0, 0, 0, 0, 0}; ///< 0 a short flash, anything else a long one
    Tarsel::PuzzleId PuzzleId = Tarsel::PuzzleId::None; ///< whose solve ends the blinking
    engine::Ref<Interaction::Tarsel_ObjectInformation> ObjInfo; ///< the remark on the code, removed with it

    static void describe(engine::Type<Tarsel_LightLoop>& type);

private:
    void onFirstFrame() override;

    engine::Routine blink();
    void setLight(bool on);
    bool puzzleSolved() const;

    int numDigits = 0;
    std::vector<float> sequenceTime; ///< seconds of each digit's flash
    bool isOn = true;
};

/// Makes a follower show while its source is shown, turned as the source is.
class PuzzleLightFakeVisual : public engine::Component {
public:
    static void describe(engine::Type<PuzzleLightFakeVisual>& type);

private:
    void onFrame() override;

    engine::Ref<engine::Object> m_TransformToCopy;
    engine::Ref<engine::Object> m_FakeVisual;
};

}
