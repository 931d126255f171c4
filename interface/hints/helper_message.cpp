/*
 * Drives the short texts laid over the scene, with two kinds of timing. The thought line is
 * polled: ShowSubtitle only sets a text and a timeout, and onFrame counts that down and moves the
 * alpha. Tips, usage panels and the black screen run on routines and delayed calls, started by the
 * Show methods and ended by KillTip, showMessage or waitShowComingSoon. One group alpha over the
 * whole overlay hides everything while a message or the inventory is open. Panels and texts are
 * optional, so callers go through null checks rather than assume a complete scene.
 */
#include "interface/hints/helper_message.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/system/system_manager.hpp"
#include "engine/app/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/screen_fade.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/message/message.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::IGUI {
namespace {

constexpr float ComingSoonDelay = 2.5f;
constexpr float CreditsDelay = 2;

// Ignores a null text, so the result of getTextElement can be passed straight in even when a panel
// lacks that child.
void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->setText(value);
}

// Stands in for the language record by testing for the system manager; ShowInteract asks this
// before it calls texts().
bool languageLoaded()
{
    return bool(System::Tarsel_SystemManager::Instance);
}

}

// callLater and cancelCalls refer to KillTip and displayDelayedTip by string, and those strings
// match the names given here. Keep both sides the same when renaming.
void Tarsel_HelperMessage::describe(engine::Type<Tarsel_HelperMessage>& type)
{
    type.field("TipHelperCanvas", &Tarsel_HelperMessage::TipHelperCanvas);
    type.field("UseHelperCanvas", &Tarsel_HelperMessage::UseHelperCanvas);
    type.field("BlackScreenCanvas", &Tarsel_HelperMessage::BlackScreenCanvas);
    type.field("_MSG_UsoMovement", &Tarsel_HelperMessage::_MSG_UsoMovement);
    type.field("_MSG_UsoAmuleto", &Tarsel_HelperMessage::_MSG_UsoAmuleto);
    type.field("_MSG_UsoLanterna", &Tarsel_HelperMessage::_MSG_UsoLanterna);
    type.field("_MSG_UsoSimbolos", &Tarsel_HelperMessage::_MSG_UsoSimbolos);
    type.field("_MSG_UsoInventario", &Tarsel_HelperMessage::_MSG_UsoInventario);
    type.field("_MSG_UsoInteract", &Tarsel_HelperMessage::_MSG_UsoInteract);
    type.field("_MSG_UsoZoom", &Tarsel_HelperMessage::_MSG_UsoZoom);
    type.field("_MSG_UsoRun", &Tarsel_HelperMessage::_MSG_UsoRun);
    type.field("_MSG_UsoHeal", &Tarsel_HelperMessage::_MSG_UsoHeal);
    type.field("_MSG_PlayerThoughts", &Tarsel_HelperMessage::_MSG_PlayerThoughts);
    type.field("playerThoughtsCanvasGroup", &Tarsel_HelperMessage::playerThoughtsCanvasGroup);
    type.field("SubtitleText", &Tarsel_HelperMessage::SubtitleText);
    type.field("TipText", &Tarsel_HelperMessage::TipText);
    type.field("InventoryHint", &Tarsel_HelperMessage::InventoryHint);
    type.method("KillSubtitle", &Tarsel_HelperMessage::KillSubtitle);
    type.method("HideSubtitle", &Tarsel_HelperMessage::HideSubtitle);
    type.method("KillTip", &Tarsel_HelperMessage::KillTip);
    type.method("ShowMovement", &Tarsel_HelperMessage::ShowMovement);
    type.method("ShowAmulet", &Tarsel_HelperMessage::ShowAmulet);
    type.method("ShowFlashLight", &Tarsel_HelperMessage::ShowFlashLight);
    type.method("ShowSymbols", &Tarsel_HelperMessage::ShowSymbols);
    type.method("HideSymbols", &Tarsel_HelperMessage::HideSymbols);
    type.method("ShowInventory", &Tarsel_HelperMessage::ShowInventory);
    type.method("ShowInteract", &Tarsel_HelperMessage::ShowInteract);
    type.method("ShowZoom", &Tarsel_HelperMessage::ShowZoom);
    type.method("ShowRun", &Tarsel_HelperMessage::ShowRun);
    type.method("ShowHeal", &Tarsel_HelperMessage::ShowHeal);
    type.method("KillAllMessages", &Tarsel_HelperMessage::KillAllMessages);
    type.method("ShowBlackScreen", &Tarsel_HelperMessage::ShowBlackScreen);
    type.method("displayDelayedTip", &Tarsel_HelperMessage::displayDelayedTip);
}

