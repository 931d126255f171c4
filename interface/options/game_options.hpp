/*
 * Gives game settings an in-game screen of buttons, sliders and a resolution list. Each button or
 * slider carries a Type naming its option, and the screen has a change call and a get call for
 * either kind, passing text for buttons and a float for sliders. A resolution row carries an index
 * instead, the kind of value ChangeResolution takes. The static Instance makes the screen
 * reachable without handing a reference around, and whoever opens it names the component and
 * method to be called on close.
 */
#pragma once

#include "core/system/system_manager.hpp"
#include "engine/engine.hpp"
#include "engine/render/display.hpp"
#include "engine/ui/events.hpp"

namespace engine {
class Template;
}

namespace engine::ui {
// The widgets appear below just as the target of engine::Ref, so declaring their names is enough
// here. Code that uses a widget's own members has to include that widget's header.
class Button;
class CanvasGroup;
class Image;
class Rect;
class ScrollBar;
class ScrollView;
class Slider;
class Text;
}

namespace Tarsel::Menu {

/// The options screen over the live settings record. Volumes and the quality level take effect as their sliders
/// move; the rest when the screen closes, which then applies and writes the settings.
class Tarsel_GameOptions : public engine::Component {
public:
    // The values are implicit, so a number follows from position: VoiceLanguage is 0,
    // ScreenResolution 3 and Bloom 20. An entry inserted in the middle shifts the number of each
    // one after it, which matters wherever a Type is kept as a number.
    enum class OptionButtonType {
        VoiceLanguage,
        SubtitleLanguage,
        ShowSubtitle,
        ScreenResolution,
        AmbientOcclusion,
        Motionblur,
        Shadows,
        ChromaticAberration,
        Depthoffield,
        NoiseAndGrain,
        TextureResolution,
        ShadowResolution,
        Antialiasing,
        Reflections,
        SubtitleSize,
        InvertCameraX,
        InvertCameraY,
        VSync,
        VolumetricLight,
        HDR,
        Bloom
    };
    // One float serves each of these, so the quality level travels through the same parameter and
    // return value as a volume and has to be converted to and from a level.
    enum class OptionSliderType {
        DialogueVolume,
        MusicVolume,
        Brightness,
        VerticalCameraSens,
        HorizontalCameraSens,
        SFXVolume,
        QualitySetting
    };

    static constexpr float FadeIn = 0.5f;
    static constexpr float FadeOut = 0.2f;
    static constexpr float ApplyDelay = 1.5f; ///< before the caller hears of a close that applied changes
    static constexpr float RowHeight = 52;

    // Being inline, this is one object shared by each source file that includes the header, with
    // no separate definition needed. It is empty until assigned, so test it before use.
    static inline engine::Ref<Tarsel_GameOptions> Instance;

    engine::Ref<engine::Object> General, Video, Controls; ///< the tabs; each one's first child marks it shown
    engine::Ref<engine::ui::ScrollView> SCGeneral, SCVideo, SCGraphics, SCControls;
    engine::Ref<engine::Object> ResolutionAux;
    engine::Ref<engine::Object> ResolutionAuxRoot;
    engine::Ref<engine::ui::Rect> ResolutionContent;
    engine::Ref<engine::Template> ResolutionBtn;
    engine::Ref<engine::Object> ResolutionSelectedButton;
    engine::Ref<engine::Object> TextureResOption;
    engine::Ref<engine::ui::Text> ResolutionText;
    engine::Ref<engine::ui::ScrollBar> ScrollBar;
    engine::Ref<engine::ui::Image> BrightnessRef;
    engine::Ref<engine::Object> XboxController, KeyboardController, MobileController;
    engine::Ref<engine::ui::CanvasGroup> OptionsCanvas;
    int currentPage = 0;
    bool changesMade = false;
    float scrollSpeed = 10;

    static void describe(engine::Type<Tarsel_GameOptions>& type);

    /// The caller's method is called by name once the screen closes.
    void ShowTheOptions(const engine::Ref<engine::Component>& g, const std::string& m);
    void HideTheOptions();
    bool IsShowing() const { return showing_; }

    /// Every text widget, hidden ones too, whose object is named like a text of the language record's options group
    /// shows that text. Each one found is switched on.
    void RenameTextsByLanguage();

    std::string ChangeOptionFromButton(OptionButtonType t);
    std::string GetOptionButtonValue(OptionButtonType t);
    void ChangeOptionFromSlider(OptionSliderType t, float val);
    float GetOptionSliderValue(OptionSliderType t);
    std::string ChangeResolution(int index);

    void GoToGeneral(bool selectButton);
    void GoToVideo();
    void GoToGraphics();
    void GoToControls();
    void EnableAllPages();
    // Just records the item; this call itself neither moves the focus nor scrolls to it.
    void SetSelectedItem(const engine::Ref<engine::Object>& item) { _selectedGO = item; }
    void DisplayBrightnessImageRef();

