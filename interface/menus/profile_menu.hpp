#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
class InputLine;
class Slider;
class Text;
}

namespace Tarsel::Menu {

/// The older main menu, around a list of three named profiles, with a camera that moves between stops as the
/// panels change. Its controls call it; the options screen calls it back.
class Tarsel_MainMenu : public engine::Component {
public:
    enum class MenuState { Idle, ProfileMenu, NewProfile, MainMenu, DeleteProfile, Options, ConfirmNewGame };

    static inline engine::Ref<Tarsel_MainMenu> Instance;

    engine::Ref<engine::ui::CanvasGroup> MenuCanvas;
    engine::Ref<engine::ui::CanvasGroup> BrightnessCanvas; ///< for the scene; the menu does not use it
    engine::Ref<engine::ui::CanvasGroup> ProfilesMenuCanvas;
    engine::Ref<engine::ui::CanvasGroup> MainMenuCanvas;
    engine::Ref<engine::ui::CanvasGroup> NewProfileCanvas;
    engine::Ref<engine::ui::CanvasGroup> SavingCanvas; ///< for the scene; the menu does not use it
    engine::Ref<engine::ui::CanvasGroup> DeleteProfileCanvas;
    engine::Ref<engine::ui::CanvasGroup> BlockerCanvas; ///< stops the pointer while a panel slides
    engine::Ref<engine::ui::CanvasGroup> ConfirmNewGameCanvas;
    engine::Ref<engine::ui::Text> SelectedProfileName; ///< for the scene; the menu does not use it
    engine::Ref<engine::ui::Text> ProfileOneText;
    engine::Ref<engine::ui::Text> ProfileTwoText;
    engine::Ref<engine::ui::Text> ProfileThreeText;
    engine::Ref<engine::ui::Slider> NoProfileBrightnessSlider; ///< for the scene; the menu does not use it
    engine::Ref<engine::ui::Button> Profile1Btn;
    engine::Ref<engine::ui::Button> NewGameBtn;
    engine::Ref<engine::ui::Button> ContinueBtn;
    /// For the scene; the menu does not use them.
    engine::Ref<engine::ui::Button> DeleteProfileMenuBtn, SaveBtn, CancelBtn;
    engine::Ref<engine::ui::Button> DelBtn;
    engine::Ref<engine::ui::Button> BackDelBtn;
    engine::Ref<engine::ui::Button> SaveProfileBtn;
    engine::Ref<engine::ui::InputLine> ProfileInput;
    engine::Ref<engine::Object> cameraTransform;
    std::vector<engine::Ref<engine::Object>> CameraPositions; ///< the camera's stops
    engine::Ref<engine::Object> MenuAudioGO; ///< where the menu's ambience is stopped
    int currentCameraIndex = 0;

    static void describe(engine::Type<Tarsel_MainMenu>& type);

    /// Up to ten letters, digits, spaces and hyphens, in capitals.
    static std::string cleanProfileName(std::string_view typed);

    void ChangeProfilesText(const std::string& p1, const std::string& p2, const std::string& p3);
    void SelectProfile1() { PlayForwardSound(); }
    void SelectProfile2() { PlayForwardSound(); }
    void SelectProfile3() { PlayForwardSound(); }
    void GotoNewProfile();
    void CreateNewProfile();
    void CancelCreateProfile();
    void ExitNewProfile();
    void BackToProfileMenu();
    void NewGameMenu();
    void ConfirmNewGameMenu();
    void BackFromConfirmNewGame();
    void ContinueGameMenu();
    void CheckProfileSave();
    void SelectOptionsMenu();
    /// The options screen hands back.
    void BackToMainMenu();
    void DeleteProfileOptionMenu();
    void ConfirmDeleteProfileOptionsMenu();
    void BackFromDeleteProfileOptionMenu();
    void GoToCredits();
    void ExitGame();
    void NextCameraPosition();
    void PrevCameraPosition();
    void PlayOnOverSound();
    void PlaySelectedSound();
    void PlayForwardSound();
    void PlayBackSound();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void clearFocus();
    void ChangeCamera();
    void questionNewGame();
    void setConfNewGameState();
    void startNewGame();
    void setMenuCanvas(bool shown);
    static bool fullyShown(const engine::Ref<engine::ui::CanvasGroup>& group);
    static void show(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha, bool responsive);
    engine::Routine playMainSong();
    engine::Routine LoadNewGame(float sec);
    engine::Routine LoadCredits(float sec);
    engine::Routine waitCreateProfile();
    engine::Routine waitDeleteProfile();
    engine::Routine FadeObject(float start, float end, float length, engine::Ref<engine::ui::CanvasGroup> group,
        bool disableAfter, engine::Ref<engine::ui::CanvasGroup> followUp);
    engine::Routine MoveObject(float distance, float time, engine::Ref<engine::ui::CanvasGroup> group,
        bool disableAfter, bool toRight, engine::Ref<engine::ui::CanvasGroup> followUp);

    MenuState m_MenuState = MenuState::ProfileMenu;
};

}
