#include "engine/input/devices.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_bindings.hpp"
#include "engine/render/display.hpp"
#include "tests/support/engine_test.hpp"

#include <SDL.h>
#include <fstream>

using namespace engine;

namespace {

/// The shipped bindings, fed from SDL's own event queue.
class DevicesTest : public test::EngineTest {
protected:
    DevicesTest()
    {
        std::ifstream shipped(test::sourceFolder() / "content/input.yaml");
        write("input.yaml", std::string(std::istreambuf_iterator<char>(shipped), {}));
        write("manifest.yaml", "resources: {InputBindings: input.yaml}");
        framesPerSecond = 30;
        boot();
        service<Devices>();
    }

    static void touch(SDL_EventType type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}};
        SDL_PushEvent(&event);
    }
};

TEST_F(DevicesTest, GamepadIsPluggedInPlaysRumblesAndIsPulledOut)
{
    std::array<int, 2> motors{};
    SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
        .naxes = SDL_CONTROLLER_AXIS_MAX,
        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
        .userdata = &motors};
    description.Rumble = [](void* levels, Uint16 left, Uint16 right) {
        *static_cast<std::array<int, 2>*>(levels) = {left, right};
        return 0;
    };
    const int device = SDL_JoystickAttachVirtualEx(&description);
    frames();
    ASSERT_TRUE(input().hasController(ControllerKind::Joystick));
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    for (const int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        SDL_JoystickSetVirtualAxis(pad, trigger, SDL_JOYSTICK_AXIS_MIN);
    frames(2);

    input().feedKey(Key::F, true);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -5000);
    frames();
    EXPECT_EQ(input().axis("Move Vertical"), 0);
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Keyboard);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -19660);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_PRESSED);
    frames();
    EXPECT_NEAR(input().axis("Move Vertical"), 0.5f, 0.01f);
    EXPECT_TRUE(input().pressed("Interact"));
    EXPECT_EQ(input().axis("PrevSymbol"), 1);
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Joystick);

    input().rumble(0, 1, 0.3f);
    input().rumble(1, 0.5f);
    play(0.2f);
    EXPECT_EQ(motors, (std::array{0xffff, 0x7fff}));
    play(0.2f);
    EXPECT_EQ(motors, (std::array{0, 0x7fff}));
    input().stopRumble();
    frames();
    EXPECT_EQ(motors, (std::array{0, 0}));

    SDL_JoystickDetachVirtual(device);
    frames(2);
    EXPECT_FALSE(input().hasController(ControllerKind::Joystick));
    EXPECT_FALSE(input().held("Interact"));
    EXPECT_EQ(input().axis("Move Vertical"), 0);
}

TEST_F(DevicesTest, FingersAreFollowedEachOnItsOwn)
{
    EXPECT_FALSE(input().hasController(ControllerKind::Touch));
    touch(SDL_FINGERDOWN, 70, 0.25f, 0.75f);
    touch(SDL_FINGERDOWN, 71, 0.5f, 0.5f);
    frames();
    ASSERT_EQ(input().pointers().size(), 2);
    EXPECT_EQ(input().pointers()[0].position, display().size() * 0.25f);
    EXPECT_TRUE(input().pointerPressed());
    EXPECT_TRUE(input().hasController(ControllerKind::Touch));
    const int second = input().pointers()[1].id;

    touch(SDL_FINGERUP, 70, 0.25f, 0.75f);
    touch(SDL_FINGERMOTION, 71, 0.75f, 0.5f);
    frames();
    EXPECT_TRUE(input().pointers()[0].released);
    EXPECT_EQ(input().pointers()[1].delta, Vec2(display().width() / 4, 0));
    frames();
    ASSERT_EQ(input().pointers().size(), 1);
    EXPECT_EQ(input().pointers()[0].id, second);
}

TEST_F(DevicesTest, EveryActionIsBoundTwiceOverAndNoneWorksADoorWhileLeavingIt)
{
    const auto& actions = content().resource<InputBindings>(Input::BindingsResource)->Actions;
    const auto onPad = [](const Binding& binding) { return std::holds_alternative<PadControl>(binding.control); };
    for (const auto& [name, bindings] : actions)
        EXPECT_TRUE(std::ranges::any_of(bindings, onPad) && !std::ranges::all_of(bindings, onPad)) << name;

    for (const char* works : {"Interact", "Symbol"}) {
        for (const char* leaves : {"UI-ACCEPT", "UI-ACCEPT-SECONDARY", "UI-CANCEL"}) {
            for (const Binding& binding : actions.at(works))
                EXPECT_EQ(std::ranges::count(actions.at(leaves), binding.control, &Binding::control), 0) << works;
        }
    }
}

}