    std::string VoiceLanguageForward();
    std::string SubtitleLanguageForward();
    std::string ShowSubtitleForward();
    // The resolution is the one option without a Forward method. The other twenty step to a value
    // and return text, while this returns nothing, since the value is picked from a list and
    // arrives through ChangeResolution with the row's index.
    void OpenResolutionAux();
    std::string AOForward();
    std::string MOForward();
    std::string SHForward();
    std::string CHForward();
    std::string DPForward();
    std::string NGForward();
    std::string TXRForward();
    std::string SHRForward();
    std::string AARForward();
    std::string REFForward();
    std::string SubtitleSizeForward();
    std::string InvertCameraXForward();
    std::string InvertCameraYForward();
    std::string VSyncForward();
    std::string VolumetricLightForward();
    std::string HDRForward();
    std::string BloomForward();

    /// "1920x1080 60hz".
    static std::string resolutionText(const engine::Resolution& resolution);

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    std::string currentResolution();
    void openPage(int page);
    void showPage(const engine::Ref<engine::Object>& tab, const engine::Ref<engine::ui::ScrollView>& page);
    void DisableAllPages();
    void hideResolutionAux();
    void selectFirstButton();
    void autoScroll();
    // The canvas group is taken by value on purpose: a routine can outlive the call that started
    // it, and a reference parameter could then point at something already gone. Start and end give
    // the direction, so 0 to 1 fades in and 1 to 0 fades out.
    engine::Routine FadeObject(
        float start, float end, float length, engine::Ref<engine::ui::CanvasGroup> obj, bool DistroyAfter);

    // The component and the method name belong together and should be replaced as a pair. The name
    // is plain text, so the compiler will not notice when the caller's method is renamed.
    engine::Ref<engine::Component> exitOBJ;
    std::string exitEvent;
    engine::Ref<engine::ui::ScrollView> m_ScrollRect;
    engine::Ref<engine::Object> _selectedGO;
    System::Tarsel_SystemManager::InputState _lastState = System::Tarsel_SystemManager::InputState::MouseKeyboard;
    // Starts empty while currentResolutionIndex starts at 0, so even index 0 is out of range until
    // the list is filled. Refilling it with fewer entries can likewise leave the index past the
    // end.
    std::vector<engine::Resolution> resolutions;
    int currentResolutionIndex = 0;
    bool showing_ = false;
};

/// Steps one setting through its values and shows the current one.
class Tarsel_GameOptionsButton : public engine::Component, public engine::ui::Listener {
public:
    // A button whose Type is never set acts on the voice language, because that is the default.
    Tarsel_GameOptions::OptionButtonType Type = Tarsel_GameOptions::OptionButtonType::VoiceLanguage;

    static void describe(engine::Type<Tarsel_GameOptionsButton>& type);
    void SetValue(const std::string& value);

private:
    void onFirstFrame() override;
    void onEnable() override;
    void onSelect() override;
    void changeValue();
    void getValue();

    engine::Ref<engine::ui::Button> curButton;
    engine::Ref<engine::ui::Text> _valueTxt;
};

/// One row of the resolution list.
class Tarsel_GameOptionsResButton : public engine::Component, public engine::ui::Listener {
public:
    int ResIndex = 0;
    std::string Resolution;

    static void describe(engine::Type<Tarsel_GameOptionsResButton>& type);

private:
    // Lets the options screen reach a row's private parts, such as its text widget and
    // showResolution(), without opening them to other code.
    friend class Tarsel_GameOptions;
    void onFirstFrame() override;
    void onSelect() override;
    void changeValue();
    void showResolution();

    engine::Ref<engine::ui::Button> curButton;
    engine::Ref<engine::ui::Text> _valueTxt;
};

/// A volume, brightness, sensitivity or quality slider.
class Tarsel_GameOptionsSlider : public engine::Component, public engine::ui::Listener {
public:
    // At this gap about seven sounds fit into a second (1 / 0.14), however many value changes a
    // drag reports in that time.
    static constexpr float SoundGap = 0.14f; ///< seconds between two slider sounds

    Tarsel_GameOptions::OptionSliderType Type = Tarsel_GameOptions::OptionSliderType::DialogueVolume;

    static void describe(engine::Type<Tarsel_GameOptionsSlider>& type);

private:
    void onFirstFrame() override;
    void onEnable() override;
    void onSelect() override;
    void changeValue(float f);
    void getValue();
    // Raises the flag and never lowers it, so a repeated call changes nothing.
    void enableHover() { canHover = true; }

    engine::Ref<engine::ui::Slider> curSlider;
    bool canHover = false;
    float _lastPlayedSFX = 0;
};

}
