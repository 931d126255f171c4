/*
 * Drives the engine through SDL itself: a virtual joystick, and key and finger events pushed onto
 * SDL's queue, stand where hardware would. The fixture writes the bindings, boots, and only then
 * asks for the Devices service; pads are plugged in later, by the tests. Nothing shows in input()
 * until frames have run, so the tests run some after each change before they read an action.
 */
#include "engine/input/devices.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui.hpp"
#include "tests/support/engine_test.hpp"

#include <SDL.h>

using namespace engine;

namespace {

/// A gamepad of SDL's own making, which needs no hardware.
class VirtualPad {
public:
    VirtualPad()
    {
        // The braces set the version and leave the rest zero. With every controller axis and
        // button present, SDL's enum values serve directly as indexes in press and tilt.
        SDL_VirtualJoystickDesc description{SDL_VIRTUAL_JOYSTICK_DESC_VERSION};
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // SDL hands this pointer back to the rumble callback, so the object must stay where it is
        // while plugged in.
        description.userdata = this;
        description.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualPad*>(self)->rumble = {low, high};
            return 0;
        };
        index_ = SDL_JoystickAttachVirtualEx(&description);
        joystick_ = SDL_JoystickOpen(index_);
    }

    ~VirtualPad() { unplug(); }

    void press(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
    void tilt(SDL_GameControllerAxis axis, float value)
    {
        // A full tilt of 1 or -1 becomes 32767 or -32767, so values from -1 to 1 fit the 16 bits.
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
    }

    void unplug()
    {
        // Emptying the handle first makes a second call do nothing, as when the destructor follows
        // a test's own unplug. The joystick is looked up by its device index, which works only
        // while it is attached, so closing comes before detaching.
        if (std::exchange(joystick_, nullptr)) {
            SDL_JoystickClose(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_)));
            SDL_JoystickDetachVirtual(index_);
        }
    }

    std::pair<Uint16, Uint16> rumble;

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class DevicesTest : public test::EngineTest {
protected:
    DevicesTest()
    {
        write("manifest.yaml", "resources: {InputBindings: input.yaml}");
        write("input.yaml", R"(
type: InputBindings
DeadZone: 0.2
Actions:
  Interact: [Key.E, Pad.West]
  Move Horizontal: [Key.D, -Key.A, Pad.LeftStickX]
  Move Vertical: [Key.W, -Key.S, Pad.LeftStickY]
  Zoom: [Pad.LeftTrigger]
)");
        boot();
        service<Devices>();
    }

    // Taken by value so that it can be stamped here; SDL copies the event into its queue, so the
    // local one may go.
    static void push(SDL_Event event)
    {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }

    static void key(SDL_Scancode code, bool down)
    {
        SDL_Event event{down ? SDL_KEYDOWN : SDL_KEYUP};
        // Only the scancode is filled in, so the key is known by its place on the keyboard and not
        // by its symbol.
        event.key.keysym.scancode = code;
        push(event);
    }

    /// At a place given as shares of the screen from its top left corner.
    static void finger(SDL_FingerID id, Vec2 at, Uint32 type)
    {
        SDL_Event event{type};
        // All fingers share one touch device and are told apart by their id alone.
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = at.x;
        event.tfinger.y = at.y;
        push(event);
    }

    /// Runs frames until the action is pressed; how many it took, or 0 when it never was.
    int framesUntilPressed(std::string_view action)
    {
        for (int frame = 1; frame <= 10; ++frame) {
            // A press shows for one frame only, so it has to be looked for after each single
            // frame.
            frames();
            if (input().pressed(action))
                return frame;
        }
        return 0;
    }
};

TEST_F(DevicesTest, KeyboardGamepadAndTouchWorkTheSameAction)
{
    add(R"(
Touch:
  Canvas: {}
  Raycaster: {}
  children:
    Use: {Rect: {Anchor: BottomRight, Size: [200, 200]}, Image: {}, TouchButton: {Action: Interact}}
)");
    VirtualPad pad;
    frames(2);
    ASSERT_TRUE(input().hasController(ControllerKind::Joystick));

    key(SDL_SCANCODE_E, true);
    EXPECT_GT(framesUntilPressed("Interact"), 0);
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Keyboard);
    // Each device lets go before the next one presses. An action still held by one control would
    // not count as pressed again by another.
    key(SDL_SCANCODE_E, false);

    pad.press(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_GT(framesUntilPressed("Interact"), 0);
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Joystick);
    pad.press(SDL_CONTROLLER_BUTTON_X, false);

    // On a screen of 1280 by 720 this is pixel (1216, 684), inside the 200 pixel button in the
    // bottom right corner.
    finger(5, {0.95f, 0.95f}, SDL_FINGERDOWN);
    EXPECT_GT(framesUntilPressed("Interact"), 0);
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Touch);
    finger(5, {0.95f, 0.95f}, SDL_FINGERUP);
    frames(3);
    EXPECT_FALSE(input().held("Interact"));
}

