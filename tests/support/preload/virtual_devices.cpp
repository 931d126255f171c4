// A gamepad and a touch screen for the real game where the machine has neither, loaded into it by the desktop tests
// alone. Once the game starts its gamepads, a virtual one is plugged in; lines read from the named pipe that
// TARSEL_VIRTUAL_DEVICES names then work it and the screen:
//   button INDEX 0|1            a button, in the order of SDL_GameControllerButton
//   axis INDEX VALUE            an axis, in the order of SDL_GameControllerAxis, from -32768 to 32767
//   finger down|move|up ID X Y  a finger, at shares of the window's width and height from its top left corner

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <thread>

namespace {

SDL_Joystick* pad = nullptr;

constexpr SDL_TouchID Screen = 1;

void pushFinger(const char* phase, long id, float x, float y)
{
    SDL_Event event{};
    if (std::strcmp(phase, "down") == 0)
        event.type = SDL_FINGERDOWN;
    else if (std::strcmp(phase, "move") == 0)
        event.type = SDL_FINGERMOTION;
    else if (std::strcmp(phase, "up") == 0)
        event.type = SDL_FINGERUP;
    else
        return;
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = Screen;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = event.type == SDL_FINGERUP ? 0.0f : 1.0f;
    SDL_PushEvent(&event);
}

void follow(const char* channel)
{
    // The pipe is opened again whenever its writer closes it.
    for (;;) {
        FILE* commands = std::fopen(channel, "r");
        if (!commands)
            return;
        char line[256];
        while (std::fgets(line, sizeof line, commands)) {
            char phase[16] = {};
            int index = 0;
            int value = 0;
            long id = 0;
            float x = 0;
            float y = 0;
            if (!pad && std::strncmp(line, "finger", 6) != 0)
                continue;
            if (std::sscanf(line, "button %d %d", &index, &value) == 2)
                SDL_JoystickSetVirtualButton(pad, index, static_cast<Uint8>(value));
            else if (std::sscanf(line, "axis %d %d", &index, &value) == 2)
                SDL_JoystickSetVirtualAxis(pad, index, static_cast<Sint16>(value));
            else if (std::sscanf(line, "finger %15s %ld %f %f", phase, &id, &x, &y) == 4)
                pushFinger(phase, id, x, y);
        }
        std::fclose(commands);
    }
}

void plugIn()
{
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // A controller's type with a full set of buttons and axes gets the standard mapping.
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    description.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    description.name = "Virtual gamepad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0 || !(pad = SDL_JoystickOpen(index)))
        std::fprintf(stderr, "the virtual gamepad cannot be plugged in: %s\n", SDL_GetError());
    if (const char* channel = std::getenv("TARSEL_VIRTUAL_DEVICES"))
        std::thread(follow, channel).detach();
}

}

extern "C" int SDL_InitSubSystem(Uint32 flags)
{
    using Function = int (*)(Uint32);
    static const auto next = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
    static bool plugged = false;
    const int result = next(flags);
    if (result == 0 && (flags & SDL_INIT_GAMECONTROLLER) && !plugged) {
        plugged = true;
        plugIn();
    }
    return result;
}
