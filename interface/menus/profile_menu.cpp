/*
 * Runs a main menu made of canvas groups that fade in and out, with m_MenuState telling which
 * panel the keys act on. Button methods change the state, start fades and post sounds; onFrame
 * turns accept and cancel presses into calls of the same methods, but only once the panel
 * concerned is fully shown. Longer steps run as routines that wait, then unlock controls or load a
 * scene through the system manager. Idle matches no key branch, so setting it keeps keys from
 * acting during such a wait. The camera moves towards its current stop on every frame.
 */
#include "interface/menus/profile_menu.hpp"

#include "core/common.hpp"
#include "core/profile/stored_types.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/input_line.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/unicode.hpp"
#include "interface/common/screen_fade.hpp"
#include "interface/options/game_options.hpp"

namespace Tarsel::Menu {
namespace {

// Seconds a panel takes to fade or slide.
constexpr float PanelFade = 0.5f;
constexpr float FollowUpDelay = 0.1f;
constexpr float FollowUpLonger = 0.5f; ///< seconds added to the length of a follow-up fade
constexpr float SongDelay = 2;
constexpr float SongRest = 1.5f;
// Longer than PanelFade, so the menu has been faded out for about 1.5 seconds when the load
// begins.
constexpr float NewGameDelay = 2;
constexpr float CreditsDelay = 0.5f;
constexpr float FormLock = 1.2f; ///< seconds the form's controls rest after a press
// Equal to PanelFade, so the question starts to take keys at about the time it is fully visible.
constexpr float ConfirmationDelay = 0.5f;
constexpr float CameraFollow = 2; ///< share of the way a second
constexpr float CameraNear = 0.01f;
// Distance of the slide in the panel's local position; BackToProfileMenu passes it negated.
constexpr float PanelSlide = 20;
constexpr std::size_t NameLength = 10;
constexpr engine::Color ContinueShown{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color ContinueGreyed{0.36f, 0.36f, 0.36f, 1};

System::Tarsel_SystemManager* manager()
{
    return System::Tarsel_SystemManager::Instance.get();
}

// An unassigned text is skipped, so callers need no test of their own.
void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->setText(value);
}

void setInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable)
{
    if (button)
        button->setInteractable(interactable);
}

/// Characters, not bytes: a single letter with an accent is one.
std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    // takeCharacter shortens the view by one character, which is what ends the loop; an empty text
    // gives 0.
    for (; !text.empty(); ++count)
        engine::takeCharacter(text);
    return count;
}

// No live profile counts as no saves: NewGameMenu then starts without asking and ContinueGameMenu
// does nothing.
bool hasSaves()
{
    const System::Tarsel_Profile* profile = liveProfile();
    return profile && profile->TotalSaves > 0;
}

}