void Tarsel_HelperMessage::onCreate()
{
    becomePersistentInstance(*this);
}

void Tarsel_HelperMessage::onFirstFrame()
{
    mainCanvasGroup = get<engine::ui::CanvasGroup>();
    // Reported only: a screen without some of its panels still starts, and the shows that need them are skipped.
    const std::pair<bool, const char*> required[] = {{bool(TipHelperCanvas), "TipHelperCanvas"},
        {bool(UseHelperCanvas), "UseHelperCanvas"}, {bool(_MSG_UsoMovement), "_MSG_UsoMovement"},
        {bool(_MSG_UsoAmuleto), "_MSG_UsoAmuleto"}, {bool(_MSG_UsoLanterna), "_MSG_UsoLanterna"},
        {bool(_MSG_UsoSimbolos), "_MSG_UsoSimbolos"}, {bool(_MSG_UsoInventario), "_MSG_UsoInventario"},
        {bool(_MSG_UsoInteract), "_MSG_UsoInteract"}, {bool(_MSG_PlayerThoughts), "_MSG_PlayerThoughts"}};
    for (const auto& [set, name] : required) {
        if (!set)
            engine::logWarning("Você precisa setar o {}", name);
    }
    // Fills in references the scene left unset. This has to come before the first show, since
    // ShowTipText and ShowSubtitle use the fields as they find them.
    if (TipHelperCanvas && !TipText)
        TipText = getTextElement(1, engine::Ref<engine::Object>(TipHelperCanvas->object()));
    if (!playerThoughtsCanvasGroup && _MSG_PlayerThoughts)
        playerThoughtsCanvasGroup = _MSG_PlayerThoughts->get<engine::ui::CanvasGroup>();
    // Inactive objects are included so that the line is found even if its text starts out hidden.
    if (!SubtitleText && _MSG_PlayerThoughts)
        SubtitleText = _MSG_PlayerThoughts->getInChildren<engine::ui::Text>(engine::Inactive::Include);
    if (mainCanvasGroup)
        mainCanvasGroup->setAlpha(1);
    if (TipHelperCanvas) {
        TipHelperCanvas->setAlpha(0);
        TipHelperCanvas->object().setActive(false);
    }
    KillAllMessages();
    // Movement and heal are hidden separately because KillAllMessages leaves those two alone.
    setActive(_MSG_UsoMovement, false);
    setActive(_MSG_UsoHeal, false);
    // The canvas starts disabled; onFrame turns it on once it finds that the overlay should be
    // shown.
    enableCanvas(object(), false);
}

// Gives the text on a panel's direct child, or null for a null panel or an index out of range.
// With two children, index 2 fails the test 2 >= 2 and yields null, so a caller simply writes
// nothing there.
engine::Ref<engine::ui::Text> Tarsel_HelperMessage::getTextElement(int index, const engine::Ref<engine::Object>& panel)
{
    if (!panel || index < 0 || index >= int(panel->children().size()))
        return nullptr;
    return panel->children()[std::size_t(index)]->get<engine::ui::Text>();
}

