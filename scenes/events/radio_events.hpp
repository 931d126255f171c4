#pragma once

#include "core/sound/banks.hpp"
#include "core/sound/voice_over.hpp"
#include "scenes/events/scene_event.hpp"

namespace engine {
class Light;
class Material;
}

namespace Tarsel::Scene {

/// What the three radios share: a voice sequence played through the radio while its dial glows along a curve.
class Tarsel_SceneEventRadio : public Tarsel_SceneEvent {
public:
    engine::Ref<engine::Object> RadioAudioSourceObject;
    engine::Ref<engine::Material> RadioMaterial;
    engine::Curve IntensityOvertime;
    float Duration = 1; ///< seconds of one glow pass

    static constexpr engine::Color glowColour{1, 0.92f, 0.016f, 1};
    static constexpr float afterLines = 1; ///< seconds
    static constexpr float beforeRemoval = 5; ///< seconds after the subtitle goes

    static void describe(engine::Type<Tarsel_SceneEventRadio>& type);

    /// Another caller's line began, or the sequence is over.
    virtual void StopVoiceOver();

protected:
    using Lines = VoiceOver::Tarsel_VoiceOver::Lines;

    virtual bool canStart() const = 0;
    /// The bank loaded before the lines, if any.
    virtual std::optional<Banks> bank() const = 0;
    virtual const Lines* sequence(const VoiceOver::Tarsel_VoiceOver& table) const = 0;
    virtual void onStarted() {}
    virtual void onGlow(float /*intensity*/) {}
    virtual void onStopped() = 0;

    void setupEvent() override;
    void onUpdateEvent() override;
    void onTriggerEnterEvent(engine::Collider& other) override;
    void onDisableOrDestroy() override { StopVoiceOver(); }

    void setGlow(float intensity) const;

private:
    engine::Routine playRadioSequence();

    float time = 0;
};

/// The radio with a lamp, which speaks to Nilo or of the King of Thebes.
class Tarsel_SceneEvent_INGAME1 : public Tarsel_SceneEventRadio {
public:
    engine::Ref<engine::Light> CustomLight;
    float LightMultiplier = 1;

    static void describe(engine::Type<Tarsel_SceneEvent_INGAME1>& type);

private:
    bool canStart() const override;
    std::optional<Banks> bank() const override;
    const Lines* sequence(const VoiceOver::Tarsel_VoiceOver& table) const override;
    void onStarted() override;
    void onGlow(float intensity) override;
    void onStopped() override;
};

/// The radio where Vessa replies, until both totems are found.
class Tarsel_SceneEvent_INGAME2 : public Tarsel_SceneEventRadio {
protected:
    bool canStart() const override;
    std::optional<Banks> bank() const override { return Banks::vx_ingame_04; }
    const Lines* sequence(const VoiceOver::Tarsel_VoiceOver& table) const override;
    void onStopped() override;
};

/// The radio of Vessa's second reply, once both totems are found.
class Tarsel_SceneEvent_INGAME4 : public Tarsel_SceneEvent_INGAME2 {
private:
    bool canStart() const override;
    const Lines* sequence(const VoiceOver::Tarsel_VoiceOver& table) const override
    {
        return &table.INGAME_4_Vessa_replies_b;
    }
};

}