// The strings are the names by which methods are reached indirectly: callLater is given
// "setConfNewGameState" and the options screen "BackToMainMenu", so a name changed here has to
// change there too.
void Tarsel_MainMenu::describe(engine::Type<Tarsel_MainMenu>& type)
{
    type.field("MenuCanvas", &Tarsel_MainMenu::MenuCanvas);
    type.field("BrightnessCanvas", &Tarsel_MainMenu::BrightnessCanvas);
    type.field("ProfilesMenuCanvas", &Tarsel_MainMenu::ProfilesMenuCanvas);
    type.field("MainMenuCanvas", &Tarsel_MainMenu::MainMenuCanvas);
    type.field("NewProfileCanvas", &Tarsel_MainMenu::NewProfileCanvas);
    type.field("SavingCanvas", &Tarsel_MainMenu::SavingCanvas);
    type.field("DeleteProfileCanvas", &Tarsel_MainMenu::DeleteProfileCanvas);
    type.field("BlockerCanvas", &Tarsel_MainMenu::BlockerCanvas);
    type.field("ConfirmNewGameCanvas", &Tarsel_MainMenu::ConfirmNewGameCanvas);
    type.field("SelectedProfileName", &Tarsel_MainMenu::SelectedProfileName);
    type.field("ProfileOneText", &Tarsel_MainMenu::ProfileOneText);
    type.field("ProfileTwoText", &Tarsel_MainMenu::ProfileTwoText);
    type.field("ProfileThreeText", &Tarsel_MainMenu::ProfileThreeText);
    type.field("NoProfileBrightnessSlider", &Tarsel_MainMenu::NoProfileBrightnessSlider);
    type.field("Profile1Btn", &Tarsel_MainMenu::Profile1Btn);
    type.field("NewGameBtn", &Tarsel_MainMenu::NewGameBtn);
    type.field("ContinueBtn", &Tarsel_MainMenu::ContinueBtn);
    type.field("DeleteProfileMenuBtn", &Tarsel_MainMenu::DeleteProfileMenuBtn);
    type.field("SaveBtn", &Tarsel_MainMenu::SaveBtn);
    type.field("CancelBtn", &Tarsel_MainMenu::CancelBtn);
    type.field("DelBtn", &Tarsel_MainMenu::DelBtn);
    type.field("BackDelBtn", &Tarsel_MainMenu::BackDelBtn);
    type.field("SaveProfileBtn", &Tarsel_MainMenu::SaveProfileBtn);
    type.field("ProfileInput", &Tarsel_MainMenu::ProfileInput);
    type.field("cameraTransform", &Tarsel_MainMenu::cameraTransform);
    type.field("CameraPositions", &Tarsel_MainMenu::CameraPositions);
    type.field("MenuAudioGO", &Tarsel_MainMenu::MenuAudioGO);
    type.readable("m_MenuState", &Tarsel_MainMenu::m_MenuState);
    type.readable("currentCameraIndex", &Tarsel_MainMenu::currentCameraIndex);
    type.method("SelectProfile1", &Tarsel_MainMenu::SelectProfile1);
    type.method("SelectProfile2", &Tarsel_MainMenu::SelectProfile2);
    type.method("SelectProfile3", &Tarsel_MainMenu::SelectProfile3);
    type.method("GotoNewProfile", &Tarsel_MainMenu::GotoNewProfile);
    type.method("CreateNewProfile", &Tarsel_MainMenu::CreateNewProfile);
    type.method("CancelCreateProfile", &Tarsel_MainMenu::CancelCreateProfile);
    type.method("ExitNewProfile", &Tarsel_MainMenu::ExitNewProfile);
    type.method("BackToProfileMenu", &Tarsel_MainMenu::BackToProfileMenu);
    type.method("NewGameMenu", &Tarsel_MainMenu::NewGameMenu);
    type.method("ConfirmNewGameMenu", &Tarsel_MainMenu::ConfirmNewGameMenu);
    type.method("BackFromConfirmNewGame", &Tarsel_MainMenu::BackFromConfirmNewGame);
    type.method("ContinueGameMenu", &Tarsel_MainMenu::ContinueGameMenu);
    type.method("CheckProfileSave", &Tarsel_MainMenu::CheckProfileSave);
    type.method("SelectOptionsMenu", &Tarsel_MainMenu::SelectOptionsMenu);
    type.method("BackToMainMenu", &Tarsel_MainMenu::BackToMainMenu);
    type.method("DeleteProfileOptionMenu", &Tarsel_MainMenu::DeleteProfileOptionMenu);
    type.method("ConfirmDeleteProfileOptionsMenu", &Tarsel_MainMenu::ConfirmDeleteProfileOptionsMenu);
    type.method("BackFromDeleteProfileOptionMenu", &Tarsel_MainMenu::BackFromDeleteProfileOptionMenu);
    type.method("GoToCredits", &Tarsel_MainMenu::GoToCredits);
    type.method("ExitGame", &Tarsel_MainMenu::ExitGame);
    type.method("NextCameraPosition", &Tarsel_MainMenu::NextCameraPosition);
    type.method("PrevCameraPosition", &Tarsel_MainMenu::PrevCameraPosition);
    type.method("PlayOnOverSound", &Tarsel_MainMenu::PlayOnOverSound);
    type.method("PlaySelectedSound", &Tarsel_MainMenu::PlaySelectedSound);
    type.method("PlayForwardSound", &Tarsel_MainMenu::PlayForwardSound);
    type.method("PlayBackSound", &Tarsel_MainMenu::PlayBackSound);
    type.method("setConfNewGameState", &Tarsel_MainMenu::setConfNewGameState);
}