void Tarsel_HelperMessage::onFrame()
{
    const GameState state = gameState();
    // Nothing below runs in these two states, so the thought timeout stands still and a line keeps
    // its remaining time until play resumes.
    if (state == GameState::PauseMenu || state == GameState::Glyphs)
        return;
    // A tip still up on reaching the main menu is cleared at once. Routines are stopped first,
    // otherwise a fade in progress would go on writing the alpha that is set to 0 here. The
    // pending KillTip call is not cancelled here; ShowTipText does that before the next tip.
    if (TipHelperCanvas && TipHelperCanvas->alpha() > 0 && state == GameState::MainMenu) {
        stopRoutines();
        TipHelperCanvas->setAlpha(0);
        TipHelperCanvas->object().setActive(false);
        TipHelperCanvas->setResponsive(false);
    }
    // At 4 alpha per second a full fade takes a quarter of a second, whatever the frame rate; a
    // frame of 0.02 s moves the alpha by 0.08.
    const float step = ThoughtFadeSpeed * engine::deltaTime();
    // The alpha rises while time remains and falls afterwards, so a new line arriving halfway
    // through a fade-out continues from the current alpha instead of jumping.
    if (playerToughtsTimeOut > 0) {
        playerToughtsTimeOut -= engine::deltaTime();
        if (playerThoughtsCanvasGroup)
            setThoughtAlpha(playerThoughtsCanvasGroup->alpha() + step);
        else if (SubtitleText)
            SubtitleText->object().setActive(true);
    } else if (playerThoughtsCanvasGroup) {
        setThoughtAlpha(playerThoughtsCanvasGroup->alpha() - step);
    } else if (SubtitleText && SubtitleText->object().activeSelf()) {
        // A lone line without a group of its own cannot fade: it goes with its text.
        SubtitleText->setText("");
        SubtitleText->object().setActive(false);
    }
    // Both instances must exist before the overlay reacts to them. The exact comparison with 0
    // holds because this class gives the main group no alpha other than 0 or 1.
    if (mainCanvasGroup && Tarsel_Message::Instance && Tarsel_Inventory::Instance) {
        const bool covered = Tarsel_Message::Instance->IsVisible || Tarsel_Inventory::Instance->IsVisible;
        if (covered && mainCanvasGroup->alpha() > 0)
            mainCanvasGroup->setAlpha(0);
        else if (!covered && mainCanvasGroup->alpha() == 0)
            mainCanvasGroup->setAlpha(1);
    }
    // Without a main group nothing can cover the overlay, so it counts as shown. The canvas is
    // switched only when its state differs, not on every frame.
    const bool shown = !mainCanvasGroup || mainCanvasGroup->alpha() > 0;
    if (const auto canvas = get<engine::ui::Canvas>(); canvas && canvas->enabled() != shown)
        enableCanvas(object(), shown);
}

