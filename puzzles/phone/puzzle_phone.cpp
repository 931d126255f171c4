/*
 * Runs a telephone as a state machine over PhoneSt. Picking up leads to GoToIdle, which plays a
 * waiting story call or gives a dial tone; digits then gather in code, and GoToCall runs the
 * method stored for that number or plays the busy tone. The delays are routines, while digits,
 * keys and leaving test PhoneSt, so a routine has to set the state before it waits. Story calls
 * and 032107 end in HangUpCall, which returns to GoToIdle; 1217 and 1225 put the phone away
 * instead.
 */
#include "puzzles/phone/puzzle_phone.hpp"

#include "core/common.hpp"

#include "core/sound/voice_over_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/template.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/items/puzzle_steps.hpp"
#include "scenes/events/phone_events.hpp"
#include "scenes/shots/scene_shot.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Puzzles {

using Interaction::ObjectId;
using Scene::EventId;
using VoiceOver::Tarsel_VoiceOver;

namespace {

constexpr int KeyCount = 12; ///< ten digits, call and end
// playCall waits this twice before the first line, so 2 seconds, and once after the last.
constexpr float CallLead = 1; ///< seconds before the first line and after the last
constexpr float RewardWait = 2; ///< seconds of the 1217 call before it clicks
constexpr float RewardLeave = 1;
constexpr float RewardShown = 1;
constexpr float SongLead = 2;
constexpr float SongClick = 0.5f;
constexpr float SongSubtitle = 2;

IGUI::Tarsel_YesOrNoPrompt* prompt()
{
    // Null when no prompt exists, so callers test the result before using it.
    return IGUI::Tarsel_YesOrNoPrompt::Instance.get();
}

void killSubtitle()
{
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->KillSubtitle();
}

void clearVoiceCallback()
{
    if (const auto& voices = VoiceOver::Tarsel_VoiceOverManager::Instance)
        voices->ClearCallback();
}

}

void Tarsel_Puzzle_Phone::describe(engine::Type<Tarsel_Puzzle_Phone>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("PhoneSt", &Tarsel_Puzzle_Phone::PhoneSt);
    type.field("PuzzleUI", &Tarsel_Puzzle_Phone::PuzzleUI);
    type.field("Buttons", &Tarsel_Puzzle_Phone::Buttons);
    type.field("UiText", &Tarsel_Puzzle_Phone::UiText);
    type.field("UiCallText", &Tarsel_Puzzle_Phone::UiCallText);
    type.field("UiEndText", &Tarsel_Puzzle_Phone::UiEndText);
    type.field("CameraPosition", &Tarsel_Puzzle_Phone::CameraPosition);
    type.field("CameraPositionMobile", &Tarsel_Puzzle_Phone::CameraPositionMobile);
    type.field("DisableOnStartPuzzle", &Tarsel_Puzzle_Phone::DisableOnStartPuzzle);
    type.field("UI3D_1217", &Tarsel_Puzzle_Phone::UI3D_1217);
    type.field("PhoneRingObj", &Tarsel_Puzzle_Phone::PhoneRingObj);
    type.field("FromVessa", &Tarsel_Puzzle_Phone::FromVessa);
    type.field("Cutscene", &Tarsel_Puzzle_Phone::Cutscene);
    type.field("IsPhoneRingging", &Tarsel_Puzzle_Phone::IsPhoneRingging);
    type.readable("code", &Tarsel_Puzzle_Phone::code);
    type.readable("m_canSkip", &Tarsel_Puzzle_Phone::m_canSkip);
    type.method("NumOne", &Tarsel_Puzzle_Phone::NumOne);
    type.method("NumTwo", &Tarsel_Puzzle_Phone::NumTwo);
    type.method("NumThree", &Tarsel_Puzzle_Phone::NumThree);
    type.method("NumFour", &Tarsel_Puzzle_Phone::NumFour);
    type.method("NumFive", &Tarsel_Puzzle_Phone::NumFive);
    type.method("NumSix", &Tarsel_Puzzle_Phone::NumSix);
    type.method("NumSeven", &Tarsel_Puzzle_Phone::NumSeven);
    type.method("NumEight", &Tarsel_Puzzle_Phone::NumEight);
    type.method("NumNine", &Tarsel_Puzzle_Phone::NumNine);
    type.method("NumZero", &Tarsel_Puzzle_Phone::NumZero);
    type.method("CallButton", &Tarsel_Puzzle_Phone::CallButton);
    type.method("EndButton", &Tarsel_Puzzle_Phone::EndButton);
    type.method("ExternalOnLeaveCall", &Tarsel_Puzzle_Phone::ExternalOnLeaveCall);
    type.method("GoToBusy", &Tarsel_Puzzle_Phone::GoToBusy);
    type.method("GoToIdle", &Tarsel_Puzzle_Phone::GoToIdle);
    // This name and the next two are the strings that setupPuzzle stores with the numbers, and
    // GoToIdle above is the one given to callLater. A rename has to reach those strings too.
    type.method("ThirdPieceOfAString", &Tarsel_Puzzle_Phone::ThirdPieceOfAString);
    type.method("QuillaneFamily", &Tarsel_Puzzle_Phone::QuillaneFamily);
    type.method("XmasCode", &Tarsel_Puzzle_Phone::XmasCode);
}