// Filters first, then trims, then cuts, so leading spaces and dropped signs do not use up the ten
// places. For " ab_c-1 " the kept text is " ABC-1 " and the result "ABC-1"; a text of nothing but
// spaces or dropped signs gives an empty string.
std::string Tarsel_MainMenu::cleanProfileName(std::string_view typed)
{
    std::string kept;
    for (const char c : typed) {
        // The cast is needed because isalnum and toupper have undefined behaviour for a negative
        // char.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == ' ' || c == '-')
            kept += static_cast<char>(std::toupper(u));
    }
    const auto first = kept.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    // Both positions are indices into kept: for " ABC-1 " they are 1 and 5, which gives a length
    // of 5.
    kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
    return kept.substr(0, NameLength);
}

void Tarsel_MainMenu::onCreate()
{
    // The most recently created menu takes the place of an earlier one.
    Instance = *this;
}

void Tarsel_MainMenu::show(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha, bool responsive)
{
    if (!group)
        return;
    group->setAlpha(alpha);
    group->setResponsive(responsive);
}

// Asks for exactly 1, so a panel still fading in, say at 0.9, does not take key presses yet.
bool Tarsel_MainMenu::fullyShown(const engine::Ref<engine::ui::CanvasGroup>& group)
{
    return group && group->alpha() == 1;
}

void Tarsel_MainMenu::onFirstFrame()
{
    show(MenuCanvas, 1, true);
    if (NewProfileCanvas)
        NewProfileCanvas->setAlpha(0);
    if (MainMenuCanvas)
        MainMenuCanvas->setResponsive(false);
    if (NewProfileCanvas)
        NewProfileCanvas->setResponsive(false);
    clearFocus();
    start(playMainSong());
    // Without loaded settings the volumes stay as they are.
    if (liveSettings())
        applyVolumes(*liveSettings());
}

// Gives the menu two seconds before the game state changes to MainMenu and the mouse cursor is
// taken into use; without a SystemStates instance both are skipped.
engine::Routine Tarsel_MainMenu::playMainSong()
{
    co_await engine::seconds(SongDelay);
    if (const auto& states = System::Tarsel_SystemStates::Instance) {
        states->SetState(GameState::MainMenu);
        states->UseMouseCursor();
    }
    co_await engine::seconds(SongRest);
}

void Tarsel_MainMenu::clearFocus()
{
    // The pointer exit has to go out before the selection is dropped, since afterwards selected()
    // no longer gives the button. A Tarsel_MainMenuButton on it answers with leave() and so loses
    // its highlight.
    if (const engine::Ref<engine::Object> selected = engine::ui::selected();
        selected && selected->get<engine::ui::Button>())
        engine::ui::send(selected, engine::ui::Signal::PointerExit);
    engine::ui::select(nullptr);
}