TEST_F(DevicesTest, GamepadIsPluggedInFeltWithinItsDeadZoneRumbledAndUnplugged)
{
    VirtualPad pad;
    frames(2);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0.1f);
    frames(3);
    EXPECT_EQ(input().axis("Move Horizontal"), 0);
    // The system's sticks point down where ours point up.
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, -1);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, -1);
    pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
    frames(3);
    // A full push along two axes has length 1.41 and is cut to 1, which leaves 1/1.41 = 0.707 on
    // each. The vertical -1 comes out positive because the axis is turned over.
    EXPECT_NEAR(input().axis("Move Horizontal"), -0.707f, 1e-3f);
    EXPECT_NEAR(input().axis("Move Vertical"), 0.707f, 1e-3f);
    EXPECT_NEAR(input().axis("Zoom"), 1, 1e-3f);

    input().rumble(0, 1);
    input().rumble(1, 0.5f);
    frames();
    EXPECT_EQ(pad.rumble.first, 0xffff);
    // Half of 0xffff is 32767.5, which is cut down to 0x7fff. The second call leaves the first
    // motor running.
    EXPECT_EQ(pad.rumble.second, 0x7fff);

    pad.press(SDL_CONTROLLER_BUTTON_X, true);
    frames(3);
    EXPECT_TRUE(input().held("Interact"));
    // The button is down and the axes are tilted at this moment, so the loss of the pad has to
    // release them all.
    pad.unplug();
    frames(3);
    EXPECT_FALSE(input().hasController(ControllerKind::Joystick));
    EXPECT_FALSE(input().held("Interact"));
    EXPECT_EQ(input().axis("Move Horizontal"), 0);
    EXPECT_EQ(input().axis("Zoom"), 0);
}

TEST_F(DevicesTest, SeveralFingersWorkTheStickTheLookAreaAndAButtonAtOnce)
{
    add(R"(
Touch:
  Canvas: {}
  Raycaster: {}
  children:
    Look: {Rect: {Span: [0.5, 0, 1, 1]}, Image: {Color: clear}, TouchLook: {HorizontalAction: Turn, VerticalAction: Nod, Sensitivity: 1}}
    Stick: {Rect: {Anchor: BottomLeft, Size: [200, 200]}, Image: {}, TouchStick: {HorizontalAction: Move Horizontal, VerticalAction: Move Vertical}}
    Use: {Rect: {Anchor: BottomRight, Size: [200, 200]}, Image: {}, TouchButton: {Action: Interact}}
)");
    // The stick spans 0 to 200 pixels, and a finger at its right rim pushes it all the way.
    finger(11, {199.0f / 1280, 1 - 100.0f / 720}, SDL_FINGERDOWN);
    // This finger lies over the look area as well, since that covers the right half of the screen,
    // but it must work the button.
    finger(12, {0.95f, 0.95f}, SDL_FINGERDOWN);
    finger(13, {0.6f, 0.5f}, SDL_FINGERDOWN);
    frames(3);
    // The finger is 99 pixels right of the stick's centre, out of 100, hence the tolerance. It is
    // level with the centre, so the vertical axis rests.
    EXPECT_NEAR(input().axis("Move Horizontal"), 1, 0.02f);
    EXPECT_NEAR(input().axis("Move Vertical"), 0, 0.02f);
    EXPECT_TRUE(input().held("Interact"));

    // A finger that comes to the stick later neither takes it over nor lets it go.
    finger(14, {20.0f / 1280, 1 - 100.0f / 720}, SDL_FINGERDOWN);
    frames(3);
    finger(14, {20.0f / 1280, 1 - 100.0f / 720}, SDL_FINGERUP);
    frames(3);
    EXPECT_NEAR(input().axis("Move Horizontal"), 1, 0.02f);

    // The turn is summed as it is told, because the axis may be back at rest once the frames have
    // run. The listener has to be connected before the finger moves.
    float turned = 0;
    input().onAction.connect([&](const ActionEvent& event) {
        if (event.action == "Turn")
            turned += event.axis;
    });
    finger(13, {0.6f + 100.0f / 1280, 0.5f}, SDL_FINGERMOTION);
    frames(3);
    EXPECT_GT(turned, 0);

    finger(11, {0.1f, 0.9f}, SDL_FINGERUP);
    frames(3);
    EXPECT_EQ(input().axis("Move Horizontal"), 0);
    EXPECT_TRUE(input().held("Interact"));
    // Fingers 12 and 13 are still down, while 11 and 14 were lifted.
    EXPECT_EQ(input().pointers().size(), 2);
}

}
