/*
 * Holds the player's settings with their defaults and lists them once, in fields(), for the
 * description that profile.cpp builds. The record has no logic of its own: it checks no ranges and
 * applies nothing, so a value is kept as it was assigned. A new setting needs both a member with a
 * default and a line in fields().
 */
#pragma once

#include "core/identifiers.hpp"
#include "engine/content/type.hpp"

namespace Tarsel::System {

/// The settings file's record.
struct Tarsel_ProfileCfg {
    bool Changed = false; ///< the settings were saved at least once
    // Separate from the language of the texts, so voices and subtitles can differ.
    Language VoiceLanguage = Language::EN;
    Language SubtitleLanguage = Language::EN; ///< of all texts
    bool ShowSubtitle = true;
    int SubtitleSize = 1;
    // The three volumes start at the same level and are independent of each other.
    float MusicVolume = 100;
    float SFXVolume = 100;
    float DialogueVolume = 100;
    // Width, height and refresh rate together describe one display mode, by default 1280 by 720 at
    // 60, so they should be changed as a set.
    int ResolutionWidth = 1280;
    int ResolutionHeight = 720;
    int ResolutionRefreshRate = 60;
    float Brightness = 0; ///< the scene camera's exposure
    float QualitySetting = 0;
    bool VSync = true;
    bool FullScreen = true;
    bool HDR = true;
    int TextureQuality = 0;
    int Antialiasing = 0;
    bool Shadows = true;
    // The scale runs downwards: a higher number means coarser shadows, and the default 0 is the
    // best.
    int ShadowsResolution = 0; ///< 0 very high to 3 low
    bool Reflections = true;
    bool AmbientOcclusion = true;
    bool VolumetricLight = true;
    bool MotionBlur = true;
    bool Bloom = true;
    bool DepthOfField = true;
    bool NoiseAndGrain = true;
    bool Fog = true;
    // Y stands before X here and in fields(), the reverse of the invert flags below.
    float CameraYSensitivity = 5;
    float CameraXSensitivity = 5;
    bool InvertCameraX = false;
    bool InvertCameraY = false;

    // Fixed text that does not follow a renaming of the class.
    static constexpr std::string_view StoredName = "Tarsel.System.Tarsel_ProfileCfg";

    /// In the order in which the file has them.
    static void fields(auto& list)
    {
        // Each string has to stay as it is for settings already stored under it; the member behind
        // it can be renamed freely.
        list.field("Changed", &Tarsel_ProfileCfg::Changed);
        list.field("VoiceLanguage", &Tarsel_ProfileCfg::VoiceLanguage);
        list.field("SubtitleLanguage", &Tarsel_ProfileCfg::SubtitleLanguage);
        list.field("ShowSubtitle", &Tarsel_ProfileCfg::ShowSubtitle);
        list.field("SubtitleSize", &Tarsel_ProfileCfg::SubtitleSize);
        list.field("MusicVolume", &Tarsel_ProfileCfg::MusicVolume);
        list.field("SFXVolume", &Tarsel_ProfileCfg::SFXVolume);
        list.field("DialogueVolume", &Tarsel_ProfileCfg::DialogueVolume);
        list.field("ResolutionWidth", &Tarsel_ProfileCfg::ResolutionWidth);
        list.field("ResolutionHeight", &Tarsel_ProfileCfg::ResolutionHeight);
        list.field("ResolutionRefreshRate", &Tarsel_ProfileCfg::ResolutionRefreshRate);
        list.field("Brightness", &Tarsel_ProfileCfg::Brightness);
        list.field("QualitySetting", &Tarsel_ProfileCfg::QualitySetting);
        list.field("VSync", &Tarsel_ProfileCfg::VSync);
        list.field("FullScreen", &Tarsel_ProfileCfg::FullScreen);
        list.field("HDR", &Tarsel_ProfileCfg::HDR);
        list.field("TextureQuality", &Tarsel_ProfileCfg::TextureQuality);
        list.field("Antialiasing", &Tarsel_ProfileCfg::Antialiasing);
        list.field("Shadows", &Tarsel_ProfileCfg::Shadows);
        list.field("ShadowsResolution", &Tarsel_ProfileCfg::ShadowsResolution);
        list.field("Reflections", &Tarsel_ProfileCfg::Reflections);
        list.field("AmbientOcclusion", &Tarsel_ProfileCfg::AmbientOcclusion);
        list.field("VolumetricLight", &Tarsel_ProfileCfg::VolumetricLight);
        list.field("MotionBlur", &Tarsel_ProfileCfg::MotionBlur);
        list.field("Bloom", &Tarsel_ProfileCfg::Bloom);
        list.field("DepthOfField", &Tarsel_ProfileCfg::DepthOfField);
        list.field("NoiseAndGrain", &Tarsel_ProfileCfg::NoiseAndGrain);
        list.field("Fog", &Tarsel_ProfileCfg::Fog);
        list.field("CameraYSensitivity", &Tarsel_ProfileCfg::CameraYSensitivity);
        list.field("CameraXSensitivity", &Tarsel_ProfileCfg::CameraXSensitivity);
        list.field("InvertCameraX", &Tarsel_ProfileCfg::InvertCameraX);
        list.field("InvertCameraY", &Tarsel_ProfileCfg::InvertCameraY);
    }

    static void describe(engine::Type<Tarsel_ProfileCfg>& type);
    // Compares all members, Changed included, and the floats exactly, so records with the same
    // settings but a different Changed are unequal.
    bool operator==(const Tarsel_ProfileCfg&) const = default;
};

}