// The else-if chain handles the keys of one panel a frame, so a state set by one branch is not
// acted on by the next in the same frame.
void Tarsel_MainMenu::onFrame()
{
    const engine::Input& input = engine::input();
    const bool accept = input.pressed("UI-ACCEPT-SECONDARY");
    const bool cancel = input.pressed("UI-CANCEL");
    if (m_MenuState == MenuState::NewProfile && fullyShown(NewProfileCanvas)) {
        // Accept wins when both keys are pressed in one frame, here and in the branches below.
        if (accept)
            CreateNewProfile();
        else if (cancel)
            CancelCreateProfile();
    } else if (m_MenuState == MenuState::DeleteProfile && fullyShown(DeleteProfileCanvas) && (accept || cancel)) {
        clearFocus();
        // Set before the handler runs, because BackFromDeleteProfileOptionMenu sets MainMenu
        // itself; in the other order Idle would overwrite that and cancel would stop working in
        // the main menu.
        m_MenuState = MenuState::Idle;
        accept ? ConfirmDeleteProfileOptionsMenu() : BackFromDeleteProfileOptionMenu();
    } else if (m_MenuState == MenuState::ConfirmNewGame && fullyShown(ConfirmNewGameCanvas) && (accept || cancel)) {
        clearFocus();
        m_MenuState = MenuState::MainMenu;
        accept ? ConfirmNewGameMenu() : BackFromConfirmNewGame();
    } else if (m_MenuState == MenuState::MainMenu && fullyShown(MainMenuCanvas) && cancel) {
        clearFocus();
        m_MenuState = MenuState::Idle;
        BackToProfileMenu();
    }
    // With nothing selected, the first directional input picks a starting button. The two excluded
    // states keep it from moving the focus out of the name form or the delete question to a button
    // of another panel.
    if (!engine::ui::selected() && m_MenuState != MenuState::NewProfile && m_MenuState != MenuState::DeleteProfile
        && (input.axis("UI-VERTICAL") != 0 || input.axis("UI-HORIZONTAL") != 0)) {
        if (fullyShown(MainMenuCanvas) && NewGameBtn)
            NewGameBtn->select();
        else if (fullyShown(ProfilesMenuCanvas) && Profile1Btn)
            Profile1Btn->select();
    }
    ChangeCamera();
}

// Covers a share of the remaining way each frame, so the move slows as it nears the stop: with a
// frame of 0.02 seconds t is 0.04, and a distance of 10 becomes 9.6, then 9.216. The camera rests
// only when it is within CameraNear and its rotation equals the stop's.
void Tarsel_MainMenu::ChangeCamera()
{
    const auto* stop = entryAt(CameraPositions, currentCameraIndex);
    if (!stop || !*stop || !cameraTransform)
        return;
    const engine::Object& target = **stop;
    if (engine::distance(cameraTransform->position(), target.position()) <= CameraNear
        && cameraTransform->rotation() == target.rotation())
        return;
    const float t = CameraFollow * engine::deltaTime();
    cameraTransform->setRotation(engine::lerp(cameraTransform->rotation(), target.rotation(), t));
    cameraTransform->setPosition(engine::lerp(cameraTransform->position(), target.position(), t));
}

// The stop is looked up before the index changes, so when there is none, or the entry is unset,
// the camera keeps the stop it has.
void Tarsel_MainMenu::NextCameraPosition()
{
    if (const auto* stop = entryAt(CameraPositions, currentCameraIndex + 1); stop && *stop)
        ++currentCameraIndex;
}

// Counterpart of NextCameraPosition: SelectOptionsMenu steps forward and BackToMainMenu steps
// back.
void Tarsel_MainMenu::PrevCameraPosition()
{
    if (const auto* stop = entryAt(CameraPositions, currentCameraIndex - 1); stop && *stop)
        --currentCameraIndex;
}

// Fades one group and then, if given, a second. With a length of 0.5 the first takes 0.5 seconds,
// a pause of 0.1 follows, and the second fades in over 1.0. The inner call passes no follow-up, so
// the chain ends there.
engine::Routine Tarsel_MainMenu::FadeObject(float start, float end, float length,
    engine::Ref<engine::ui::CanvasGroup> group, bool disableAfter, engine::Ref<engine::ui::CanvasGroup> followUp)
{
    if (!group)
        co_return;
    IGUI::wakeGroup(*group);
    co_await IGUI::fadeAlpha(group, start, end, length);
    // References are tested again after each wait, as the objects may be gone by then. The group
    // stays responsive until its fade is over.
    if (disableAfter && group)
        group->setResponsive(false);
    if (!followUp)
        co_return;
    co_await engine::seconds(FollowUpDelay);
    if (followUp)
        co_await FadeObject(0, 1, length + FollowUpLonger, followUp, false, nullptr);
}

