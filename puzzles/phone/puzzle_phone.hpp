#pragma once

#include "core/sound/banks.hpp"
#include "core/sound/voice_over.hpp"
#include "puzzles/framework/puzzle.hpp"

namespace engine {
class Template;
}

namespace engine::ui {
class Button;
class Text;
}

namespace Tarsel::Scene {
class Tarsel_SceneEvent_VessaMessages;
}

namespace Tarsel::SceneShots {
class Tarsel_SceneShot;
}

namespace Tarsel::Puzzles {

/// A number that the telephone answers, and the phone's method that runs when its call connects.
struct Numbers {
    std::string Code; ///< matched whole
    std::string Method;
};

/// The house's telephone. The receiver picked up, a keypad dials numbers: a few connect to calls that give an object,
/// a song or, at Christmas, the cut-scene of the code; the rest are busy. A ringing call and Vessa's messages come to
/// the player instead when they wait. The phone is never solved: what it gave is kept in the profile.
class Tarsel_Puzzle_Phone : public Tarsel_Puzzle {
public:
    enum class PhoneStatus { Idle, OnCall, Typing, Waiting };

    PhoneStatus PhoneSt = PhoneStatus::Idle;
    engine::Ref<engine::Object> PuzzleUI; ///< the keypad, shown while the receiver is up
    std::vector<engine::Ref<engine::ui::Button>> Buttons; ///< 1 to 9, 0, call, end
    engine::Ref<engine::ui::Text> UiText; ///< the typed number
    engine::Ref<engine::ui::Text> UiCallText;
    engine::Ref<engine::ui::Text> UiEndText;
    engine::Ref<engine::Object> CameraPosition;
    engine::Ref<engine::Object> CameraPositionMobile; ///< where the camera looks at the keypad from
    std::vector<engine::Ref<engine::Object>> DisableOnStartPuzzle; ///< hidden while the receiver is up
    engine::Ref<engine::Template> UI3D_1217; ///< the model shown with the reward of 1217
    engine::Ref<engine::Object> PhoneRingObj; ///< where the ringing sounds
    engine::Ref<Scene::Tarsel_SceneEvent_VessaMessages> FromVessa;
    engine::Ref<SceneShots::Tarsel_SceneShot> Cutscene; ///< played by 1225
    bool IsPhoneRingging = false; ///< the next pick-up of the receiver plays the ringing call

    static constexpr float dialToneDelay = 1; ///< seconds from the pick-up or hang-up to the dial tone
    static constexpr float keysLiveDelay = 0.1f; ///< seconds from the dial tone to the keys
    static constexpr float hangUpDelay = 0.1f;
    static constexpr float ringBackSeconds = 0.8f;
    static constexpr float answerDelay = 0.2f;
    static constexpr float busySeconds = 2.5f;
    static constexpr float songSeconds = 31;

    static void describe(engine::Type<Tarsel_Puzzle_Phone>& type);

    void NumOne() { insertDigit(1); }
    void NumTwo() { insertDigit(2); }
    void NumThree() { insertDigit(3); }
    void NumFour() { insertDigit(4); }
    void NumFive() { insertDigit(5); }
    void NumSix() { insertDigit(6); }
    void NumSeven() { insertDigit(7); }
    void NumEight() { insertDigit(8); }
    void NumNine() { insertDigit(9); }
    void NumZero() { insertDigit(0); }
    void CallButton();
    /// Clears the number; on a call, ends it as a skip does.
    void EndButton();
    /// The Christmas corridor's shot is skipped.
    void ExternalOnLeaveCall();
    void GoToBusy();

protected:
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    /// What a skip must stop.
    enum class PendingBank { None, EasterEgg, Messages, RingingCall };

    void registerCommand(std::string code, std::string method);
    void clearNumbers();
    void GoToIdle();
    void instantIdle();
    void showButton(bool skipLabel);
    void insertDigit(int digit);
    void GoToCall();
    void HangUpCall();
    void SkipVoiceOver();
    void INGAME3ThePhoneCall();
    void MessagesFromVessaPhoneCall();
    void ThirdPieceOfAString();
    void QuillaneFamily();
    void XmasCode();
    void giveReward();

    engine::Routine waitDialToneToType();
    engine::Routine waitCallToStart(std::string method);
    engine::Routine waitCallToBusy();
    engine::Routine playPhoneCallSequence();
    engine::Routine playVessaMessagesPhoneCallSequence();
    engine::Routine playCall(
        VoiceOver::Tarsel_VoiceOver::Lines VoiceOver::Tarsel_VoiceOver::*lines, Banks bank, bool waitsNoDelay);
    engine::Routine waitGiveReward();
    engine::Routine easterEgg();

    std::string code;
    std::vector<Numbers> _validNumbers;
    bool m_canSkip = false;
    PendingBank _unload_bank = PendingBank::None;
    bool rewardPending = false; ///< 1217 has connected and its object is still to come
};

}
