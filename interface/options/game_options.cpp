/*
 * Runs the options menu: its pages, its button, slider and resolution row widgets, and the way a
 * choice reaches the player's settings. ShowTheOptions fades the menu in and remembers whom to
 * call back; HideTheOptions applies the profile if something was changed and then schedules that
 * call. A widget knows only its Type or index and goes through Tarsel_GameOptions::Instance, which
 * edits the record returned by settings() and hands back the text to display. Volumes and the
 * quality level also take effect while the slider moves. Pages are switched by showPage, which
 * hides them all before showing one.
 */
#include "interface/options/game_options.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/system/system_states.hpp"
#include "engine/app/clock.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/template.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/screen_fade.hpp"

namespace Tarsel::Menu {
namespace {

using IGUI::enableCanvas;
using InputState = System::Tarsel_SystemManager::InputState;

constexpr float ValueDelay = 0.1f; ///< before a widget that became active shows its value
constexpr float HoverDelay = 0.5f;
constexpr float SelectDelay = 0.11f;
constexpr float FirstSelectDelay = 0.55f;
// openPage has to cover this many positions. Its default case takes the last one, so a higher
// count alone would only repeat the graphics page.
constexpr int PageCount = 4; ///< general, video, controls, graphics
// Turns the brightness setting into the alpha of the reference picture: a setting of 3 gives 3 / 6
// = 0.5.
constexpr float BrightnessScale = 6;

// The record that the menu reads and writes. While there are no live settings, a static stand-by
// record takes their place, so callers need no null check; what is written to it stays there
// between calls but does not reach the live settings. The result is a reference, so an assignment
// through it changes the record itself.
System::Tarsel_ProfileCfg& settings()
{
    static System::Tarsel_ProfileCfg none;
    System::Tarsel_ProfileCfg* live = liveSettings();
    return live ? *live : none;
}

const System::Tarsel_LanguageDefinition::GameOptions& words()
{
    return texts().Game_Options;
}

std::string onOff(bool value)
{
    return value ? words().On : words().Off;
}

std::string yesNo(bool value)
{
    return value ? words().Yes : words().No;
}

/// The next value of a cycle of `count`; one outside it stays.
void cycle(int& value, int count)
{
    if (value >= 0 && value < count)
        value = (value + 1) % count;
}

// The name at position `value`, or an empty string when the value is negative or past the end. The
// list holds pointers, so no name is copied but the one returned. The number of names has to agree
// with the count given to cycle() for the same setting.
std::string pick(int value, std::initializer_list<const std::string*> names)
{
    const std::vector<const std::string*> list(names);
    return value >= 0 && value < int(list.size()) ? *list[std::size_t(value)] : std::string();
}

std::string languageName(Language language)
{
    const auto& w = words();
    // The order must follow the values of Language, since the enum's number is used as the index.
    // A number outside the ten names falls back to the English name.
    const std::array<const std::string*, 10> names{&w.LanguageEN, &w.LanguageBR, &w.LanguageSE, &w.LanguageES,
        &w.LanguageFR, &w.LanguagePL, &w.LanguageRU, &w.LanguageJP, &w.LanguageKO, &w.LanguageZHSI};
    const int index = int(language);
    return index >= 0 && index < int(names.size()) ? *names[std::size_t(index)] : w.LanguageEN;
}

void setShown(const engine::Ref<engine::Object>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

void setShown(const engine::Ref<engine::ui::ScrollView>& view, bool shown)
{
    if (view)
        view->object().setActive(shown);
}

/// A tab's first child marks it as the page shown.
void markTab(const engine::Ref<engine::Object>& tab, bool shown)
{
    if (tab && !tab->children().empty())
        tab->children().front()->setActive(shown);
}

// Null when there is no child or the first one has no text, so callers check the result before
// using it.
engine::Ref<engine::ui::Text> firstChildText(engine::Object& object)
{
    return object.children().empty() ? nullptr : object.children().front()->get<engine::ui::Text>();
}

}

void Tarsel_GameOptions::describe(engine::Type<Tarsel_GameOptions>& type)
{
    type.field("General", &Tarsel_GameOptions::General);
    type.field("Video", &Tarsel_GameOptions::Video);
    type.field("Controls", &Tarsel_GameOptions::Controls);
    type.field("SCGeneral", &Tarsel_GameOptions::SCGeneral);
    type.field("SCVideo", &Tarsel_GameOptions::SCVideo);
    type.field("SCGraphics", &Tarsel_GameOptions::SCGraphics);
    type.field("SCControls", &Tarsel_GameOptions::SCControls);
    type.field("ResolutionAux", &Tarsel_GameOptions::ResolutionAux);
    type.field("ResolutionAuxRoot", &Tarsel_GameOptions::ResolutionAuxRoot);
    type.field("ResolutionContent", &Tarsel_GameOptions::ResolutionContent);
    type.field("ResolutionBtn", &Tarsel_GameOptions::ResolutionBtn);
    type.field("ResolutionSelectedButton", &Tarsel_GameOptions::ResolutionSelectedButton);
    type.field("TextureResOption", &Tarsel_GameOptions::TextureResOption);
    type.field("ResolutionText", &Tarsel_GameOptions::ResolutionText);
    type.field("ScrollBar", &Tarsel_GameOptions::ScrollBar);
    type.field("BrightnessRef", &Tarsel_GameOptions::BrightnessRef);
    type.field("XboxController", &Tarsel_GameOptions::XboxController);
    type.field("KeyboardController", &Tarsel_GameOptions::KeyboardController);
    type.field("MobileController", &Tarsel_GameOptions::MobileController);
    type.field("OptionsCanvas", &Tarsel_GameOptions::OptionsCanvas);
    type.field("scrollSpeed", &Tarsel_GameOptions::scrollSpeed);
    type.readable("IsShowing", &Tarsel_GameOptions::IsShowing);
    type.method("HideTheOptions", &Tarsel_GameOptions::HideTheOptions);
    // Methods are registered under the strings by which they are called: "selectFirstButton" is
    // also given to callLater and cancelCalls below, so a rename has to change all of these places
    // together.
    type.method("RenameTextsByLanguage", &Tarsel_GameOptions::RenameTextsByLanguage);
    type.method("GoToGeneral", &Tarsel_GameOptions::GoToGeneral);
    type.method("GoToVideo", &Tarsel_GameOptions::GoToVideo);
    type.method("GoToGraphics", &Tarsel_GameOptions::GoToGraphics);
    type.method("GoToControls", &Tarsel_GameOptions::GoToControls);
    type.method("EnableAllPages", &Tarsel_GameOptions::EnableAllPages);
    type.method("DisplayBrightnessImageRef", &Tarsel_GameOptions::DisplayBrightnessImageRef);
    type.method("selectFirstButton", &Tarsel_GameOptions::selectFirstButton);
}

void Tarsel_GameOptions::onCreate()
{
    // The first instance stays and a later one destroys its whole object, so the references held
    // by the running menu remain valid.
    if (Instance && Instance.get() != this) {
        object().destroy();
        return;
    }
    Instance = *this;
}

void Tarsel_GameOptions::onFirstFrame()
{
    if (!OptionsCanvas)
        OptionsCanvas = get<engine::ui::CanvasGroup>();
    // The menu starts hidden and is enabled by ShowTheOptions.
    enableCanvas(object(), false);
    // The list is read once. Rows keep an index into it, so it must not be reordered or shortened
    // after they are built.
    resolutions = engine::display().resolutions();
    // A root that already has children is taken as filled, and no second set of rows is added.
    if (!ResolutionAuxRoot || !ResolutionAuxRoot->children().empty() || !ResolutionBtn)
        return;
    // The content gets the height of one row more than there are entries: 12 resolutions make it
    // 13 * RowHeight high.
    if (ResolutionContent)
        ResolutionContent->setHeight(float(resolutions.size() + 1) * RowHeight);
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        const engine::Ref<engine::Object> row = engine::instantiate(ResolutionBtn, ResolutionAuxRoot);
        if (const auto button = row->get<Tarsel_GameOptionsResButton>()) {
            button->Resolution = resolutionText(resolutions[i]);
            button->ResIndex = int(i);
            // Called at once, so that the row has its label without waiting for its own first
            // frame.
            button->showResolution();
        }
    }
}

// Gives for instance "1920x1080 60hz". The same format is used for the list rows and for the
// current value, so the two read alike.
std::string Tarsel_GameOptions::resolutionText(const engine::Resolution& resolution)
{
    return std::to_string(resolution.width) + "x" + std::to_string(resolution.height) + " "
        + std::to_string(resolution.refreshRate) + "hz";
}

// Goes through all text components, inactive ones included, and uses the name of each one's object
// as the key into the options texts. A text whose name is no key is left alone. A match is also
// made active, so this can show a text object that was switched off; renaming such an object cuts
// it off from translation.
void Tarsel_GameOptions::RenameTextsByLanguage()
{
    const auto& options = texts().Game_Options;
    for (const engine::Ref<engine::ui::Text>& text :
        engine::findComponents<engine::ui::Text>(engine::Inactive::Include)) {
        if (const std::string* value = System::textNamed(options, text->object().name())) {
            text->object().setActive(true);
            text->setText(*value);
        }
    }
}

// Opens the menu. The component g and the method name m are kept until HideTheOptions, which calls
// m on g; a null g or an empty m means no call.
void Tarsel_GameOptions::ShowTheOptions(const engine::Ref<engine::Component>& g, const std::string& m)
{
    hideResolutionAux();
    // Starts each visit as unchanged, so that closing without touching anything neither applies
    // the profile nor delays the callback.
    changesMade = false;
    exitOBJ = g;
    exitEvent = m;
    showing_ = true;
    // Done on every opening, which picks up a language changed since the last one.
    RenameTextsByLanguage();
    enableCanvas(object(), true);
    if (OptionsCanvas)
        start(FadeObject(0, 1, FadeIn, OptionsCanvas, false));
    // No selection is asked for here, because the short SelectDelay would let it fall early in the
    // opening; the longer call below takes its place.
    GoToGeneral(false);
    currentPage = 0;
    // 0.55 + 0.11 = 0.66 seconds after opening.
    callLater("selectFirstButton", FirstSelectDelay + SelectDelay);
}

// Closes the menu and hands control back. Clearing showing_ stops onFrame from handling input
// during the fade, so a second press of cancel cannot close the menu twice.
void Tarsel_GameOptions::HideTheOptions()
{
    DisableAllPages();
    // A selection still pending from the opening or a page change would otherwise land in a menu
    // that is closed.
    cancelCalls("selectFirstButton");
    showing_ = false;
    float delay = 0;
    // The profile is applied once for the whole visit, and the callback then waits ApplyDelay;
    // without changes the delay is 0.
    if (changesMade) {
        if (const auto& manager = System::Tarsel_SystemManager::Instance)
            manager->ApplyProfileSettings();
        delay = ApplyDelay;
    }
    if (exitOBJ && !exitEvent.empty())
        exitOBJ->callLater(exitEvent, delay);
    // With a canvas group the canvas is disabled at the end of the fade, without one right away.
    if (OptionsCanvas)
        start(FadeObject(1, 0, FadeOut, OptionsCanvas, true));
    else
        enableCanvas(object(), false);
}

// Fades the group over `length` while it does not respond to input. The group is taken by value,
// since a reference parameter could dangle once the routine has been suspended. DistroyAfter
// destroys nothing: it leaves the group unresponsive and disables the menu's canvas.
engine::Routine Tarsel_GameOptions::FadeObject(
    float start, float end, float length, engine::Ref<engine::ui::CanvasGroup> obj, bool DistroyAfter)
{
    obj->setResponsive(false);
    obj->object().setActive(true);
    co_await IGUI::fadeAlpha(obj, start, end, length);
    // The group may have gone away during the wait.
    if (!obj)
        co_return;
    // Sets the exact end value. onFrame compares the alpha with 1 and would ignore input if the
    // fade stopped just short of it.
    obj->setAlpha(end);
    obj->setResponsive(true);
    if (DistroyAfter) {
        obj->setResponsive(false);
        enableCanvas(object(), false);
    }
}

void Tarsel_GameOptions::onFrame()
{
    const engine::Input& input = engine::input();
    // Input counts only when the menu is fully faded in and not closing.
    if (OptionsCanvas && OptionsCanvas->alpha() == 1 && showing_) {
        if (input.pressed("UI-CANCEL"))
            return HideTheOptions();
        if (input.pressed("UI-PREV") || input.pressed("UI-PREV-SECONDARYN")) {
            // Both directions wrap around: back from page 0 leads to 3, forward from 3 to 0.
            currentPage = currentPage <= 0 ? PageCount - 1 : currentPage - 1;
            openPage(currentPage);
        } else if (input.pressed("UI-NEXT") || input.pressed("UI-NEXT-SECONDARYN")) {
            currentPage = currentPage < PageCount - 1 ? currentPage + 1 : 0;
            openPage(currentPage);
        }
        // Runs each frame, not only on a key press, because the scrolling approaches its target in
        // small steps.
        autoScroll();
    }
    // Shows the picture of the input device in use. This part does not depend on the menu being
    // open, and it touches the objects only when the state differs from the last one seen.
    const auto& manager = System::Tarsel_SystemManager::Instance;
    if (!manager || manager->GetInputState() == _lastState)
        return;
    _lastState = manager->GetInputState();
    setShown(KeyboardController, _lastState == InputState::MouseKeyboard);
    setShown(XboxController, _lastState == InputState::Joystick);
    setShown(MobileController, _lastState == InputState::Touch);
}

// Maps a position of the previous and next keys to its page. The order here is the order in which
// the keys walk through the pages.
void Tarsel_GameOptions::openPage(int page)
{
    hideResolutionAux();
    switch (page) {
    case 0:
        return GoToGeneral(true);
    case 1:
        return GoToVideo();
    case 2:
        return GoToControls();
    // The fourth position is the graphics page, which has no tab of its own.
    default:
        return GoToGraphics();
    }
}

void Tarsel_GameOptions::hideResolutionAux()
{
    setShown(ResolutionAux, false);
}

void Tarsel_GameOptions::DisableAllPages()
{
    // showPage sets the bar to 1 again after binding it to the new page.
    if (ScrollBar)
        ScrollBar->setValue(0);
    markTab(General, false);
    markTab(Video, false);
    markTab(Controls, false);
    setShown(SCGeneral, false);
    setShown(SCVideo, false);
    setShown(SCGraphics, false);
    setShown(SCControls, false);
}

void Tarsel_GameOptions::EnableAllPages()
{
    if (ScrollBar)
        ScrollBar->setValue(0);
    markTab(General, true);
    markTab(Video, true);
    markTab(Controls, false);
    setShown(SCGeneral, true);
    setShown(SCControls, true);
    setShown(SCGraphics, false);
}

// The one way to switch pages: everything is hidden first, so at most one page and one tab are
// shown afterwards. Both arguments may be null; a null tab leaves every tab unmarked. The page
// becomes m_ScrollRect, on which selectFirstButton and autoScroll work, even when it is null.
void Tarsel_GameOptions::showPage(
    const engine::Ref<engine::Object>& tab, const engine::Ref<engine::ui::ScrollView>& page)
{
    hideResolutionAux();
    DisableAllPages();
    markTab(tab, true);
    setShown(page, true);
    m_ScrollRect = page;
    // The bar is shared by the pages, so it is bound to this one before its value is set. 1 is the
    // top of the page.
    if (page && ScrollBar) {
        page->setScrollBar(ScrollBar);
        ScrollBar->setValue(1);
    }
}

// Pass false when the caller schedules the selection itself, as ShowTheOptions does.
void Tarsel_GameOptions::GoToGeneral(bool selectButton)
{
    showPage(General, SCGeneral);
    if (selectButton)
        callLater("selectFirstButton", SelectDelay);
}

void Tarsel_GameOptions::GoToVideo()
{
    showPage(Video, SCVideo);
    callLater("selectFirstButton", SelectDelay);
}

void Tarsel_GameOptions::GoToGraphics()
{
    showPage(nullptr, SCGraphics);
    // The texture resolution can be changed only from the menu scene; elsewhere its row is hidden.
    setShown(TextureResOption, currentScene() == Scenes::A_Menu);
    callLater("selectFirstButton", SelectDelay);
}

void Tarsel_GameOptions::GoToControls()
{
    showPage(Controls, SCControls);
    callLater("selectFirstButton", SelectDelay);
}

// Selects the first button of the current page, for control without a pointer. It is reached
// through callLater, which gives a page that was just made active a moment before one of its
// widgets is selected.
void Tarsel_GameOptions::selectFirstButton()
{
    if (!m_ScrollRect)
        return;
    // Drops the selection left on the previous page, also when the new page has no button to take
    // it.
    engine::ui::select(nullptr);
    if (const auto button = m_ScrollRect->object().getInChildren<engine::ui::Button>(engine::Inactive::Include))
        engine::ui::select(button->object());
}

// Moves the page a little each frame until the selected row is in view. It does nothing without a
// page, without a selected row, or while the page is hidden.
void Tarsel_GameOptions::autoScroll()
{
    if (!m_ScrollRect || !_selectedGO || !m_ScrollRect->object().activeInHierarchy())
        return;
    const auto view = m_ScrollRect->get<engine::ui::Rect>();
    const auto row = _selectedGO->get<engine::ui::Rect>();
    const engine::Ref<engine::ui::Rect> content = m_ScrollRect->content();
    if (!view || !row || !content)
        return;
    const float Hc = content->height();
    const float Hv = view->height();
    const float hs = row->height();
    // All of the page in view: nothing to scroll, and no division by zero below.
    if (Hc - Hv <= 0)
        return;
    const engine::Vec2 position = m_ScrollRect->normalizedPosition();
    // c is the height of the view's lower edge above the bottom of the content, and d the row's
    // height on the same scale. With content 1000, view 400 and position 1, c is 600; a row placed
    // 700 below the view has d = 1000 - 700 = 300.
    const float c = (Hc - Hv) * position.y;
    const float d = Hc - (view->localPosition().y - row->localPosition().y);
    float target;
    // One row height is kept as a margin at both edges. For c = 600, d = 300 and a row of 50, the
    // upper limit is 600 - 50 + 400 = 950 and the lower one 650. As 300 is below 650, the target
    // is (300 - 50) / 600, about 0.42. Between the limits the page stays where it is.
    if (d > c - hs + Hv)
        target = (d + hs - Hv) / (Hc - Hv);
    else if (d < c + hs)
        target = (d - hs) / (Hc - Hv);
    else
        return;
    // Capped at 1, so that a long frame lands on the target and does not overshoot it. The
    // horizontal position is drawn towards 0 by the same share.
    const float blend = std::clamp(scrollSpeed * engine::deltaTime(), 0.0f, 1.0f);
    m_ScrollRect->setNormalizedPosition(position + (engine::Vec2{0, target} - position) * blend);
}

// Shows the reference picture only while the brightness slider is selected, which is recognised by
// its object's name; renaming that object in the scene would keep the picture hidden.
void Tarsel_GameOptions::DisplayBrightnessImageRef()
{
    if (!BrightnessRef)
        return;
    const engine::Ref<engine::Object> selected = engine::ui::selected();
    const bool shown = selected && selected->name() == "_brightnessSlider";
    BrightnessRef->object().setActive(shown);
    if (shown) {
        engine::Color color = BrightnessRef->color();
        color.a = settings().Brightness / BrightnessScale;
        BrightnessRef->setColor(color);
    }
}

// Carries out a press on an option and returns the text the button should now display. Nearly
// every case moves the setting to its next value; the screen resolution opens its list and returns
// the value still in force.
std::string Tarsel_GameOptions::ChangeOptionFromButton(OptionButtonType t)
{
    // Set for every press, opening the resolution list included. ChangeResolution does not set it
    // and relies on the press that opened the list.
    changesMade = true;
    switch (t) {
    case OptionButtonType::VoiceLanguage:
        return VoiceLanguageForward();
    case OptionButtonType::SubtitleLanguage:
        return SubtitleLanguageForward();
    case OptionButtonType::ShowSubtitle:
        return ShowSubtitleForward();
    case OptionButtonType::ScreenResolution:
        OpenResolutionAux();
        return currentResolution();
    case OptionButtonType::AmbientOcclusion:
        return AOForward();
    case OptionButtonType::Motionblur:
        return MOForward();
    case OptionButtonType::Shadows:
        return SHForward();
    case OptionButtonType::ChromaticAberration:
        return CHForward();
    case OptionButtonType::Depthoffield:
        return DPForward();
    case OptionButtonType::NoiseAndGrain:
        return NGForward();
    case OptionButtonType::TextureResolution:
        return TXRForward();
    case OptionButtonType::ShadowResolution:
        return SHRForward();
    case OptionButtonType::Antialiasing:
        return AARForward();
    case OptionButtonType::Reflections:
        return REFForward();
    case OptionButtonType::SubtitleSize:
        return SubtitleSizeForward();
    case OptionButtonType::InvertCameraX:
        return InvertCameraXForward();
    case OptionButtonType::InvertCameraY:
        return InvertCameraYForward();
    case OptionButtonType::VSync:
        return VSyncForward();
    case OptionButtonType::VolumetricLight:
        return VolumetricLightForward();
    case OptionButtonType::HDR:
        return HDRForward();
    case OptionButtonType::Bloom:
        return BloomForward();
    }
    return {};
}

// The display text of a setting, read without changing it. The stepping methods end here too, so a
// button shows the same text after a press as after being enabled. A setting outside the range
// known to pick() gives an empty string.
std::string Tarsel_GameOptions::GetOptionButtonValue(OptionButtonType t)
{
    const System::Tarsel_ProfileCfg& s = settings();
    const auto& w = words();
    switch (t) {
    case OptionButtonType::VoiceLanguage:
        // The voice is English whatever the record holds, in line with VoiceLanguageForward.
        return w.LanguageEN;
    case OptionButtonType::SubtitleLanguage:
        return languageName(s.SubtitleLanguage);
    case OptionButtonType::ShowSubtitle:
        return yesNo(s.ShowSubtitle);
    case OptionButtonType::ScreenResolution:
        return currentResolution();
    case OptionButtonType::AmbientOcclusion:
        return onOff(s.AmbientOcclusion);
    case OptionButtonType::Motionblur:
        return onOff(s.MotionBlur);
    case OptionButtonType::Shadows:
        return onOff(s.Shadows);
    // Chromatic aberration is kept in the record's bloom field, and bloom in its fog field.
    case OptionButtonType::ChromaticAberration:
        return onOff(s.Bloom);
    case OptionButtonType::Depthoffield:
        return onOff(s.DepthOfField);
    case OptionButtonType::NoiseAndGrain:
        return onOff(s.NoiseAndGrain);
    case OptionButtonType::TextureResolution:
        return pick(s.TextureQuality, {&w.GraphicQuallityHigh, &w.GraphicQuallityMedium, &w.GraphicQuallityLow});
    case OptionButtonType::ShadowResolution:
        return pick(s.ShadowsResolution,
            {&w.GraphicQuallityUltra, &w.GraphicQuallityHigh, &w.GraphicQuallityMedium, &w.GraphicQuallityLow});
    case OptionButtonType::Antialiasing:
        return pick(s.Antialiasing,
            {&w.AntialiasingOff, &w.Antialiasing2x, &w.Antialiasing4x, &w.Antialiasing8x, &w.Antialiasing16x});
    case OptionButtonType::Reflections:
        return onOff(s.Reflections);
    case OptionButtonType::SubtitleSize:
        // Any value other than 0 and 1 reads as large.
        return s.SubtitleSize == 0 ? w.Small : s.SubtitleSize == 1 ? w.Normal : w.Large;
    case OptionButtonType::InvertCameraX:
        return yesNo(s.InvertCameraX);
    case OptionButtonType::InvertCameraY:
        return yesNo(s.InvertCameraY);
    case OptionButtonType::VSync:
        return onOff(s.VSync);
    case OptionButtonType::VolumetricLight:
        return onOff(s.VolumetricLight);
    case OptionButtonType::HDR:
        return onOff(s.HDR);
    case OptionButtonType::Bloom:
        return onOff(s.Fog);
    }
    return {};
}

// Finds the text for the resolution in use and notes its position in currentResolutionIndex, which
// is 0 when nothing matches.
std::string Tarsel_GameOptions::currentResolution()
{
    // Showing never changes the setting: the entry of the player's choice, else the screen's, else the stored text.
    currentResolutionIndex = 0;
    if (resolutions.empty())
        return {};
    const System::Tarsel_ProfileCfg& s = settings();
    const engine::Resolution& screen = engine::display().resolution();
    // The stored size is searched through the whole list before the screen's size gets its turn.
    // Only width and height are compared, so the first entry of a size stands for all its refresh
    // rates.
    for (const auto& [width, height] :
        {std::pair{s.ResolutionWidth, s.ResolutionHeight}, std::pair{screen.width, screen.height}}) {
        for (std::size_t i = 0; i < resolutions.size(); ++i) {
            if (resolutions[i].width == width && resolutions[i].height == height) {
                currentResolutionIndex = int(i);
                return resolutionText(resolutions[i]);
            }
        }
    }
    return resolutionText({s.ResolutionWidth, s.ResolutionHeight, s.ResolutionRefreshRate});
}

// Stores the chosen entry and closes the list. The display mode is not touched here: it waits for
// the profile to be applied on closing. An index outside the list changes no setting and leaves
// the list open, but returns an empty text, which is also written to ResolutionText.
std::string Tarsel_GameOptions::ChangeResolution(int index)
{
    std::string text;
    if (!resolutions.empty() && index >= 0 && index < int(resolutions.size())) {
        hideResolutionAux();
        currentResolutionIndex = index;
        const engine::Resolution& chosen = resolutions[std::size_t(index)];
        System::Tarsel_ProfileCfg& s = settings();
        s.ResolutionWidth = chosen.width;
        s.ResolutionHeight = chosen.height;
        s.ResolutionRefreshRate = chosen.refreshRate;
        text = resolutionText(chosen);
    }
    if (ResolutionText)
        ResolutionText->setText(text);
    return text;
}

void Tarsel_GameOptions::OpenResolutionAux()
{
    setShown(ResolutionAux, true);
}

std::string Tarsel_GameOptions::VoiceLanguageForward()
{
    // English is the only voice, so a press has nothing to step through.
    settings().VoiceLanguage = Language::EN;
    return GetOptionButtonValue(OptionButtonType::VoiceLanguage);
}

std::string Tarsel_GameOptions::SubtitleLanguageForward()
{
    // The pages are hidden while the texts are replaced. Showing the general page again at the end
    // enables its widgets anew, and each of them then reads its value in the new language.
    DisableAllPages();
    System::Tarsel_ProfileCfg& s = settings();
    // ZHSI is taken as the last language: the step after it gives 0, the first one.
    s.SubtitleLanguage = Language((int(s.SubtitleLanguage) + 1) % (int(Language::ZHSI) + 1));
    if (const auto& manager = System::Tarsel_SystemManager::Instance) {
        // The manager is told at once, since the texts read just below have to be in the new
        // language already.
        manager->CurrentTextLanguage = s.SubtitleLanguage;
        manager->CurrentVoiceLanguage = Language::EN;
        manager->SetTextLanguage(s.SubtitleLanguage);
    }
    RenameTextsByLanguage();
    // Read after the language switch, so the name returned is also in the new language.
    const std::string value = GetOptionButtonValue(OptionButtonType::SubtitleLanguage);
    GoToGeneral(true);
    return value;
}

// Defines a method that flips one on/off field and returns its new text. `type` has to be the
// button whose case in GetOptionButtonValue reads the same `field`; otherwise the press would
// change one setting and display another.
#define TARSEL_TOGGLE(step, field, type)                                                                               \
    std::string Tarsel_GameOptions::step()                                                                             \
    {                                                                                                                  \
        settings().field = !settings().field;                                                                          \
        return GetOptionButtonValue(OptionButtonType::type);                                                           \
    }

// The names of field and type differ on purpose in two lines: CHForward flips Bloom and
// BloomForward flips Fog, the same pairs that GetOptionButtonValue reads.
TARSEL_TOGGLE(ShowSubtitleForward, ShowSubtitle, ShowSubtitle)
TARSEL_TOGGLE(AOForward, AmbientOcclusion, AmbientOcclusion)
TARSEL_TOGGLE(MOForward, MotionBlur, Motionblur)
TARSEL_TOGGLE(SHForward, Shadows, Shadows)
TARSEL_TOGGLE(CHForward, Bloom, ChromaticAberration)
TARSEL_TOGGLE(DPForward, DepthOfField, Depthoffield)
TARSEL_TOGGLE(NGForward, NoiseAndGrain, NoiseAndGrain)
TARSEL_TOGGLE(REFForward, Reflections, Reflections)
TARSEL_TOGGLE(InvertCameraXForward, InvertCameraX, InvertCameraX)
TARSEL_TOGGLE(InvertCameraYForward, InvertCameraY, InvertCameraY)
TARSEL_TOGGLE(VSyncForward, VSync, VSync)
TARSEL_TOGGLE(VolumetricLightForward, VolumetricLight, VolumetricLight)
TARSEL_TOGGLE(HDRForward, HDR, HDR)
TARSEL_TOGGLE(BloomForward, Fog, Bloom)
#undef TARSEL_TOGGLE

std::string Tarsel_GameOptions::TXRForward()
{
    // Three steps for the three names in GetOptionButtonValue: 0, 1, 2 and back to 0. A count
    // above the number of names would produce an empty label.
    cycle(settings().TextureQuality, 3);
    return GetOptionButtonValue(OptionButtonType::TextureResolution);
}

std::string Tarsel_GameOptions::SHRForward()
{
    cycle(settings().ShadowsResolution, 4);
    return GetOptionButtonValue(OptionButtonType::ShadowResolution);
}

std::string Tarsel_GameOptions::AARForward()
{
    cycle(settings().Antialiasing, 5);
    return GetOptionButtonValue(OptionButtonType::Antialiasing);
}

std::string Tarsel_GameOptions::SubtitleSizeForward()
{
    cycle(settings().SubtitleSize, 3);
    return GetOptionButtonValue(OptionButtonType::SubtitleSize);
}

// Stores a slider's value. The three volumes are also passed to the audio engine, so the player
// hears the change while dragging; brightness and camera sensitivity are only stored.
void Tarsel_GameOptions::ChangeOptionFromSlider(OptionSliderType t, float val)
{
    changesMade = true;
    System::Tarsel_ProfileCfg& s = settings();
    switch (t) {
    case OptionSliderType::DialogueVolume:
        s.DialogueVolume = val;
        engine::audio().setParameter("dx_volume", val);
        return;
    case OptionSliderType::MusicVolume:
        s.MusicVolume = val;
        engine::audio().setParameter("mx_volume", val);
        return;
    case OptionSliderType::Brightness:
        s.Brightness = val;
        return;
    case OptionSliderType::VerticalCameraSens:
        s.CameraYSensitivity = val;
        return;
    case OptionSliderType::HorizontalCameraSens:
        s.CameraXSensitivity = val;
        return;
    case OptionSliderType::SFXVolume:
        s.SFXVolume = val;
        engine::audio().setParameter("sx_volume", val);
        return;
    case OptionSliderType::QualitySetting:
        s.QualitySetting = val;
        // The level is a whole number, so the fraction is cut off: 2.9 sets level 2, while the
        // record keeps 2.9.
        engine::display().setQualityLevel(int(val));
        return;
    }
}

float Tarsel_GameOptions::GetOptionSliderValue(OptionSliderType t)
{
    const System::Tarsel_ProfileCfg& s = settings();
    switch (t) {
    case OptionSliderType::DialogueVolume:
        return s.DialogueVolume;
    case OptionSliderType::MusicVolume:
        return s.MusicVolume;
    case OptionSliderType::Brightness:
        return s.Brightness;
    case OptionSliderType::VerticalCameraSens:
        return s.CameraYSensitivity;
    case OptionSliderType::HorizontalCameraSens:
        return s.CameraXSensitivity;
    case OptionSliderType::SFXVolume:
        return s.SFXVolume;
    case OptionSliderType::QualitySetting:
        return s.QualitySetting;
    }
    return 0;
}

void Tarsel_GameOptionsButton::describe(engine::Type<Tarsel_GameOptionsButton>& type)
{
    type.field("Type", &Tarsel_GameOptionsButton::Type);
    type.method("SetValue", &Tarsel_GameOptionsButton::SetValue);
    type.method("getValue", &Tarsel_GameOptionsButton::getValue);
}

void Tarsel_GameOptionsButton::onFirstFrame()
{
    // The label is found only here, and SetValue does nothing before that; the delay in onEnable
    // leaves time for it.
    curButton = get<engine::ui::Button>();
    _valueTxt = firstChildText(object());
    if (curButton)
        curButton->clicked.connect(*this, [this] { changeValue(); });
}

// Runs again whenever the page is shown, so a value changed elsewhere is picked up.
void Tarsel_GameOptionsButton::onEnable()
{
    callLater("getValue", ValueDelay);
}

void Tarsel_GameOptionsButton::SetValue(const std::string& value)
{
    if (_valueTxt)
        _valueTxt->setText(value);
}

void Tarsel_GameOptionsButton::getValue()
{
    if (const auto& options = Tarsel_GameOptions::Instance)
        SetValue(options->GetOptionButtonValue(Type));
}

void Tarsel_GameOptionsButton::changeValue()
{
    const auto& options = Tarsel_GameOptions::Instance;
    if (!options)
        return;
    // Languages can be changed only in the main menu. During a game the press is ignored, without
    // a sound; when there is no Tarsel_SystemStates the state is not asked for and the press goes
    // through.
    const bool language = Type == Tarsel_GameOptions::OptionButtonType::VoiceLanguage
        || Type == Tarsel_GameOptions::OptionButtonType::SubtitleLanguage;
    if (language && System::Tarsel_SystemStates::Instance && gameState() != GameState::MainMenu)
        return;
    const std::string value = options->ChangeOptionFromButton(Type);
    // A press on the resolution only opens the list, so its label is left alone; ChangeResolution
    // writes the new text once a row is chosen.
    if (Type != Tarsel_GameOptions::OptionButtonType::ScreenResolution)
        SetValue(value);
    postSound("play_sx_ui_click");
}

void Tarsel_GameOptionsButton::onSelect()
{
    postSound("play_sx_ui_hover");
    // The object two levels up is handed over as the selected item, since that is the whole row
    // and not just the button in it.
    if (const auto& options = Tarsel_GameOptions::Instance; options && object().parent())
        options->SetSelectedItem(object().parent()->parent());
}

void Tarsel_GameOptionsResButton::describe(engine::Type<Tarsel_GameOptionsResButton>& type)
{
    type.field("ResIndex", &Tarsel_GameOptionsResButton::ResIndex);
    type.field("Resolution", &Tarsel_GameOptionsResButton::Resolution);
}

void Tarsel_GameOptionsResButton::onFirstFrame()
{
    curButton = get<engine::ui::Button>();
    if (curButton)
        curButton->clicked.connect(*this, [this] { changeValue(); });
    // Repeats the label for a row whose Resolution was filled in by other means than the menu's
    // list.
    showResolution();
}

void Tarsel_GameOptionsResButton::showResolution()
{
    // Looks the label up itself, because the menu calls this right after creating the row, before
    // onFirstFrame has run.
    _valueTxt = firstChildText(object());
    if (_valueTxt)
        _valueTxt->setText(Resolution);
}

void Tarsel_GameOptionsResButton::changeValue()
{
    if (const auto& options = Tarsel_GameOptions::Instance; options && _valueTxt)
        _valueTxt->setText(options->ChangeResolution(ResIndex));
    postSound("play_sx_ui_click");
}

void Tarsel_GameOptionsResButton::onSelect()
{
    postSound("play_sx_ui_hover");
    if (const auto& options = Tarsel_GameOptions::Instance; options && object().parent())
        options->SetSelectedItem(object().parent()->parent());
}

void Tarsel_GameOptionsSlider::describe(engine::Type<Tarsel_GameOptionsSlider>& type)
{
    type.field("Type", &Tarsel_GameOptionsSlider::Type);
    type.method("getValue", &Tarsel_GameOptionsSlider::getValue);
    type.method("enableHover", &Tarsel_GameOptionsSlider::enableHover);
}

void Tarsel_GameOptionsSlider::onFirstFrame()
{
    curSlider = get<engine::ui::Slider>();
    if (curSlider)
        curSlider->changed.connect(*this, [this](float f) { changeValue(f); });
}

void Tarsel_GameOptionsSlider::onEnable()
{
    // The value comes at 0.1 seconds and enableHover at 0.5, so the slider has taken its stored
    // value before its sounds are enabled.
    callLater("getValue", ValueDelay);
    callLater("enableHover", HoverDelay);
}

void Tarsel_GameOptionsSlider::getValue()
{
    if (const auto& options = Tarsel_GameOptions::Instance; options && curSlider)
        curSlider->setValue(options->GetOptionSliderValue(Type));
}

// Runs for each change the slider reports, many times in one drag. Every value is stored, but the
// sound is held back.
void Tarsel_GameOptionsSlider::changeValue(float f)
{
    if (const auto& options = Tarsel_GameOptions::Instance)
        options->ChangeOptionFromSlider(Type, f);
    const float now = float(engine::clock().time());
    // _lastPlayedSFX holds the earliest time for the next sound, not the time of the last one:
    // with a sound at 10 seconds it becomes 10 + SoundGap, and changes up to then stay silent.
    if (canHover && now > _lastPlayedSFX) {
        postSound("play_sx_ui_slider");
        _lastPlayedSFX = now + SoundGap;
    }
}

void Tarsel_GameOptionsSlider::onSelect()
{
    // The hover sound waits for canHover, so a slider selected as its page opens can stay silent;
    // the row is reported in either case.
    if (canHover)
        postSound("play_sx_ui_hover");
    if (const auto& options = Tarsel_GameOptions::Instance; options && object().parent())
        options->SetSelectedItem(object().parent()->parent());
}

}