// Slides a group sideways from wherever it stands. The sign of distance and toRight work together:
// BackToProfileMenu passes -20 with toRight, so from x 100 the target is 80, and at i = 0.5 the
// panel stands at 90.
engine::Routine Tarsel_MainMenu::MoveObject(float distance, float time, engine::Ref<engine::ui::CanvasGroup> group,
    bool disableAfter, bool toRight, engine::Ref<engine::ui::CanvasGroup> followUp)
{
    if (!group)
        co_return;
    show(BlockerCanvas, 1, true);
    group->object().setActive(true);
    if (const engine::Ref<engine::ui::Rect> rect = group->get<engine::ui::Rect>()) {
        const engine::Vec2 from = rect->localPosition();
        const float to = from.x + (toRight ? distance : -distance);
        // i grows from 0 to 1 over time seconds. Each position is worked out from the starting
        // point, so rounding does not add up from frame to frame.
        for (float i = 0; i <= 1; i += engine::deltaTime() / time) {
            if (rect)
                rect->setLocalPosition({from.x + (to - from.x) * i, from.y});
            co_await engine::endOfFrame();
        }
    }
    if (disableAfter && group)
        group->setResponsive(false);
    if (followUp) {
        co_await engine::seconds(FollowUpDelay);
        // Started, not awaited, so the second slide runs on its own; its null follow-up ends the
        // chain.
        start(MoveObject(distance, time, followUp, false, toRight, nullptr));
    }
    show(BlockerCanvas, 0, false);
}

void Tarsel_MainMenu::ChangeProfilesText(const std::string& p1, const std::string& p2, const std::string& p3)
{
    setText(ProfileOneText, p1);
    setText(ProfileTwoText, p2);
    setText(ProfileThreeText, p3);
}

void Tarsel_MainMenu::GotoNewProfile()
{
    show(MainMenuCanvas, 0, false);
    if (ProfileInput)
        ProfileInput->setText("");
    start(FadeObject(0, 1, PanelFade, NewProfileCanvas, false, nullptr));
    m_MenuState = MenuState::NewProfile;
    // The focus is cleared before the input line is selected; the other way round clearFocus would
    // drop the selection again.
    clearFocus();
    if (ProfileInput)
        ProfileInput->select();
}

// Goes on only when at least two characters are typed: "A" is ignored and the form stays open,
// "AB" is taken. The line then shows the cleaned name, and the form stays locked until
// waitCreateProfile releases it.
void Tarsel_MainMenu::CreateNewProfile()
{
    if (!ProfileInput || characters(ProfileInput->text()) <= 1)
        return;
    clearFocus();
    m_MenuState = MenuState::Idle;
    ProfileInput->setText(cleanProfileName(ProfileInput->text()));
    PlayForwardSound();
    ProfileInput->setInteractable(false);
    setInteractable(SaveProfileBtn, false);
    start(waitCreateProfile());
}

// Unlocks the controls before the form fades out, so they work when it is opened again.
engine::Routine Tarsel_MainMenu::waitCreateProfile()
{
    co_await engine::seconds(FormLock);
    if (ProfileInput)
        ProfileInput->setInteractable(true);
    setInteractable(SaveProfileBtn, true);
    start(FadeObject(1, 0, PanelFade, NewProfileCanvas, true, nullptr));
    clearFocus();
}

// Switches panels at once, without a fade, whereas ExitNewProfile fades the form and leaves
// m_MenuState as it is.
void Tarsel_MainMenu::CancelCreateProfile()
{
    clearFocus();
    m_MenuState = MenuState::ProfileMenu;
    show(NewProfileCanvas, 0, false);
    show(ProfilesMenuCanvas, 1, true);
    clearFocus();
}

