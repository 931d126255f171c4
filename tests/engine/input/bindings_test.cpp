/*
 * Checks how bindings turn controls into actions, and how pads come, go and rumble. The fixture
 * writes a small set of bindings first; one test swaps in the shipped content, and the others boot
 * on the fixture's. Input is fed, and frames must run before an action shows it.
 */
#include "engine/content/content.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_bindings.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;
using testing::IsEmpty;

namespace {

class BindingsTest : public test::EngineTest {
protected:
    BindingsTest()
    {
        write("manifest.yaml", "resources: {InputBindings: input.yaml}");
        write("input.yaml", R"(
type: InputBindings
DeadZone: 0.2
Actions:
  Move: [Pad.LeftStickX]
  Use: [Key.E, Pad.West]
)");
    }
};

TEST_F(BindingsTest, InteractAndSymbolShareNoControlWithTheScreensAcceptOrCancel)
{
    // The magnetic doors are worked with these two, and a control that also accepts or cancels would leave them.
    useShippedContent();
    const Ref<InputBindings> bindings = running().content().resource<InputBindings>(Input::BindingsResource);
    ASSERT_TRUE(bindings);
    const auto controls = [&](const std::string& action) {
        std::vector<std::string> names;
        for (const Binding& binding : bindings->Actions.at(action))
            names.push_back(Notation<Binding>::text({binding.control}));
        return names;
    };
    for (const std::string own : {"Interact", "Symbol"}) {
        // An action without controls would share none and pass for nothing, so that is ruled out
        // first.
        ASSERT_FALSE(controls(own).empty()) << own;
        for (const std::string screen : {"UI-ACCEPT", "UI-ACCEPT-SECONDARY", "UI-CANCEL"}) {
            std::vector<std::string> shared;
            for (const std::string& control : controls(own)) {
                if (std::ranges::count(controls(screen), control) > 0)
                    shared.push_back(control);
            }
            EXPECT_THAT(shared, IsEmpty()) << own << " and " << screen;
        }
    }
}

TEST_F(BindingsTest, GamepadComesAndGoesAndItsSticksRestWithinTheDeadZone)
{
    boot();
    const int pad = input().connectPad(2);
    EXPECT_TRUE(input().hasController(ControllerKind::Joystick));
    // Travel beyond the dead zone is stretched to the full range: 0.6 gives (0.6 - 0.2) / (1 -
    // 0.2) = 0.5. The zone's own edge, 0.2, still reads 0.
    const std::vector<std::pair<float, float>> deflections{{0.15f, 0}, {0.6f, 0.5f}, {-1, -1}, {0.2f, 0}};
    for (const auto& [fed, expected] : deflections) {
        input().feedPad(pad, PadControl::LeftStickX, fed);
        frames(2);
        EXPECT_NEAR(input().axis("Move"), expected, 1e-4f) << fed;
    }
    // The zone is round: a stick pushed along the other axis is no longer at rest across it.
    input().feedPad(pad, PadControl::LeftStickY, 0.9f);
    // The stick is now about 0.91 from its centre, far outside 0.2, so the same 0.15 that read 0
    // above counts.
    input().feedPad(pad, PadControl::LeftStickX, 0.15f);
    frames(2);
    EXPECT_GT(input().axis("Move"), 0.05f);
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Joystick);

    input().feedPad(pad, PadControl::West, 1);
    frames(2);
    EXPECT_TRUE(input().held("Use"));
    // West is still down and the stick still pushed; no release is fed, so unplugging itself must
    // let them go.
    input().disconnectPad(pad);
    frames(2);
    EXPECT_FALSE(input().held("Use"));
    EXPECT_EQ(input().axis("Move"), 0);
    EXPECT_FALSE(input().hasController(ControllerKind::Joystick));
}

TEST_F(BindingsTest, RumbleRunsForItsRealSecondsOnEveryPadWithThatMotor)
{
    boot();
    const int heavy = input().connectPad(2);
    const int none = input().connectPad(0);
    input().rumble(1, 0.5f, 0.25f);
    // A strength of 2 is cut to 1, and without a duration the motor runs until stopped.
    input().rumble(0, 2);
    const auto motors = [&](int id) {
        for (const Controller& controller : input().controllers()) {
            if (controller.id == id)
                return controller.motors;
        }
        return std::vector<Controller::Motor>();
    };
    ASSERT_EQ(motors(heavy).size(), 2);
    EXPECT_TRUE(motors(none).empty());
    EXPECT_EQ(motors(heavy)[0].level, 1);
    EXPECT_EQ(motors(heavy)[1].level, 0.5f);
    // With game time stopped, the quarter second of motor 1 must still run out within the half
    // second played.
    engine::clock().setScale(0);
    play(0.5f);
    EXPECT_EQ(motors(heavy)[0].level, 1);
    EXPECT_EQ(motors(heavy)[1].level, 0);
    input().stopRumble();
    EXPECT_EQ(motors(heavy)[0].level, 0);
}

}
