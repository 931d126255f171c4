/*
 * Opens and closes SDL's game controllers as they come and go, and translates between them and
 * Input. pads_ pairs SDL's instance id with the id that Input gave; axis and button events look up
 * the one to feed the other, and rumble goes the opposite way, from Input's motors to the device.
 * No device pointer is kept: it is looked up by instance id when needed.
 */
#include "engine/input/gamepads.hpp"

#include "engine/input/input.hpp"

#include <SDL.h>

namespace engine {

namespace {

using enum PadControl;

// Both in the order of SDL's own enumerations.
constexpr std::array Axes{LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger};
// The gap is SDL's guide button, which works nothing here. Buttons numbered past the end fail the
// bounds check in handle.
constexpr std::array<std::optional<PadControl>, 15> Buttons{South, East, West, North, Back, std::nullopt, Start,
    LeftStickClick, RightStickClick, LeftShoulder, RightShoulder, PadControl::Up, Down, Left, PadControl::Right};

constexpr Uint32 RumbleMilliseconds = 500;

}

Gamepads::Gamepads()
    : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
{
    // A failed start leaves the game running without gamepads, and started_ keeps the destructor
    // from stopping what never started.
    if (!started_)
        logWarning("gamepads cannot be used: {}", SDL_GetError());
}

Gamepads::~Gamepads()
{
    for (const Pad& pad : pads_)
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad.instance));
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        return connect(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        if (const Pad* pad = find(event.cdevice.which)) {
            input().disconnectPad(pad->controller);
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad->instance));
            // This comes last, as pad points into pads_ and the lines above still read it.
            pads_.erase(pads_.begin() + (pad - pads_.data()));
        }
        return;
    case SDL_CONTROLLERAXISMOTION:
        if (const Pad* pad = find(event.caxis.which); pad && event.caxis.axis < Axes.size()) {
            const PadControl axis = Axes[event.caxis.axis];
            // The range is lopsided: -32768 / 32767 falls just below -1 and is cut to -1. Below,
            // the vertical axes change sign because SDL counts down as positive.
            const float value = std::max(static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
            input().feedPad(pad->controller, axis, axis == LeftStickY || axis == RightStickY ? -value : value);
        }
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const Pad* pad = find(event.cbutton.which); pad && event.cbutton.button < Buttons.size()) {
            if (const std::optional<PadControl> button = Buttons[event.cbutton.button])
                input().feedPad(pad->controller, *button, event.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
        }
        return;
    }
}

void Gamepads::rumble()
{
    const auto strength = [](const Controller::Motor& motor) { return static_cast<Uint16>(motor.level * 0xffff); };
    for (const Controller& controller : input().controllers()) {
        const auto pad = std::ranges::find(pads_, controller.id, &Pad::controller);
        if (pad != pads_.end() && !controller.motors.empty()) {
            // Called again before the time runs out, this renews the effect. The second motor can
            // be read without a check because connect gives a pad either two motors or none.
            SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(pad->instance), strength(controller.motors[0]),
                strength(controller.motors[1]), RumbleMilliseconds);
        }
    }
}

void Gamepads::connect(int deviceIndex)
{
    // The added event carries a device index, the later ones an instance id, so the index is
    // converted before anything is stored. A device that is already known is not opened twice.
    const int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (find(instance))
        return;
    if (SDL_GameController* device = SDL_GameControllerOpen(deviceIndex))
        pads_.push_back({instance, input().connectPad(SDL_GameControllerHasRumble(device) ? 2 : 0)});
}

// The result points into pads_ and holds until a pad is added or removed.
const Gamepads::Pad* Gamepads::find(int instance) const
{
    const auto pad = std::ranges::find(pads_, instance, &Pad::instance);
    return pad == pads_.end() ? nullptr : &*pad;
}

}