void Tarsel_Puzzle_Phone::setupPuzzle()
{
    IsPhoneRingging = false;
    if (UiText)
        UiText->setText("");
    // Emptied first, so a second setup does not list each number twice.
    _validNumbers.clear();
    registerCommand("1217", "ThirdPieceOfAString");
    registerCommand("032107", "QuillaneFamily");
    // In other scenes 1225 is not in the list and gets the busy tone like a wrong number.
    if (currentScene() == Scenes::D_House_Xmas)
        registerCommand("1225", "XmasCode");
    setActive(PuzzleUI, false);
    using Key = void (Tarsel_Puzzle_Phone::*)();
    // The order has to match Buttons: index 0 is one, 8 is nine, 9 is zero, 10 is call and 11 is
    // end. A list of only ten buttons would have all digits but neither call nor end.
    static constexpr Key Keys[KeyCount] = {&Tarsel_Puzzle_Phone::NumOne, &Tarsel_Puzzle_Phone::NumTwo,
        &Tarsel_Puzzle_Phone::NumThree, &Tarsel_Puzzle_Phone::NumFour, &Tarsel_Puzzle_Phone::NumFive,
        &Tarsel_Puzzle_Phone::NumSix, &Tarsel_Puzzle_Phone::NumSeven, &Tarsel_Puzzle_Phone::NumEight,
        &Tarsel_Puzzle_Phone::NumNine, &Tarsel_Puzzle_Phone::NumZero, &Tarsel_Puzzle_Phone::CallButton,
        &Tarsel_Puzzle_Phone::EndButton};
    // A keypad with fewer keys, or a key left out, binds what it has.
    for (int i = 0; i < KeyCount && i < std::ssize(Buttons); ++i) {
        if (Buttons[i])
            Buttons[i]->clicked.connect(*this, [this, key = Keys[i]] { (this->*key)(); });
    }
    clearNumbers();
    _unload_bank = PendingBank::None;
}

void Tarsel_Puzzle_Phone::registerCommand(std::string number, std::string method)
{
    _validNumbers.push_back({std::move(number), std::move(method)});
}

void Tarsel_Puzzle_Phone::clearNumbers()
{
    code.clear();
    if (UiText)
        UiText->setText("");
}

void Tarsel_Puzzle_Phone::onStartPuzzle()
{
    m_canSkip = false;
    setActive(DisableOnStartPuzzle, false);
    postSound("play_sx_int_telephonepuzzle_pickup_external");
    jumpCamera(CameraPositionMobile);
    setDepthOfField(1, 4.5f);
    setActive(PuzzleUI, true);
    GoToIdle();
    Tarsel_Puzzle::onStartPuzzle();
}