void Tarsel_MainMenu::ExitNewProfile()
{
    start(FadeObject(1, 0, PanelFade, NewProfileCanvas, true, nullptr));
}

void Tarsel_MainMenu::DeleteProfileOptionMenu()
{
    clearFocus();
    // The main menu keeps its alpha behind the question and only stops responding.
    if (MainMenuCanvas)
        MainMenuCanvas->setResponsive(false);
    PlayForwardSound();
    start(FadeObject(0, 1, PanelFade, DeleteProfileCanvas, false, nullptr));
    m_MenuState = MenuState::DeleteProfile;
    clearFocus();
}

// Both buttons rest while waitDeleteProfile counts down, so a second press of either cannot come
// in between.
void Tarsel_MainMenu::ConfirmDeleteProfileOptionsMenu()
{
    clearFocus();
    PlayForwardSound();
    setInteractable(DelBtn, false);
    setInteractable(BackDelBtn, false);
    start(waitDeleteProfile());
}

// After the pause the panel is hidden at once, and BackToProfileMenu does the slide, the fade and
// the camera step.
engine::Routine Tarsel_MainMenu::waitDeleteProfile()
{
    co_await engine::seconds(FormLock);
    setInteractable(DelBtn, true);
    setInteractable(BackDelBtn, true);
    show(DeleteProfileCanvas, 0, false);
    BackToProfileMenu();
    clearFocus();
}

void Tarsel_MainMenu::BackFromDeleteProfileOptionMenu()
{
    m_MenuState = MenuState::MainMenu;
    PlayBackSound();
    start(FadeObject(1, 0, PanelFade, DeleteProfileCanvas, true, nullptr));
    show(MainMenuCanvas, 1, true);
    clearFocus();
}

void Tarsel_MainMenu::BackToProfileMenu()
{
    PlayBackSound();
    // Slide and fade run side by side for half a second. The fade is the one that makes the main
    // menu unresponsive at its end, and each brings in ProfilesMenuCanvas after its own pause of
    // 0.1 seconds.
    start(MoveObject(-PanelSlide, PanelFade, MainMenuCanvas, false, true, ProfilesMenuCanvas));
    start(FadeObject(1, 0, PanelFade, MainMenuCanvas, true, ProfilesMenuCanvas));
    PrevCameraPosition();
    clearFocus();
}

void Tarsel_MainMenu::startNewGame()
{
    // This call is what sets a new game apart from ContinueGameMenu, which starts the same fade
    // and load without it. It takes effect at once, two seconds before the load.
    profiles().ClearProfile();
    start(FadeObject(1, 0, PanelFade, MainMenuCanvas, true, nullptr));
    start(LoadNewGame(NewGameDelay));
}

// Asks first only when the profile has saves; with TotalSaves at 0 the game starts directly.
void Tarsel_MainMenu::NewGameMenu()
{
    clearFocus();
    PlayForwardSound();
    if (hasSaves())
        questionNewGame();
    else
        startNewGame();
}

void Tarsel_MainMenu::questionNewGame()
{
    // The menu stays in view behind the question but takes no input.
    show(MainMenuCanvas, 1, false);
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->LastTimeSaved = System::DateTime::local(engine::application().now());
    start(FadeObject(0, 1, PanelFade, ConfirmNewGameCanvas, false, nullptr));
    // The state changes half a second later, so an accept pressed while the question is still
    // fading in does not answer it.
    callLater("setConfNewGameState", ConfirmationDelay);
}

void Tarsel_MainMenu::setConfNewGameState()
{
    m_MenuState = MenuState::ConfirmNewGame;
}

void Tarsel_MainMenu::ConfirmNewGameMenu()
{
    clearFocus();
    PlayForwardSound();
    startNewGame();
}

void Tarsel_MainMenu::BackFromConfirmNewGame()
{
    clearFocus();
    show(MainMenuCanvas, 1, true);
    show(ConfirmNewGameCanvas, 0, false);
}

