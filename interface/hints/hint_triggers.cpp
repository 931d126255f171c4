/*
 * Holds the volumes that teach the player once per save, and the icon that follows the input
 * device. Both triggers work alike: shortly after the start they remove themselves if the profile
 * lists their key as seen, and otherwise wait for the player, show their hint through
 * Tarsel_HelperMessage, record the key and destroy their object. An unmet condition returns before
 * the recording, which leaves the trigger armed for a later visit. The key icon is independent of
 * them and polls the system manager for the device kind.
 */
#include "interface/hints/hint_triggers.hpp"

#include "core/common.hpp"
#include "core/language/language_definition.hpp"
#include "core/profile/profile_manager.hpp"
#include "core/system/system_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "interface/hints/helper_message.hpp"
#include "world/object_id.hpp"

using namespace Tarsel;

namespace {

constexpr float LazyStartDelay = 1;
constexpr float RemoveDelay = 0.1f;

bool collected(Interaction::ObjectId id)
{
    return profiles().CollectedObject(id);
}

}

void Tarsel_TipTrigger::describe(engine::Type<Tarsel_TipTrigger>& type)
{
    type.field("TipTag", &Tarsel_TipTrigger::TipTag);
    type.readable("executed", &Tarsel_TipTrigger::executed);
    type.method("lazyStart", &Tarsel_TipTrigger::lazyStart);
}

void Tarsel_TipTrigger::onFirstFrame()
{
    callLater("lazyStart", LazyStartDelay);
}

// Removes a tip that this save has already seen. Without a profile manager the trigger stays.
void Tarsel_TipTrigger::lazyStart()
{
    if (System::Tarsel_ProfileManager::Instance && profiles().VisualizedGuide(TipTag))
        object().destroy(RemoveDelay);
}

// The conditions come before executed is set, so entering too early, or outside normal play, does
// not use the tip up. For example, SorryTip stays armed until the profile has ThebesDefeated.
void Tarsel_TipTrigger::onTriggerEnter(engine::Collider& other)
{
    if (executed || !isPlayer(other) || gameState() != GameState::Playing)
        return;
    const System::Tarsel_Profile* profile = liveProfile();
    if (TipTag == "SorryTip" && !(profile && profile->ThebesDefeated))
        return;
    if ((TipTag == "DoomedTipTwo" || TipTag == "DoomerTipThree") && !collected(Interaction::ObjectId::SwanHeart))
        return;
    // Destruction comes 0.1 s later, and the flag keeps a second entry in that time from showing
    // the tip again. The tag is recorded even if no text is found for it or the helper is absent.
    executed = true;
    profiles().VisualizeGuide(TipTag);
    // A tag that names no tip shows nothing.
    if (const std::string* tip = System::textNamed(texts().Game_Tips, TipTag))
        if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
            hints->ShowTipText(*tip, TipShown);
    object().destroy(RemoveDelay);
}

