/*
 * Carries the live settings over to the engine: text language, display, shadows, volumes and
 * picture. ApplyProfileSettings puts up the black loading cover, changes the language at once and
 * leaves the rest to a routine that waits, applies, saves, waits again and lifts the cover. The
 * picture part can also run alone, when SetupProfileCamera has found the post-processing profile
 * that ApplyBrightness writes to. The settings are looked up again at each entry point, and a
 * missing record means that nothing is applied.
 */
#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/light.hpp"
#include "engine/render/post_processing.hpp"
#include "interface/loading/loading.hpp"
#include "scenes/starter/scene_starter.hpp"

namespace Tarsel::System {
namespace {

constexpr float SettleSeconds = 0.5f; ///< before and after the engine takes the settings
constexpr float BriefHide = 0.1f;
constexpr int SmallestWidth = 1280;
constexpr engine::Resolution FallbackResolution{1280, 720, 60};
constexpr int FirstHardShadows = 2; ///< of ShadowsResolution

struct ShadowSetting {
    engine::ShadowResolution resolution;
    float distance;
};

// Rows run from finest to coarsest and are picked by ShadowsResolution. FirstHardShadows counts on
// the same numbering, so reordering the rows changes what saved settings mean and where hard
// shadows begin. Value 1 gives High at distance 100 with soft shadows, value 2 gives Medium at 50
// with hard ones.
constexpr ShadowSetting ShadowTable[] = {
    {engine::ShadowResolution::VeryHigh, 150},
    {engine::ShadowResolution::High, 100},
    {engine::ShadowResolution::Medium, 50},
    {engine::ShadowResolution::Low, 20},
};

/// A number from the file that is not one leaves the setting as it was.
template <class Set>
void ifFinite(float value, Set set)
{
    if (std::isfinite(value))
        set(value);
}

}

void Tarsel_SystemManager::ApplyProfileSettings()
{
    const Tarsel_ProfileCfg* settings = liveSettings();
    if (!settings)
        return;
    if (const auto& loading = Menu::Tarsel_Loading::Instance)
        loading->ShowBlackLoading();
    if (settings->SubtitleLanguage != CurrentTextLanguage) {
        CurrentTextLanguage = settings->SubtitleLanguage;
        CurrentVoiceLanguage = settings->VoiceLanguage;
        SetTextLanguage(settings->SubtitleLanguage);
        renameOptionTexts();
    }
    start(applySettingsDelayed());
}

engine::Routine Tarsel_SystemManager::applySettingsDelayed()
{
    co_await engine::seconds(SettleSeconds);
    // Looked up afresh after the wait, because the record that ApplyProfileSettings saw may no
    // longer be the live one.
    if (const Tarsel_ProfileCfg* settings = liveSettings()) {
        engine::Display& display = engine::display();
        if (display.qualityLevel() != settings->TextureQuality)
            display.setQualityLevel(settings->TextureQuality);
        // Only the width decides. A stored 1024x768 becomes 1280x720 at 60, while 1920x1080 is
        // passed on with its own height and refresh rate.
        if (settings->ResolutionWidth >= SmallestWidth)
            display.setResolution(
                {settings->ResolutionWidth, settings->ResolutionHeight, settings->ResolutionRefreshRate}, true);
        else
            display.setResolution(FallbackResolution, true);
        display.verticalSync = settings->VSync;
        ApplyBasicVisualProfileSetting();

        if (!settings->Shadows) {
            display.shadowResolution = engine::ShadowResolution::Low;
            display.shadowDistance = 0;
            display.shadows = false;
        } else if (const ShadowSetting* shadow = entryAt(ShadowTable, settings->ShadowsResolution)) {
            display.shadows = true;
            display.shadowResolution = shadow->resolution;
            display.shadowDistance = shadow->distance;
        }
        applyVolumes(*settings);
        SaveSettings();
        applyLightShadows(*settings);
    }
    // Stands outside the check above, so the cover is lifted even when the settings were gone
    // after the first wait.
    co_await engine::seconds(SettleSeconds);
    if (const auto& loading = Menu::Tarsel_Loading::Instance)
        loading->HideLoading(BriefHide);
}

void Tarsel_SystemManager::ApplyBasicVisualProfileSetting()
{
    const Tarsel_ProfileCfg* settings = liveSettings();
    if (!settings)
        return;
    // The clamp works on the float, before the cast, because converting a float beyond the range
    // of int is undefined. The cast drops the fraction, so 0.9 gives level 0.
    static constexpr float Highest = engine::Display::QualityLevels - 1;
    ifFinite(settings->QualitySetting,
        [](float level) { engine::display().setQualityLevel(static_cast<int>(std::clamp(level, 0.0f, Highest))); });
    ApplyBrightness(settings->Brightness);
}

void Tarsel_SystemManager::ApplyBrightness(float val)
{
    // Until SetupProfileCamera has stored a profile there is nothing to write to, and the call has
    // no effect.
    if (liveSettings() && _profile)
        ifFinite(val, [this](float exposure) { _profile->exposure = exposure; });
}

void Tarsel_SystemManager::SetupProfileCamera()
{
    const auto& starter = Scene::Tarsel_SceneStarter::Instance;
    if (!starter || !starter->SceneCamera)
        return;
    // The visual settings are applied again here, since an earlier ApplyBrightness without a
    // profile was lost. If no post-processing is found, _profile keeps its former value.
    if (const auto post = starter->SceneCamera->get<engine::PostProcessing>()) {
        _profile = post->profile;
        ApplyBasicVisualProfileSetting();
    }
}

}

namespace Tarsel {

void applyVolumes(const System::Tarsel_ProfileCfg& settings)
{
    const std::pair<const char*, float> volumes[] = {
        {"sx_volume", settings.SFXVolume}, {"mx_volume", settings.MusicVolume}, {"dx_volume", settings.DialogueVolume}};
    for (const auto& [parameter, volume] : volumes) {
        // Each volume is judged alone: one that is not a number leaves its own parameter
        // untouched, and the others are still set.
        if (std::isfinite(volume))
            engine::audio().setParameter(parameter, volume);
    }
}

void applyLightShadows(const System::Tarsel_ProfileCfg& settings)
{
    using Shadows = engine::Light::Shadows;
    // Values 0 and 1 are soft, 2 and above hard. A negative value counts as soft too, as there is
    // no check of the range here.
    const bool soft = settings.ShadowsResolution < System::FirstHardShadows;
    for (const engine::Ref<engine::Light>& light : engine::findComponents<engine::Light>()) {
        if (light->shadows != Shadows::None)
            light->shadows = soft ? Shadows::Soft : Shadows::Hard;
    }
}

}