// Runs at the pick-up and again after HangUpCall, so one visit can pass through several calls: the
// ringing one first, then the messages if their event is running, and at last the dial tone. Each
// story call marks its event as executed, which keeps the next pass from choosing it again.
void Tarsel_Puzzle_Phone::GoToIdle()
{
    const bool inXmas = currentScene() == Scenes::D_House_Xmas;
    if (!inXmas && IsPhoneRingging && !profiles().IsEventExcuted(EventId::ThePhoneCallEnd)) {
        m_canSkip = true;
        PhoneSt = PhoneStatus::OnCall;
        INGAME3ThePhoneCall();
        engine::audio().post("stop_sx_env_phone_ring", PhoneRingObj);
        IsPhoneRingging = false;
        // Tells SkipVoiceOver which voices to stop and which bank to unload if the call is cut
        // short.
        _unload_bank = PendingBank::RingingCall;
    } else if (!inXmas && FromVessa && !profiles().IsEventExcuted(EventId::MessagesFromVessa)
        && FromVessa->Status == Scene::Tarsel_SceneEvent::EventStatus::Running) {
        m_canSkip = true;
        PhoneSt = PhoneStatus::OnCall;
        MessagesFromVessaPhoneCall();
        _unload_bank = PendingBank::Messages;
    } else {
        start(waitDialToneToType());
        return;
    }
    if (IGUI::Tarsel_YesOrNoPrompt* asker = prompt())
        asker->ShowSkipOnly(object(), "beforeLeavePuzzle", true, false);
}

engine::Routine Tarsel_Puzzle_Phone::waitDialToneToType()
{
    // Waiting holds off both the digits and the leave until instantIdle; the tone starts
    // dialToneDelay seconds in, and the keys go live keysLiveDelay after it.
    PhoneSt = PhoneStatus::Waiting;
    co_await engine::seconds(dialToneDelay);
    postSound("play_sx_int_telephonepuzzle_dialtone");
    co_await engine::seconds(keysLiveDelay);
    instantIdle();
}

// Also follows the busy tone, and then the keys are live at once with no new dial tone.
void Tarsel_Puzzle_Phone::instantIdle()
{
    clearNumbers();
    PhoneSt = PhoneStatus::Idle;
    CanInteract = true;
    showButton(false);
}

void Tarsel_Puzzle_Phone::showButton(bool skipLabel)
{
    IGUI::Tarsel_YesOrNoPrompt* asker = prompt();
    if (!asker)
        return;
    // A button already on screen is swapped in place; a new one is shown only when there is none.
    if (asker->IsShowingSkip())
        asker->SwapButton(object(), "beforeLeavePuzzle", skipLabel);
    else
        asker->ShowSkipOnly(object(), "beforeLeavePuzzle", skipLabel, false);
}

void Tarsel_Puzzle_Phone::INGAME3ThePhoneCall()
{
    if (liveProfile())
        profiles().ExecuteEvent(EventId::ThePhoneCallStart);
    CanInteract = false;
    // The bank is loaded before the routine starts. playCall unloads it at the end, and
    // SkipVoiceOver does so when the call is cut short.
    loadBank(Banks::vx_ingame_03);
    // Both are kept at the pick-up: a skipped call is not offered again.
    profiles().ExecuteEvent(EventId::ThePhoneCallEnd);
    if (IGUI::Tarsel_YesOrNoPrompt* asker = prompt())
        asker->ShowSkipOnly(object(), "beforeLeavePuzzle", true, false);
    start(playPhoneCallSequence());
}

void Tarsel_Puzzle_Phone::MessagesFromVessaPhoneCall()
{
    CanInteract = false;
    if (FromVessa)
        FromVessa->StopLight();
    loadBank(Banks::vx_ingame_02);
    profiles().ExecuteEvent(EventId::MessagesFromVessa);
    if (IGUI::Tarsel_YesOrNoPrompt* asker = prompt())
        asker->ShowSkipOnly(object(), "beforeLeavePuzzle", true, false);
    start(playVessaMessagesPhoneCallSequence());
}

engine::Routine Tarsel_Puzzle_Phone::playPhoneCallSequence()
{
    // The true makes playCall await every line's delay, even a zero one; the messages call passes
    // false and goes straight on at such lines.
    return playCall(&Tarsel_VoiceOver::INGAME_3_The_phone_call, Banks::vx_ingame_03, true);
}

engine::Routine Tarsel_Puzzle_Phone::playVessaMessagesPhoneCallSequence()
{
    return playCall(&Tarsel_VoiceOver::INGAME_2_The_messages_from_Vessa, Banks::vx_ingame_02, false);
}