namespace Tarsel::IGUI {
namespace {

constexpr float CheckDelay = 0.15f;
constexpr float UsedRemoveDelay = 0.01f;
constexpr float Shown = 15;
constexpr float ShownBriefly = 10;

}

void Tarsel_MessageTrigger::describe(engine::Type<Tarsel_MessageTrigger>& type)
{
    type.field("Type", &Tarsel_MessageTrigger::Type);
    type.method("CheckSeenMsg", &Tarsel_MessageTrigger::CheckSeenMsg);
}

void Tarsel_MessageTrigger::onFirstFrame()
{
    callLater("CheckSeenMsg", CheckDelay);
}

// The key is the enumerator's name, for example "UseMovement". Renaming an enumerator therefore
// changes the key, and saves that hold the old one no longer match.
void Tarsel_MessageTrigger::CheckSeenMsg()
{
    if (liveProfile() && profiles().VisualizedGuide(engine::enumName(Type)))
        object().destroy(RemoveDelay);
}

// Without the helper nothing is recorded, so the trigger can still work later. In the switch, a
// case that breaks goes on to the recording and removal below, while one that returns keeps the
// trigger armed.
void Tarsel_MessageTrigger::onTriggerEnter(engine::Collider& other)
{
    const auto& hints = Tarsel_HelperMessage::Instance;
    if (!isPlayer(other) || !hints)
        return;
    using Tip = Tarsel_HelperMessage::TipType;
    switch (Type) {
    case MessageType::UseMovement:
        hints->ShowMovement();
        break;
    case MessageType::UseFlashLigth:
        hints->ShowFlashLight(Shown);
        break;
    case MessageType::UseAmulet:
        hints->ShowAmulet(Shown);
        break;
    case MessageType::UseSymbol:
        hints->ShowSymbols(Shown);
        break;
    case MessageType::UseInventory:
        hints->ShowInventory(Shown);
        break;
    case MessageType::UseInteract:
        hints->ShowInteract(ShownBriefly);
        break;
    case MessageType::TipAmulet:
        // Before the amulet the trigger stays armed.
        if (!collected(Interaction::ObjectId::OldGodsAmulet))
            return;
        hints->ShowTip(Shown, Tip::Amulet);
        break;
    case MessageType::TipBatteries:
        hints->ShowTip(Shown, Tip::Batteries);
        break;
    case MessageType::TipExploration:
        if (!collected(Interaction::ObjectId::OldGodsAmulet))
            return;
        hints->ShowTip(Shown, Tip::Exploration);
        break;
    case MessageType::UseZoom:
        if (collected(Interaction::ObjectId::Flashlight))
            hints->ShowZoom(ShownBriefly);
        break;
    case MessageType::UseRun:
        hints->ShowRun(ShownBriefly);
        break;
    }
    const std::string name(engine::enumName(Type));
    // Records the key only with a live profile and only if it is not there yet; the object is
    // removed either way.
    if (liveProfile() && !profiles().VisualizedGuide(name))
        profiles().VisualizeGuide(name);
    object().destroy(UsedRemoveDelay);
}

void Tarsel_KeyIcon::describe(engine::Type<Tarsel_KeyIcon>& type)
{
    type.field("SetAction", &Tarsel_KeyIcon::SetAction);
    type.field("JoystikButton", &Tarsel_KeyIcon::JoystikButton);
    type.field("KeyboardMouseButton", &Tarsel_KeyIcon::KeyboardMouseButton);
    type.field("TouchButton", &Tarsel_KeyIcon::TouchButton);
    type.field("HideOnMobile", &Tarsel_KeyIcon::HideOnMobile);
}

void Tarsel_KeyIcon::onFirstFrame()
{
    _image = get<engine::ui::Image>();
}

void Tarsel_KeyIcon::onFrame()
{
    // Runs also while hidden, so that an icon hidden for one device comes back for the next.
    const auto& manager = System::Tarsel_SystemManager::Instance;
    if (!manager)
        return remove();
    using State = System::Tarsel_SystemManager::InputState;
    const State state = manager->GetInputState();
    // Acts only when the device kind changes, so the image is not set again on every frame.
    if (int(state) == _lastState)
        return;
    // Must be stored before ChangeImage, which reads _lastState to decide whether to hide the
    // icon.
    _lastState = int(state);
    switch (state) {
    case State::Touch:
        if (TouchButton)
            ChangeImage(TouchButton);
        // Comes after ChangeImage because that may enable the image; on touch, HideOnMobile has
        // the last word.
        if (_image)
            _image->setEnabled(!HideOnMobile);
        break;
    case State::Joystick:
        ChangeImage(JoystikButton);
        break;
    case State::MouseKeyboard:
        ChangeImage(KeyboardMouseButton);
        break;
    }
}

// The sprite matters only for Action::ChangeImage; the two hiding actions keep the picture and set
// visibility alone. With HideIfJoy, a change to Joystick disables the image and a later change to
// MouseKeyboard enables it again.
void Tarsel_KeyIcon::ChangeImage(const engine::Ref<engine::Texture>& sprite)
{
    if (!_image)
        return;
    using State = System::Tarsel_SystemManager::InputState;
    switch (SetAction) {
    case Action::ChangeImage:
        _image->setSprite(sprite);
        _image->setEnabled(true);
        break;
    case Action::HideIfJoy:
        _image->setEnabled(_lastState != int(State::Joystick));
        break;
    case Action::HideIfKeyboard:
        _image->setEnabled(_lastState != int(State::MouseKeyboard));
        break;
    }
}

}
