/*
 * Keeps the touch overlay in step with the game by polling. Each physics step compares the game
 * state with the one last handled, and a change goes to SetState(), which hides the overlay at
 * once or shows it after a delay through ShowCanva(). The heal button and the string counter are
 * refreshed on each step instead, and a pickup reveals its button straight away through the
 * profile manager's event.
 */
#include "core/common.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "player/hud/player_hud.hpp"

namespace Tarsel {
namespace {

constexpr float ShowDelay = 0.2f; ///< seconds after play or an action begins

}

void Tarsel_PlayerMobileControl::describe(engine::Type<Tarsel_PlayerMobileControl>& type)
{
    type.field("Group", &Tarsel_PlayerMobileControl::Group);
    type.field("MenuButton", &Tarsel_PlayerMobileControl::MenuButton);
    type.field("InventoryButton", &Tarsel_PlayerMobileControl::InventoryButton);
    type.field("FlashLightButton", &Tarsel_PlayerMobileControl::FlashLightButton);
    type.field("AmuletButton", &Tarsel_PlayerMobileControl::AmuletButton);
    type.field("GlyphButton", &Tarsel_PlayerMobileControl::GlyphButton);
    type.field("InteractionButton", &Tarsel_PlayerMobileControl::InteractionButton);
    type.field("HealButton", &Tarsel_PlayerMobileControl::HealButton);
    type.field("Joystick", &Tarsel_PlayerMobileControl::Joystick);
    type.field("StringsCounter", &Tarsel_PlayerMobileControl::StringsCounter);
    type.field("CanvasGroupComponent", &Tarsel_PlayerMobileControl::CanvasGroupComponent);
    type.method("OnHealPressed", &Tarsel_PlayerMobileControl::OnHealPressed);
    // SetState() hands this same name to callLater().
    type.method("ShowCanva", &Tarsel_PlayerMobileControl::ShowCanva);
    type.method("ShowInteractionButton", &Tarsel_PlayerMobileControl::ShowInteractionButton);
    type.method("ShowAmultetButton", &Tarsel_PlayerMobileControl::ShowAmultetButton);
}

void Tarsel_PlayerMobileControl::onFirstFrame()
{
    // Hidden until ShowCanva() or a pickup finds that the player has them.
    setActive(FlashLightButton, false);
    setActive(HealButton, false);
    ShowInteractionButton(false);
    ShowAmultetButton(false);
    // Connected to this component, so that a destroyed overlay is no longer told.
    if (const auto& manager = System::Tarsel_ProfileManager::Instance)
        manager->OnObjectPickup.connect(*this, [this](ObjectId id) { OnObjectPickip(id); });
}

void Tarsel_PlayerMobileControl::onPhysicsStep()
{
    // The count below and ShowCanva() both read the profiles, so nothing runs before their manager
    // exists.
    if (!System::Tarsel_ProfileManager::Instance)
        return;
    if (gameState() != lastState)
        SetState(gameState());
    const int strings = profiles().GetObjectCount(ObjectId::HealthString);
    // A count below zero is shown as 0.
    if (StringsCounter)
        StringsCounter->setText(std::to_string(std::max(strings, 0)));
    const auto& hub = Player::Tarsel_PlayerControl::Instance;
    const bool needed = hub && hub->PActions && !hub->PActions->HasFullHealth() && isPlaying();
    setActive(HealButton, needed);
}

void Tarsel_PlayerMobileControl::SetState(GameState newState)
{
    const bool playing = newState == GameState::Playing || newState == GameState::Action;
    // Set at once, ahead of the delayed fade-in, so the overlay takes touches again before it is
    // visible.
    if (CanvasGroupComponent)
        CanvasGroupComponent->setBlocksRays(playing);
    if (playing)
        callLater("ShowCanva", ShowDelay);
    else if (Group)
        Group->setAlpha(0);
    lastState = newState;
}

void Tarsel_PlayerMobileControl::ShowCanva()
{
    // Read afresh, because the state may have changed during the delay. If play gave way to a menu
    // 0.1 s after it began, neither branch matches and the overlay stays hidden.
    const GameState state = gameState();
    if (state == GameState::Playing) {
        if (Group)
            Group->setAlpha(1);
        ShowInteractionButton(true);
        setActive(Joystick, true);
        ShowAmultetButton(profiles().CollectedObject(ObjectId::OldGodsAmulet));
        setActive(FlashLightButton, profiles().CollectedObject(ObjectId::Flashlight));
    } else if (state == GameState::Action) {
        setActive(InteractionButton, false);
        ShowAmultetButton(false);
        setActive(FlashLightButton, false);
        setActive(HealButton, false);
        const auto& hub = Player::Tarsel_PlayerControl::Instance;
        // A seated player still needs the stick: Tarsel_PlayerInput::HandleInput() waits for a
        // moving axis in this state before getting up.
        setActive(Joystick, hub && hub->PStates.IsSitted);
        if (Group)
            Group->setAlpha(1);
    }
}

void Tarsel_PlayerMobileControl::ShowInteractionButton(bool isActive)
{
    setActive(MenuButton, isActive);
    setActive(InventoryButton, isActive);
    setActive(InteractionButton, isActive);
}

void Tarsel_PlayerMobileControl::ShowAmultetButton(bool isActive)
{
    setActive(AmuletButton, isActive);
    setActive(GlyphButton, isActive);
}

void Tarsel_PlayerMobileControl::OnHealPressed()
{
    const auto& hub = Player::Tarsel_PlayerControl::Instance;
    // Health is tested again because the button's visibility follows it only once a physics step.
    if (hub && hub->PActions && !hub->PActions->HasFullHealth())
        hub->PActions->Heal();
}

void Tarsel_PlayerMobileControl::OnObjectPickip(ObjectId objectId)
{
    // ShowCanva() reads the collection only after a state change, so an object found during play
    // has to reveal its button here.
    if (objectId == ObjectId::OldGodsAmulet)
        ShowAmultetButton(true);
    else if (objectId == ObjectId::Flashlight)
        setActive(FlashLightButton, true);
}

}