void Tarsel_MainMenu::ContinueGameMenu()
{
    // Tested here as well as in CheckProfileSave, so a call without a save does nothing even if
    // the button was not updated.
    if (!hasSaves())
        return;
    clearFocus();
    PlayForwardSound();
    start(FadeObject(1, 0, PanelFade, MainMenuCanvas, true, nullptr));
    start(LoadNewGame(NewGameDelay));
}

// Keeps the Continue button in step with the save count: one save or more enables it with the
// light colour, none disables it and greys the label.
void Tarsel_MainMenu::CheckProfileSave()
{
    if (!ContinueBtn)
        return;
    const bool saved = liveProfile() && liveProfile()->TotalSaves >= 1;
    // The label is looked for on the button's first child only; a text placed elsewhere keeps its
    // colour.
    const auto children = ContinueBtn->object().children();
    if (!children.empty()) {
        if (const auto label = children.front()->get<engine::ui::Text>())
            label->setColor(saved ? ContinueShown : ContinueGreyed);
    }
    ContinueBtn->setEnabled(saved);
}

engine::Routine Tarsel_MainMenu::LoadNewGame(float sec)
{
    co_await engine::seconds(sec);
    // The ambience is stopped after the wait, right before the load, so it plays on while the menu
    // fades out.
    if (MenuAudioGO)
        engine::audio().post("stop_sx_amb_menu_a", MenuAudioGO);
    if (manager())
        manager()->LoadNewGame();
}

// Canvas, raycaster and group are switched together, so a hidden menu neither shows nor catches
// the pointer while the options are open.
void Tarsel_MainMenu::setMenuCanvas(bool shown)
{
    if (!MenuCanvas)
        return;
    IGUI::enableCanvas(MenuCanvas->object(), shown);
    if (const auto raycaster = MenuCanvas->get<engine::ui::Raycaster>())
        raycaster->setEnabled(shown);
    show(MenuCanvas, shown ? 1.0f : 0.0f, shown);
}

void Tarsel_MainMenu::SelectOptionsMenu()
{
    clearFocus();
    m_MenuState = MenuState::Options;
    PlayForwardSound();
    NextCameraPosition();
    setMenuCanvas(false);
    // BackToMainMenu is passed by name and reverses what was done here: the state, the canvas and
    // the camera step.
    if (const auto& options = Tarsel_GameOptions::Instance)
        options->ShowTheOptions(*this, "BackToMainMenu");
}

void Tarsel_MainMenu::BackToMainMenu()
{
    m_MenuState = MenuState::MainMenu;
    setMenuCanvas(true);
    PlayBackSound();
    PrevCameraPosition();
    start(FadeObject(0, 1, PanelFade, MainMenuCanvas, false, nullptr));
    clearFocus();
}

void Tarsel_MainMenu::GoToCredits()
{
    PlayForwardSound();
    start(LoadCredits(CreditsDelay));
    // The menu stops responding at once, so nothing else can be chosen in the half second before
    // the credits load.
    if (MenuCanvas)
        MenuCanvas->setResponsive(false);
}

engine::Routine Tarsel_MainMenu::LoadCredits(float sec)
{
    co_await engine::seconds(sec);
    if (MenuAudioGO)
        engine::audio().post("stop_sx_amb_menu_a", MenuAudioGO);
    if (manager())
        manager()->LoadCredits();
}

void Tarsel_MainMenu::ExitGame()
{
    clearFocus();
    engine::application().exit();
}

void Tarsel_MainMenu::PlayOnOverSound()
{
    postSound("play_sx_ui_hover");
}

void Tarsel_MainMenu::PlaySelectedSound()
{
    postSound("play_sx_ui_click");
}

// Posts the same click as PlaySelectedSound; the methods here that lead onward use this one.
void Tarsel_MainMenu::PlayForwardSound()
{
    postSound("play_sx_ui_click");
}

void Tarsel_MainMenu::PlayBackSound()
{
    postSound("play_sx_ui_back");
}

}
