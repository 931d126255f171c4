#pragma once

#include "core/sound/voice_over.hpp"
#include "engine/engine.hpp"
#include "scenes/shot_id.hpp"

namespace engine {
class Director;
class LipSync;
class LipSyncData;
}

namespace Tarsel::System {
class Tarsel_SystemStates;
class Tarsel_SonqBankLoader;
}

namespace Tarsel::VoiceOver {
class Tarsel_VoiceOverManager;
}

namespace Tarsel::SceneShots {

/// A character that speaks with its mouth moving: voice-over clips name it by `Actor`.
struct LipSyncActor {
    std::string Actor;
    engine::Ref<engine::LipSync> Sync;

    static void describe(engine::Type<LipSyncActor>& type);
};

/// A story cinematic: a timeline that its director plays while the game is in Cutscene. It ends only through its
/// "FinishShot" events clip, the player's skip or "StopVoiceOver"; reaching the end of the timeline finishes nothing.
class Tarsel_SceneShot : public engine::Component {
public:
    using Shots = SceneShots::Shots;
    enum class Mode {
        Once, ///< recorded in the live profile when it finishes, and never shown again
        Always,
    };

    Shots ShotId = Shots::CUTSCENE_1a_The_strand;
    Mode PlayMode = Mode::Once;
    engine::Ref<engine::Director> ShotDirector;
    bool CanSkip = true;
    bool Skipped = false; ///< silences the voice lines still to come
    std::vector<LipSyncActor> LipActors;

    static constexpr float startDelay = 0.2f; ///< seconds after the first frame
    static constexpr float skipOfferDelay = 3; ///< seconds after play

    static void describe(engine::Type<Tarsel_SceneShot>& type);

    virtual void PlayShot();
    virtual void onStart();
    virtual void onFinish();
    /// An id with "ro_" plays when the data lists it without; the manager gets it as it is.
    virtual void PlayVoiceOver(const std::string& id, float lengh);
    virtual void SfxEventOne() {}
    virtual void SfxEventTwo() {}
    virtual void EventOne() {}
    virtual void EventTwo() {}
    virtual void SkipCutscene();
    /// Another caller's line began: the shot finishes, with the director still running and the prompt as it is.
    virtual void StopVoiceOver();
    virtual void ClearSubtitle();

    /// Closes the prompt and the messages, then finishes.
    void FinishShot();
    void PlayLipSync(const std::string& actor, const engine::Ref<engine::LipSyncData>& data);

    bool IsFinished() const { return finished_; }

protected:
    /// The voice lines of one group of the timing table; none without the voice-over manager or its table.
    void useVoiceGroup(VoiceOver::Tarsel_VoiceOver::Lines VoiceOver::Tarsel_VoiceOver::*group);
    /// True the first time only: a shot asks for its next scene once, however often it finishes.
    bool askSceneChangeOnce() { return !std::exchange(sceneAsked_, true); }
    void postOnShot(std::string_view event) const { postSound(event); }
    void stopDirector();

    engine::Ref<System::Tarsel_SystemStates> systemStates;
    engine::Ref<System::Tarsel_SonqBankLoader> sonqBankLoader;
    engine::Ref<VoiceOver::Tarsel_VoiceOverManager> voiceOverManager;
    std::vector<VoiceOver::Tarsel_VoiceOver::VoiceOver> voiceOverData;

    /// The skip offer on a tap. Kinds with a frame step of their own call it first.
    void onFrame() override;
    /// Asks for the delayed start. Kinds that set their scene up at once call it first.
    void onFirstFrame() override;

private:
    void delayedStart();
    void showSkipButton();

    bool finished_ = false; ///< from the finish until the next play
    bool sceneAsked_ = false;
};

}