// The caller must have checked playerThoughtsCanvasGroup. Clamping absorbs the overshoot of the
// last step: 0.95 plus 0.08 becomes 1, and 0.03 minus 0.08 becomes 0.
void Tarsel_HelperMessage::setThoughtAlpha(float alpha)
{
    playerThoughtsCanvasGroup->setAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

// Replaces both the text and the remaining time, without queueing. The timeout is set even when
// there is no text to write to.
void Tarsel_HelperMessage::ShowSubtitle(const std::string& msg, float duration)
{
    playerToughtsTimeOut = duration;
    if (!SubtitleText)
        return;
    SubtitleText->setText(msg);
    // The three sizes of the settings: small, normal and large.
    if (const System::Tarsel_ProfileCfg* settings = liveSettings();
        settings && settings->SubtitleSize >= 0 && settings->SubtitleSize <= 2)
        SubtitleText->setFontSize(float(ThoughtFontSize - 8 + 8 * settings->SubtitleSize));
    if (!playerThoughtsCanvasGroup)
        SubtitleText->object().setActive(true);
}

// Clears the timeout as well as the alpha; with time left, onFrame would fade the emptied line
// back in.
void Tarsel_HelperMessage::KillSubtitle()
{
    playerToughtsTimeOut = 0;
    if (playerThoughtsCanvasGroup && playerThoughtsCanvasGroup->alpha() > 0)
        playerThoughtsCanvasGroup->setAlpha(0);
    if (SubtitleText) {
        SubtitleText->setText("");
        if (!playerThoughtsCanvasGroup)
            SubtitleText->object().setActive(false);
    }
}

// Leaves the timeout running, so the group keeps its alpha until the time is up and only then
// fades, unlike KillSubtitle.
void Tarsel_HelperMessage::HideSubtitle()
{
    setText(SubtitleText, "");
}

// With a tip panel, any alpha above 0 counts as up, including both fades. Without one, the text
// object's own active flag decides.
bool Tarsel_HelperMessage::tipUp() const
{
    if (TipHelperCanvas)
        return TipHelperCanvas->alpha() > 0;
    return TipText && TipText->object().activeSelf();
}

void Tarsel_HelperMessage::ShowTipText(const std::string& text, float duration)
{
    if (text.size() < 2)
        return;
    // Only one tip is held, so a newer one overwrites it. Suppose a 15 second tip is up and
    // another arrives at second 3: the retry at 13 finds the panel still up and holds the text
    // again, and the retry at 23 shows it.
    if (tipUp()) {
        m_savedTipText = text;
        m_savedTipDuration = duration;
        callLater("displayDelayedTip", HeldTipRetry);
        return;
    }
    setText(TipText, text);
    if (TipHelperCanvas)
        start(FadeObject(0, 1, TipFade, TipHelperCanvas, false));
    else if (TipText)
        TipText->object().setActive(true);
    // A KillTip left over from an earlier tip, such as one cleared by the main menu, would
    // otherwise cut this one short. The duration counts from the start of the fade-in, so the fade
    // is part of it.
    cancelCalls("KillTip");
    callLater("KillTip", duration);
    if (const auto& player = Player::Tarsel_PlayerControl::Instance; player && player->PComponents.Camera)
        player->PComponents.Camera->postSound("play_sx_ui_tip");
}

// The exact test against 1 works because FadeObject ends by setting its end value. During either
// fade the call does nothing, so two opposing fades never run from here.
void Tarsel_HelperMessage::KillTip()
{
    if (TipHelperCanvas) {
        if (TipHelperCanvas->alpha() == 1)
            start(FadeObject(1, 0, TipFade, TipHelperCanvas, true));
    } else if (TipText) {
        TipText->setText("");
        TipText->object().setActive(false);
    }
}

void Tarsel_HelperMessage::displayDelayedTip()
{
    if (m_savedTipText.empty())
        return;
    // Shown once: a later retry finds nothing held.
    const std::string text = std::exchange(m_savedTipText, {});
    ShowTipText(text, m_savedTipDuration);
}

void Tarsel_HelperMessage::ShowTip(float duration, TipType tp)
{
    const auto& tips = texts().Game_Tips;
    switch (tp) {
    case TipType::Amulet:
        return ShowTipText(tips.AmuletTip, duration);
    case TipType::Batteries:
        return ShowTipText(tips.BatteriesTip, duration);
    case TipType::Exploration:
        return ShowTipText(tips.ExplorationTip, duration);
    }
}

// The caller must pass a live panel. The reference is taken by value so the routine has its own
// across the wait, and it is tested again because the panel may be destroyed meanwhile.
engine::Routine Tarsel_HelperMessage::showMessage(engine::Ref<engine::Object> panel, float seconds)
{
    panel->setActive(true);
    co_await engine::seconds(seconds);
    if (panel)
        panel->setActive(false);
}

// Expects the action word, press or hold, in child 0 and the instruction in child 2; child 1 is
// left untouched. A missing panel skips the whole show, a missing text only its own line.
void Tarsel_HelperMessage::usage(
    const engine::Ref<engine::Object>& panel, const std::string& action, const std::string& instruction, float duration)
{
    if (!panel)
        return;
    setText(getTextElement(0, panel), action);
    setText(getTextElement(2, panel), instruction);
    start(showMessage(panel, duration));
}

void Tarsel_HelperMessage::ShowMovement()
{
    if (!_MSG_UsoMovement)
        return;
    // The movement panel has a single line in child 1, so it does not go through usage.
    setText(getTextElement(1, _MSG_UsoMovement), texts().Game_Instructions.Movement);
    start(showMessage(_MSG_UsoMovement, MovementShown));
}

void Tarsel_HelperMessage::ShowAmulet(float duration)
{
    usage(_MSG_UsoAmuleto, texts().Game_Options.Press, texts().Game_Instructions.Amulet, duration);
}

void Tarsel_HelperMessage::ShowFlashLight(float duration)
{
    usage(_MSG_UsoLanterna, texts().Game_Options.Press, texts().Game_Instructions.FlashLigth, duration);
}

void Tarsel_HelperMessage::ShowSymbols(float duration)
{
    usage(_MSG_UsoSimbolos, texts().Game_Options.Press, texts().Game_Instructions.Symbol, duration);
}

void Tarsel_HelperMessage::HideSymbols()
{
    setActive(_MSG_UsoSimbolos, false);
}

// Prefers the panel. The lone hint line is the fallback, with action and instruction joined by a
// space because it has only one text for both.
void Tarsel_HelperMessage::ShowInventory(float duration)
{
    const auto& language = texts();
    if (_MSG_UsoInventario)
        return usage(_MSG_UsoInventario, language.Game_Options.Press, language.Game_Instructions.Inventory, duration);
    if (InventoryHint) {
        InventoryHint->setText(language.Game_Options.Press + " " + language.Game_Instructions.Inventory);
        start(showMessage(engine::Ref<engine::Object>(InventoryHint->object()), duration));
    }
}

void Tarsel_HelperMessage::ShowInteract(float duration)
{
    if (!languageLoaded() || !_MSG_UsoInteract)
        return;
    usage(_MSG_UsoInteract, texts().Game_Options.Press, texts().Game_Instructions.Interact, duration);
}

void Tarsel_HelperMessage::ShowZoom(float duration)
{
    usage(_MSG_UsoZoom, texts().Game_Options.Hold, texts().Game_Instructions.FlashlightZoom, duration);
}

void Tarsel_HelperMessage::ShowRun(float duration)
{
    usage(_MSG_UsoRun, texts().Game_Options.Hold, texts().Game_Instructions.Run, duration);
}

void Tarsel_HelperMessage::ShowHeal(float duration)
{
    usage(_MSG_UsoHeal, texts().Game_Options.Press, texts().Game_Instructions.Healing, duration);
}

void Tarsel_HelperMessage::KillAllMessages()
{
    for (const engine::Ref<engine::Object>* panel : {&_MSG_UsoAmuleto, &_MSG_UsoLanterna, &_MSG_UsoSimbolos,
             &_MSG_UsoInventario, &_MSG_UsoInteract, &_MSG_UsoRun, &_MSG_UsoZoom})
        setActive(*panel, false);
    if (InventoryHint)
        InventoryHint->object().setActive(false);
}

// Ends the demo: the screen goes black in 0.2 s, the closing text appears after 2.5 s and the
// credits load 2 s later, at 4.5 s. Fade and wait run side by side.
void Tarsel_HelperMessage::ShowBlackScreen()
{
    if (!BlackScreenCanvas)
        return;
    const engine::Ref<engine::Object> closing =
        BlackScreenCanvas->object().children().empty() ? nullptr : BlackScreenCanvas->object().children().front();
    // The closing text is hidden before the fade activates the canvas, so it cannot show ahead of
    // its time.
    setActive(closing, false);
    start(FadeObject(0, 1, BlackFade, BlackScreenCanvas, false));
    start(waitShowComingSoon());
}

engine::Routine Tarsel_HelperMessage::waitShowComingSoon()
{
    co_await engine::seconds(ComingSoonDelay);
    // The canvas and its child are looked up again, since either may have gone during the wait.
    if (BlackScreenCanvas && !BlackScreenCanvas->object().children().empty())
        BlackScreenCanvas->object().children().front()->setActive(true);
    co_await engine::seconds(CreditsDelay);
    if (const auto& manager = System::Tarsel_SystemManager::Instance)
        manager->LoadCredits();
}

// Needs a live group at the start. The object is activated before the fade so the change can be
// seen, and deactivated only after a fade-out. Setting the end value explicitly gives KillTip the
// exact 1 it tests for.
engine::Routine Tarsel_HelperMessage::FadeObject(
    float start, float end, float length, engine::Ref<engine::ui::CanvasGroup> obj, bool disableAfter)
{
    obj->object().setActive(true);
    co_await fadeAlpha(obj, start, end, length);
    if (!obj)
        co_return;
    obj->setAlpha(end);
    if (disableAfter)
        obj->object().setActive(false);
}

}