// With two lines of delay 0 and 1 and length 3 and 4, the first starts after 2 seconds and the
// hang-up comes at 2 + 3 + 1 + 4 + 1 = 11. The steps after the loop are reached only by a call
// that runs out; SkipVoiceOver stops the routine and repeats the bank, subtitle and callback steps
// itself.
engine::Routine Tarsel_Puzzle_Phone::playCall(
    Tarsel_VoiceOver::Lines Tarsel_VoiceOver::*lines, Banks bank, bool waitsNoDelay)
{
    co_await engine::seconds(CallLead);
    postSound("play_sx_int_telephonepuzzle_hangup_internal");
    clearVoiceCallback();
    co_await engine::seconds(CallLead);
    // Read as the lines begin, and kept: the table may be read again meanwhile.
    const Tarsel_VoiceOver::Lines sequence = VoiceOver::voiceLines(lines);
    for (const Tarsel_VoiceOver::VoiceOver& line : sequence) {
        if (waitsNoDelay || line.Delay > 0)
            co_await engine::seconds(line.Delay);
        if (const auto& voices = VoiceOver::Tarsel_VoiceOverManager::Instance)
            voices->PlayVoiceOver(line.Id, *this, object(), line.Length);
        co_await engine::seconds(line.Length);
    }
    co_await engine::seconds(CallLead);
    killSubtitle();
    unloadBank(bank);
    HangUpCall();
    CanInteract = true;
    clearVoiceCallback();
    if (IGUI::Tarsel_YesOrNoPrompt* asker = prompt())
        asker->SwapButton(object(), "beforeLeavePuzzle", false);
}

void Tarsel_Puzzle_Phone::insertDigit(int digit)
{
    if (PhoneSt == PhoneStatus::OnCall || PhoneSt == PhoneStatus::Waiting)
        return;
    // The dial tone is stopped at the first digit only. After EndButton clears a number the state
    // stays Typing, so the next digit does not stop it again.
    if (PhoneSt == PhoneStatus::Idle && code.empty())
        postSound("stop_sx_int_telephonepuzzle_dialtone");
    // The number is kept as text, so the leading zero of 032107 counts and 32107 is a different
    // number.
    code += std::to_string(digit);
    if (UiText)
        UiText->setText(code);
    PhoneSt = PhoneStatus::Typing;
    engine::audio().setSwitch("telephone_dial", "dial_" + std::to_string(digit), object());
    postSound("play_sx_int_telephonepuzzle_dial");
}

void Tarsel_Puzzle_Phone::CallButton()
{
    postSound("play_sx_int_telephonepuzzle_button_generic");
    if (PhoneSt == PhoneStatus::Typing)
        GoToCall();
}

void Tarsel_Puzzle_Phone::EndButton()
{
    postSound("play_sx_int_telephonepuzzle_button_generic");
    // PhoneSt stays Typing here; the call key pressed next reaches GoToCall with an empty code and
    // is turned away there.
    if (PhoneSt == PhoneStatus::Typing)
        clearNumbers();
    else if (PhoneSt == PhoneStatus::OnCall)
        SkipVoiceOver();
}

void Tarsel_Puzzle_Phone::GoToCall()
{
    if (code.empty() || PhoneSt == PhoneStatus::OnCall || PhoneSt == PhoneStatus::Waiting)
        return;
    if (const auto& store = System::Tarsel_SystemStates::Instance)
        store->HideMouseCursor();
    PhoneSt = PhoneStatus::Waiting;
    // Stays false through the ring-back; instantIdle sets it again after a busy tone, and the
    // called number's own steps do so otherwise.
    CanInteract = false;
    // Only the whole number matches: 121 or 12170 gets the busy tone.
    const auto entry = std::ranges::find_if(
        _validNumbers, [&](const Numbers& number) { return !number.Code.empty() && number.Code == code; });
    // 1217 and 1225 answer until their puzzles are solved. 032107 is not tested here, so it can be
    // dialled again after it has been solved.
    const bool usedUp = entry != _validNumbers.end()
        && ((entry->Code == "1217" && profiles().IsPuzzleSolved(PuzzleId::Thelephone_1217))
            || (entry->Code == "1225" && profiles().IsPuzzleSolved(PuzzleId::ChristmasCode)));
    if (entry == _validNumbers.end() || usedUp)
        return GoToBusy();
    // 1225 gets no skip label, because XmasCode takes the prompt away as soon as the call is
    // answered.
    if (entry->Code != "1225")
        showButton(true);
    start(waitCallToStart(entry->Method));
}

