/*
 * Turns SDL's events into calls on Input and Application. The constructor registers poll for the
 * Devices stage; poll first applies the wishes for cursor, text input, screen saver and rumble,
 * then drains SDL's queue through handle, which picks a handler by event type and leaves the rest
 * to gamepads_. Mouse and finger positions pass through toPixels, since SDL measures from the top
 * left and Input from the bottom left.
 */
#include "engine/input/devices.hpp"

#include "engine/input/input.hpp"
#include "engine/render/display.hpp"

#include <SDL.h>

namespace engine {

namespace {

// Goes by the key's place, whatever the layout prints on it, and gives nothing for a key that Key
// does not name.
std::optional<Key> keyAt(SDL_Scancode code)
{
    struct Run {
        SDL_Scancode first;
        Key key;
        int count = 1;
    };
    // Digits run from 1 to 9 and then 0 in SDL as in Key, so SDL_SCANCODE_0, 9 past
    // SDL_SCANCODE_1, gives Digit0. Reordering Key inside a run would break this.
    static constexpr Run Runs[]{
        {SDL_SCANCODE_A, Key::A, 26},
        {SDL_SCANCODE_1, Key::Digit1, 10},
        {SDL_SCANCODE_F1, Key::F1, 12},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_GRAVE, Key::Backquote},
        {SDL_SCANCODE_RETURN, Key::Return},
        {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_DOWN, Key::DownArrow},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_RIGHT, Key::RightArrow},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_RALT, Key::RightAlt},
    };
    for (const Run& run : Runs) {
        if (const int offset = code - run.first; offset >= 0 && offset < run.count)
            return static_cast<Key>(static_cast<int>(run.key) + offset);
    }
    return std::nullopt;
}

/// From shares of the window's size, measured from its top left corner.
Vec2 toPixels(Vec2 share)
{
    // In a window of 800 by 600, the share (0.25, 0.25) gives (200, 450).
    return Vec2(share.x, 1 - share.y) * display().size();
}

}

Devices::Devices()
{
    // A finger must not count as a mouse as well, nor a mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    input();
    Engine::current().on(Stage::Devices, [this] { poll(); });
}

Devices::~Devices()
{
    // SDL counts the starts of a subsystem, so this takes back just the constructor's own.
    // gamepads_ is destroyed after this body.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Devices::poll()
{
    followWishes();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Devices::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return application().requestQuit();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return application().setPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
        return handleWindow(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = keyAt(event.key.keysym.scancode))
            input().feedKey(*key, event.type == SDL_KEYDOWN);
        return;
    case SDL_TEXTINPUT:
        return input().feedText(event.text.text);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event);
    default:
        return gamepads_.handle(event);
    }
}

void Devices::handleWindow(const SDL_Event& event)
{
    const int change = event.window.event;
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
        application().setFocused(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    else if (change == SDL_WINDOWEVENT_MINIMIZED)
        application().setPaused(true);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        application().setPaused(false);
}

void Devices::handleMouse(const SDL_Event& event)
{
    // Window units can be larger than pixels on a dense display, so the point becomes a share of
    // the window first. At (400, 150) in a window of 800 by 600 that has 1600 by 1200 pixels, the
    // share is (0.5, 0.25) and the result (800, 900). The lower bound of 1 prevents a division by
    // 0.
    const auto pointAt = [this](int x, int y) {
        glm::ivec2 size = display().size();
        if (window_)
            SDL_GetWindowSize(window_, &size.x, &size.y);
        input().feedMousePosition(toPixels(Vec2(x, y) / Vec2(glm::max(size, 1))));
    };

    if (event.type == SDL_MOUSEMOTION) {
        pointAt(event.motion.x, event.motion.y);
        input().feedMouse(MouseControl::MoveX, static_cast<float>(event.motion.xrel));
        input().feedMouse(MouseControl::MoveY, static_cast<float>(-event.motion.yrel));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // This can be a fraction of a notch. A value of 0 falls to WheelDown, and feedMouse drops
        // it.
        const float notches = event.wheel.preciseY;
        input().feedMouse(notches > 0 ? MouseControl::WheelUp : MouseControl::WheelDown, std::abs(notches));
    } else if (event.button.button >= SDL_BUTTON_LEFT && event.button.button <= SDL_BUTTON_RIGHT) {
        // SDL numbers the middle button 2 and the right one 3, unlike MouseControl. Side buttons
        // have higher numbers and are passed over.
        constexpr MouseControl Buttons[]{MouseControl::Left, MouseControl::Middle, MouseControl::Right};
        // The position is queued ahead of the button, so that the press finds the pointer where it
        // happened.
        pointAt(event.button.x, event.button.y);
        input().feedMouse(Buttons[event.button.button - SDL_BUTTON_LEFT], event.type == SDL_MOUSEBUTTONDOWN ? 1 : 0);
    }
}

void Devices::handleFinger(const SDL_Event& event)
{
    // A laptop's touchpad reports fingers too. Touch devices are known only to a running video subsystem, and the
    // library cannot be asked of them without one.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    auto slot = std::ranges::find(fingers_, std::optional(event.tfinger.fingerId));
    if (slot == fingers_.end()) {
        if (event.type != SDL_FINGERDOWN)
            return;
        // A free slot is used before the list grows, which keeps ids small: if fingers 0 and 1 are
        // down and 0 lifts, the next to land is 0 again.
        slot = std::ranges::find(fingers_, std::optional<std::int64_t>());
        if (slot == fingers_.end())
            slot = fingers_.emplace(slot);
    }
    const bool down = event.type != SDL_FINGERUP;
    *slot = down ? std::optional(event.tfinger.fingerId) : std::nullopt;
    // A lifted finger's slot is emptied but not erased, so the ids of the others do not shift.
    input().feedFinger(static_cast<int>(slot - fingers_.begin()), toPixels({event.tfinger.x, event.tfinger.y}), down);
}

void Devices::followWishes()
{
    gamepads_.rumble();
    if (!window_)
        return;
    const Application& wishes = application();
    const bool captured = input().mouseCaptured() || wishes.cursorLocked;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(wishes.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    wishes.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // An input method would otherwise swallow the keys that move the player.
    if (input().typing() != (SDL_IsTextInputActive() == SDL_TRUE))
        input().typing() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}
