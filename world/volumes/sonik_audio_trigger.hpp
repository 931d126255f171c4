#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Interaction {

/// A sound or music cue that the player sets off by walking in. Once played it is remembered in the profile and
/// never plays again in this game, unless it is a random one, which may play on about half of the entries and
/// re-arms after ten seconds.
class Tarsel_SonikAudioTrigger : public engine::Component {
public:
    /// The object whose sound it is.
    enum class SFXAudioSource { GameObject, Camera, Player };

    std::string Play;
    std::string Stop;
    float Timer = 0; ///< seconds from Play to Stop; none at 0
    bool RandomChance = false;
    SFXAudioSource Source = SFXAudioSource::Camera;

    static void describe(engine::Type<Tarsel_SonikAudioTrigger>& type);

    /// Plays on the trigger's own object after the delay, whatever was played before.
    void ExternalPlay(float delay);

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onDestroy() override;

    engine::Routine checkPlayed();
    engine::Routine playLater(float delay, bool onSource);
    engine::Routine stopLater();
    engine::Routine rearm();
    void post(std::string_view event) const;

    std::array<bool, 2> random_play{true, false};
    bool executed = false;
};

}