// Waiting covers the whole ring-back, so no digit or leave gets in between the call key and the
// answer. OnCall has to be set before the method runs, since skipping and the click in HangUpCall
// both depend on it.
engine::Routine Tarsel_Puzzle_Phone::waitCallToStart(std::string method)
{
    PhoneSt = PhoneStatus::Waiting;
    co_await engine::seconds(0.1f);
    postSound("play_sx_int_telephonepuzzle_dialtone");
    co_await engine::seconds(ringBackSeconds);
    postSound("stop_sx_int_telephonepuzzle_dialtone");
    co_await engine::seconds(answerDelay);
    postSound("play_sx_int_telephonepuzzle_pickup_internal");
    clearFocus();
    PhoneSt = PhoneStatus::OnCall;
    call(method);
}

void Tarsel_Puzzle_Phone::GoToBusy()
{
    start(waitCallToBusy());
}

// The steps up to the answer are the same as in waitCallToStart. A timing changed in one has to
// change in the other, or a wrong number can be told before the busy tone.
engine::Routine Tarsel_Puzzle_Phone::waitCallToBusy()
{
    PhoneSt = PhoneStatus::Waiting;
    co_await engine::seconds(0.1f);
    postSound("play_sx_int_telephonepuzzle_dialtone");
    co_await engine::seconds(ringBackSeconds);
    postSound("stop_sx_int_telephonepuzzle_dialtone");
    co_await engine::seconds(answerDelay);
    postSound("play_sx_int_telephonepuzzle_busy");
    co_await engine::seconds(busySeconds);
    postSound("stop_sx_int_telephonepuzzle_busy");
    instantIdle();
}

void Tarsel_Puzzle_Phone::HangUpCall()
{
    // The click needs PhoneSt to be still OnCall, so callers must not change it first. Waiting
    // then blocks digits and leaving until GoToIdle runs, hangUpDelay seconds later.
    if (PhoneSt == PhoneStatus::OnCall)
        postSound("play_sx_int_telephonepuzzle_hangup_internal");
    PhoneSt = PhoneStatus::Waiting;
    callLater("GoToIdle", hangUpDelay);
}

void Tarsel_Puzzle_Phone::ThirdPieceOfAString()
{
    // Recorded at once, so 1217 is used up from here on; rewardPending keeps the reward owed until
    // giveReward, whether the call runs out or is skipped.
    profiles().SolvePuzzle(PuzzleId::Thelephone_1217);
    rewardPending = true;
    start(waitGiveReward());
}

// Counted from the answer, the click comes at 2 seconds, the leave at 2 + 1 = 3 and the reward at
// 3 + 1 = 4.
engine::Routine Tarsel_Puzzle_Phone::waitGiveReward()
{
    co_await engine::seconds(RewardWait);
    postSound("play_sx_int_telephonepuzzle_hangup_internal");
    co_await engine::seconds(RewardLeave);
    // Has to come before the leave: beforeLeavePuzzle takes OnCall for a skip, and SkipVoiceOver
    // would stop this very routine.
    PhoneSt = PhoneStatus::Idle;
    CanInteract = true;
    beforeLeavePuzzle();
    co_await engine::seconds(RewardShown);
    giveReward();
}

void Tarsel_Puzzle_Phone::giveReward()
{
    // Both waitGiveReward and the delayed call in SkipVoiceOver lead here. Clearing the flag at
    // the first arrival keeps the reward from being given twice.
    if (!rewardPending)
        return;
    rewardPending = false;
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    if (player && player->PActions)
        player->PActions->ReceiveReward(UI3D_1217, ObjectId::HealthString);
}

void Tarsel_Puzzle_Phone::QuillaneFamily()
{
    _unload_bank = PendingBank::EasterEgg;
    profiles().SolvePuzzle(PuzzleId::Thelephone_032107);
    m_canSkip = true;
    CanInteract = false;
    start(easterEgg());
}

// The tune starts 2 + 0.5 = 2.5 seconds after the answer and has songSeconds before the player's
// comment and the usual hang-up. A skip before that stops the tune through the EasterEgg case of
// SkipVoiceOver.
engine::Routine Tarsel_Puzzle_Phone::easterEgg()
{
    co_await engine::seconds(SongLead);
    postSound("play_sx_int_telephonepuzzle_hangup_internal");
    co_await engine::seconds(SongClick);
    postSound("play_mx_easteregg_carroussel");
    co_await engine::seconds(songSeconds);
    Interaction::postOnPlayer("play_vx_nilo_weird_song");
    think(texts().Game_Interactions.weird_song_01, SongSubtitle);
    HangUpCall();
    CanInteract = true;
    if (IGUI::Tarsel_YesOrNoPrompt* asker = prompt())
        asker->SwapButton(object(), "beforeLeavePuzzle", false);
}

