/*
 * Reads the named input actions and turns them into calls on the player's other components and
 * flags in the shared PStates. Movement goes to the physics component on the physics step, while
 * HandleInput() serves interactions, screens, flashlight, amulet and glyph changes in that order.
 * The flashlight and amulet are first settled as wishes in private fields and then copied into
 * PStates, where other components see them. Two short routines finish what takes time: raising the
 * amulet and unlocking the next glyph change.
 */
#include "player/input/player_input.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/render/light.hpp"
#include "interface/glyphs/symbols.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/menus/ingame_menu.hpp"
#include "interface/message/message.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/actions/player_actions.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/movement/player_physics.hpp"
#include "world/fixtures/charger.hpp"

namespace Tarsel::Player {
namespace {

using engine::input;

constexpr float RunningStick = 0.5f; ///< the length of the two moving axes beyond which the player runs
// Axis values up to this are taken as rest, so a slightly displaced control changes no glyph.
constexpr float GlyphSwapAxis = 0.1f;
constexpr float NoBatteriesSeconds = 3;

bool freeCamera()
{
    // Without a camera the answer is false, and input goes on as usual.
    const auto& camera = Tarsel_PlayerCamera::Instance;
    return camera && camera->FreeCameraEnabled;
}

}

void Tarsel_PlayerInput::describe(engine::Type<Tarsel_PlayerInput>& type)
{
    // Exposes the wish, which can differ from PStates.IsUsingFlashLight until
    // handleFlashlightAndAmulet() copies it over.
    type.readable("UsingFlashLight", &Tarsel_PlayerInput::FlashlightWish);
    type.readable("AmuletMode", &Tarsel_PlayerInput::AmuletMode);
    type.method("StopVibration", &Tarsel_PlayerInput::StopVibration);
}

void Tarsel_PlayerInput::onCreate()
{
    input().onAction.connect(*this, [this](const engine::ActionEvent& event) {
        // Events that carry neither a press, a release nor a deflected axis are dropped, so a
        // resting control does not count as use.
        if ((event.axis != 0 || event.pressed || event.released) && Player)
            Player->PlayerUsedInput();
    });
}

void Tarsel_PlayerInput::onFirstFrame()
{
    // With no instance yet, whatever the public field already holds is kept.
    if (Tarsel_PlayerControl::Instance)
        Player = Tarsel_PlayerControl::Instance;
}

void Tarsel_PlayerInput::onPhysicsStep()
{
    if (!Player || !Player->PPhysics)
        return;
    PlayerStates& states = Player->PStates;
    Tarsel_PlayerPhysics& physics = *Player->PPhysics;
    // Here the physics component is left alone altogether, keeping the amounts it was last given,
    // whereas a mere loss of control further down sends it zeroes.
    if (states.IsRepositioning || states.IsSitted || freeCamera())
        return;
    // A scene without the system states counts as playing, so the player can still walk there.
    const bool playing = !System::Tarsel_SystemStates::Instance || isPlaying();
    if (Player->CanControl() && !states.IsDead && !states.IsDying && playing) {
        // The amounts must be stored first, as Do() works from them.
        physics.SetInput(input().axis("Move Vertical"), input().axis("Move Horizontal"));
        physics.Do();
        return;
    }
    // Do() is not called on this path, so the moving flag has to be cleared by hand. The zeroes
    // still matter, since applyGravity() reads them when it chooses the drag.
    physics.SetInput(0, 0);
    states.IsMoving = false;
}

void Tarsel_PlayerInput::HandleInput()
{
    if (!Player || freeCamera())
        return;
    PlayerStates& states = Player->PStates;
    // Without control, or while being hurt, the buttons are ignored. Two things are still served:
    // a cutscene lowers the amulet, and a seated player may get up.
    if (!Player->CanControl() || states.IsRecivingDamage) {
        if (gameState() == GameState::Cutscene && states.IsUsingAmulet) {
            // Both flags go together. Were this one left set, handleFlashlightAndAmulet() would
            // believe the amulet was already being raised and would not raise it again.
            amuletActivatedFL = false;
            states.IsUsingAmulet = false;
        }
        // Only from the waking's own Action: a screen over it, such as the console, gives that state back when it
        // closes, and a player who had got up beneath it would then wait in Action for good.
        const bool moved = input().axis("Move Vertical") != 0 || input().axis("Move Horizontal") != 0;
        if (states.IsSitted && states.CanGetUp && moved && gameState() == GameState::Action)
            Player->GetUpFromBed();
        return;
    }
    const engine::Vec2 stick{input().axis("Move Horizontal"), input().axis("Move Vertical")};
    // Running depends on how far the stick is pushed in any direction: (0.3, 0.4) has length 0.5
    // and walks, (0.4, 0.4) has about 0.57 and runs.
    states.IsRunningButton = engine::length(stick) > RunningStick;
    // A served interaction ends the frame's work, so screens, flashlight and glyphs wait for the
    // next one.
    if (serveInteraction())
        return;
    handleScreens();
    handleFlashlightAndAmulet();
    handleGlyphChange();
}

// Tries the possible interactions in a fixed order and stops at the first that applies. With both
// an object to pick up and a door to open, one press takes the object and the door needs another.
bool Tarsel_PlayerInput::serveInteraction()
{
    const auto& actions = Player->PActions;
    if (!actions)
        return false;
    const PlayerStates& states = Player->PStates;
    const bool canInteract = actions->CanInteract();
    // Healing comes before "Interact", so when both are pressed in the same frame the other press
    // is not served.
    if (input().pressed("Heal") && canInteract) {
        actions->Heal();
        return true;
    }
    if (!input().pressed("Interact") || !canInteract)
        return false;
    if (states.CanUnlockGlyph) {
        actions->UnlockGlyph();
        return true;
    }
    if (states.CanPickup) {
        actions->PickObject();
        return true;
    }
    const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance;
    // While the prompt is showing, the charger is passed over and the press goes on to the checks
    // below.
    if (states.CanInteractWithCharger && !(prompt && prompt->IsShowing())) {
        serveCharger();
        return true;
    }
    if (states.CanShowObjInfo) {
        actions->ShowObjectInformation();
        return true;
    }
    if (states.CanOpenDoor) {
        actions->OpenDoor();
        return true;
    }
    if (states.CanIntercatWithPaintWall) {
        actions->InteractToWallPainting();
        return true;
    }
    if (states.CanStartPuzzle) {
        actions->StartPuzzle();
        return true;
    }
    return false;
}

// Walks through the charger's conditions from the outside in: power, the charger on its jack,
// batteries in it. Each press answers the first one that is not met, either with a message or by
// opening the inventory.
void Tarsel_PlayerInput::serveCharger()
{
    const auto& charger = Interaction::Tarsel_Charger::Instance;
    if (!charger)
        return;
    // Power matters only where the charger asks for a generator, whose solved puzzle stands for
    // its running.
    if (charger->CheckGenerator && !profiles().IsPuzzleSolved(charger->GeneratorId))
        return charger->ShowInfoOutOfPower();
    const auto openInventory = [] {
        if (const auto& inventory = IGUI::Tarsel_Inventory::Instance)
            inventory->ShowInventory();
    };
    // The player puts the charger, or the batteries, in place from the inventory.
    if (!charger->IsChargerOnTheJack) {
        if (profiles().CollectedObject(ObjectId::BatteryCharger))
            openInventory();
        else
            charger->ShowInfoAboutInput();
        return;
    }
    if (profiles().IsObjectAtInventory(ObjectId::BatteryCharger))
        return;
    // Any status but Idle goes to TakeBatteries(), so the inventory is offered for batteries only
    // when the charger is idle.
    if (charger->CurrentStatus != Interaction::Tarsel_Charger::Status::Idle)
        return charger->TakeBatteries();
    if (profiles().CollectedObject(ObjectId::Battery))
        openInventory();
    else
        charger->ShowInfoNeedBattery();
}

void Tarsel_PlayerInput::handleScreens()
{
    const auto& actions = Player->PActions;
    // Being true also proves that actions is set, which the glyph branch relies on when it calls
    // through it.
    const bool canInteract = actions && actions->CanInteract();
    if (input().pressed("Symbol") && canInteract && profiles().CollectedObject(ObjectId::OldGodsAmulet)
        && IGUI::Tarsel_Symbols::Instance) {
        // handleFlashlightAndAmulet() runs next and sees this flag, so the amulet is lowered in
        // the same frame.
        Player->PStates.IsSelectingGlyph = true;
        actions->ShowSelectionGlyph();
        if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
            hints->HideSymbols();
    }
    const auto& inventory = IGUI::Tarsel_Inventory::Instance;
    if (input().pressed("Inventory") && canInteract && profiles().CollectedObject(ObjectId::Backpack) && inventory
        && gameState() != GameState::Console)
        inventory->ShowInventory();
    const auto& message = IGUI::Tarsel_Message::Instance;
    const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance;
    const auto& menu = Menu::Tarsel_InGameMenu::Instance;
    // The menu opens only over plain play: an inventory, message or prompt on screen keeps it
    // shut. A scene lacking the message or prompt object has no pause from here.
    if (input().pressed("Pause") && message && prompt && canInteract && isPlaying()
        && !(inventory && inventory->IsVisible) && !message->IsVisible && !prompt->IsShowing() && menu)
        menu->ShowMenu();
}

void Tarsel_PlayerInput::handleFlashlightAndAmulet()
{
    PlayerStates& states = Player->PStates;
    const auto& flashlight = Player->PFlashLight;
    // Without a flashlight the energy counts as zero, which also rules out the amulet below.
    const float battery = flashlight ? flashlight->CurrentEnergy : 0.0f;
    const bool hasAmulet = profiles().CollectedObject(ObjectId::OldGodsAmulet);
    if (flashlight && profiles().CollectedObject(ObjectId::Flashlight))
        toggleFlashlight(battery, hasAmulet);

    // IsUsingAmulet still holds the previous frame's value here, as it is settled further down.
    states.IsUsingFlashLightZoom = (input().held("FlashLightZoom") || states.ForceUsingZoom) && !states.IsRecivingDamage
        && !states.IsUsingAmulet && usingFlashLight;

    // The animations start on the difference between the wish and the state, so this must come
    // before the state is overwritten.
    if (usingFlashLight && !states.IsUsingFlashLight)
        Player->GetFlashLightAnimation();
    else if (!usingFlashLight && states.IsUsingFlashLight)
        Player->StoreFlashLightAnimation();
    states.IsUsingFlashLight = usingFlashLight;

    // In the final battle the amulet works only inside a glyph's aura.
    const bool sceneAllows = currentScene() != Scenes::H_FinalBattle || states.IsInsideGlyphAura;
    const bool allowed = !states.IsSelectingGlyph && states.IsUsingFlashLight && !states.IsRecivingDamage && hasAmulet
        && battery > 0 && sceneAllows && (pressingAmulet || states.ForceUsingAmulet);
    // Losing any one condition lowers the amulet at once and clears the mark that it was raised,
    // so it can be raised again later.
    if (!allowed) {
        amuletActivatedFL = false;
        states.IsUsingAmulet = false;
    } else if (!amuletActivatedFL) {
        // With the light already on, the amulet is up immediately; otherwise the routine gives the
        // flashlight a moment first.
        if (flashlight && flashlight->IsLightEnabled()) {
            amuletActivatedFL = true;
            states.IsUsingAmulet = true;
        } else {
            start(activateAmulet());
        }
    }
}

void Tarsel_PlayerInput::toggleFlashlight(float battery, bool hasAmulet)
{
    const PlayerStates& states = Player->PStates;
    if (input().pressed("Amulet") && hasAmulet) {
        // Entering amulet mode remembers whether the light was out, and leaving restores that.
        // From a stowed light, the first press sets the mode and the toggle below takes the light
        // out; the second clears the mode and puts it away. A light that was already out stays
        // out.
        pressingAmulet = !pressingAmulet;
        if (pressingAmulet)
            usingFlashLightBeforeAmulet = usingFlashLight;
        else
            usingFlashLight = usingFlashLightBeforeAmulet;
    }

    const bool zoomRequest = (input().pressed("FlashLightZoom") && !usingFlashLight) || states.ForceUsingZoom;
    // Besides its own button, a stowed light comes out for amulet mode, for zoom or when forced.
    // Once it is out those requests no longer toggle it, or it would flicker in and out.
    const bool toggle = input().pressed("FlashLight")
        || (!usingFlashLight && (pressingAmulet || zoomRequest || states.ForceUsingFlashlight));
    if (toggle) {
        if (battery <= 0) {
            // The hint answers a refused attempt to take the light out, not the putting away of
            // one that is already out.
            if (!usingFlashLight) {
                if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
                    hints->ShowSubtitle(texts().Game_Interactions.NoBatteries, NoBatteriesSeconds);
            }
            usingFlashLight = false;
            // Refused, amulet mode would ask again every frame.
            pressingAmulet = false;
        } else if (pressingAmulet && usingFlashLight) {
            // With amulet mode on, the flashlight button leaves that mode and keeps the light out;
            // another press is needed to stow it.
            pressingAmulet = false;
        } else {
            usingFlashLight = !usingFlashLight;
        }
    }
    // Catches the battery running down while the light is out, with no button pressed.
    if (usingFlashLight && battery <= 0)
        usingFlashLight = pressingAmulet = false;
}

engine::Routine Tarsel_PlayerInput::activateAmulet()
{
    // Set before the wait, so that the following frames do not start the routine again.
    amuletActivatedFL = true;
    co_await engine::seconds(twoHalfSeconds);
    // The flashlight may have been put away during the wait, so it is checked again.
    if (Player && Player->PStates.IsUsingFlashLight)
        Player->PStates.IsUsingAmulet = true;
}

void Tarsel_PlayerInput::handleGlyphChange()
{
    PlayerStates& states = Player->PStates;
    const auto& amulet = Player->PAmulet;
    const auto& actions = Player->PActions;
    const bool allowed = !states.IsChangingGlyph && profiles().CollectedObject(ObjectId::OldGodsAmulet) && amulet
        && actions && actions->CanInteract();
    if (!allowed)
        return;
    if (input().axis("NextSymbol") > GlyphSwapAxis) {
        // Serves as a lock until changeGlyph() clears it 0.15 s later. A held control therefore
        // steps about once in that time instead of once a frame.
        states.IsChangingGlyph = true;
        amulet->ForwardGlyph();
        start(changeGlyph());
        return;
    }
    // A gamepad's shoulder pushes it up; the keys and the wheel push it down.
    const float previous = input().axis("PrevSymbol");
    const bool backward = inputState() == InputState::Joystick ? previous > GlyphSwapAxis : previous < -GlyphSwapAxis;
    if (backward) {
        states.IsChangingGlyph = true;
        amulet->BackwardGlyph();
        start(changeGlyph());
    }
}

engine::Routine Tarsel_PlayerInput::changeGlyph()
{
    co_await engine::seconds(halfSecond);
    if (Player)
        Player->PStates.IsChangingGlyph = false;
}

void Tarsel_PlayerInput::VibrateForSeconds(float left, float right, float seconds)
{
    if (inputState() != InputState::Joystick)
        return;
    // A level of zero or less leaves that motor as it is; it does not stop it.
    if (left > 0)
        input().rumble(0, left, seconds);
    if (right > 0)
        input().rumble(1, right, seconds);
}

void Tarsel_PlayerInput::VibrateIndividualMotor(float left, float right)
{
    if (inputState() != InputState::Joystick)
        return;
    // Unlike the timed version, zero is passed on too, so one motor can be silenced while the
    // other runs.
    input().rumble(0, left);
    input().rumble(1, right);
}

void Tarsel_PlayerInput::StopVibration()
{
    // The input device is not checked, so a rumble begun on a gamepad can be ended after the
    // player has moved to the keyboard.
    input().stopRumble();
}

}