// Puts the phone away by hand instead of through beforeLeavePuzzle, whose OnCall branch would
// treat this as a skipped call and whose Idle branch would call LeavePuzzle.
void Tarsel_Puzzle_Phone::XmasCode()
{
    if (IGUI::Tarsel_YesOrNoPrompt* asker = prompt()) {
        asker->HideSkipButton();
        asker->HideQuestion();
    }
    CanInteract = true;
    clearFocus();
    clearNumbers();
    PhoneSt = PhoneStatus::Idle;
    setActive(PuzzleUI, false);
    setActive(DisableOnStartPuzzle, true);
    // The receiver is down: the shot has the game state, and a later cancel press finds nothing to leave.
    Status = PuzzleStatus::Idle;
    if (Cutscene)
        Cutscene->PlayShot();
}

void Tarsel_Puzzle_Phone::ExternalOnLeaveCall()
{
    // Covers a call that comes after XmasCode has already put the phone away.
    if (Status == PuzzleStatus::Idle)
        return;
    beforeLeavePuzzle();
}

// What a leave does depends on the state. In Idle or Typing it puts the phone away; during a call
// it cuts the call, and the phone stays in use unless the 1217 reward is owed. In Waiting the
// request is dropped, and the player has to ask again once the state has moved on.
void Tarsel_Puzzle_Phone::beforeLeavePuzzle()
{
    switch (PhoneSt) {
    case PhoneStatus::Idle:
    case PhoneStatus::Typing:
        postSound("stop_sx_int_telephonepuzzle_dialtone");
        postSound("play_sx_int_telephonepuzzle_hangup_external");
        clearFocus();
        clearNumbers();
        CanInteract = true;
        PhoneSt = PhoneStatus::Idle;
        setActive(PuzzleUI, false);
        setActive(DisableOnStartPuzzle, true);
        LeavePuzzle();
        break;
    case PhoneStatus::OnCall:
        SkipVoiceOver();
        // SkipVoiceOver has already moved PhoneSt off OnCall, so this adds the key sound and does
        // not skip a second time.
        EndButton();
        break;
    case PhoneStatus::Waiting:
        break;
    }
}

void Tarsel_Puzzle_Phone::SkipVoiceOver()
{
    // Has to come first, or the routine of the call would go on with its lines and hang up again
    // later.
    stopRoutines();
    // The 1217 call that is cut short still gives its object: the receiver goes down as the call would have.
    if (rewardPending) {
        postSound("play_sx_int_telephonepuzzle_hangup_internal");
        PhoneSt = PhoneStatus::Idle;
        CanInteract = true;
        // With Idle set above, this takes the ordinary leave and cannot come back into
        // SkipVoiceOver.
        beforeLeavePuzzle();
        callLater([this] { giveReward(); }, RewardShown);
        return;
    }
    // Moves PhoneSt to Waiting, so another cancel press does not skip again while the phone
    // returns to GoToIdle.
    HangUpCall();
    CanInteract = true;
    switch (_unload_bank) {
    case PendingBank::Messages:
        // The voices are stopped before the bank that holds them is unloaded.
        postSound("stop_all_vx_ingame_02");
        unloadBank(Banks::vx_ingame_02);
        break;
    case PendingBank::RingingCall:
        postSound("stop_all_vx_ingame_03");
        unloadBank(Banks::vx_ingame_03);
        break;
    case PendingBank::EasterEgg:
        postSound("stop_mx_easteregg_carroussel");
        break;
    case PendingBank::None:
        break;
    }
    clearVoiceCallback();
    killSubtitle();
}

void Tarsel_Puzzle_Phone::onUpdatePuzzle()
{
    Tarsel_Puzzle::onUpdatePuzzle();
    // m_canSkip is false at each pick-up and turns true with a story call or 032107, then stays so
    // for the rest of the visit. The OnCall test is what limits the key to a running call.
    if (m_canSkip && PhoneSt == PhoneStatus::OnCall && Status == PuzzleStatus::Running
        && engine::input().pressed("UI-CANCEL"))
        SkipVoiceOver();
}

}
