/*
 * Feeds keys, mouse, pads, fingers and text straight into input() and checks what components,
 * listeners and pollers get from it. Fed events wait in order until frames take them in, and a
 * burst may need several frames, so some tests run until nothing is pending. The fixture writes
 * the bindings, and each test boots at a frame rate of its choice. Presses and motion must reach
 * the physics steps and the frame's steps alike, whatever the ratio between the two.
 */
#include "engine/input/input.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Reads as the game does: in the physics steps, where triggers are told, and in the frame's steps.
struct PressCounter : Component {
    int inPhysics = 0;
    int inFrame = 0;
    int inLateFrame = 0;
    float turned = 0;

    // The flag adds 0 or 1, so a press shown in two frames would count twice and a missed one not
    // at all.
    void onFrame() override { inFrame += input().pressed("Use"); }
    void onLateFrame() override { inLateFrame += input().pressed("Use"); }

    void onPhysicsStep() override
    {
        inPhysics += input().pressed("Use");
        turned += input().axis("Look");
    }
};

class InputTest : public test::EngineTest {
protected:
    InputTest()
    {
        write("manifest.yaml", "resources: {InputBindings: input.yaml}");
        write("input.yaml", R"(
type: InputBindings
DeadZone: 0.2
MouseSpeed: 0.5
Actions:
  Use: [Key.E, Key.Return, Pad.West]
  Side: [Key.D, -Key.A, Pad.LeftStickX]
  Look: [Mouse.MoveX]
  Back: [-Mouse.WheelDown]
)");
    }

    // The rate must be set before booting. Each call starts anew with a fresh counter, so the
    // loops over frame rates begin from zero every time.
    Ref<PressCounter> bootWithCounter(int rate)
    {
        framesPerSecond = rate;
        boot();
        return add("Reader: {}")->add<PressCounter>();
    }

    /// At this rate every frame has a physics step.
    void bootSlowly() { bootWithCounter(30); }
};

TEST_F(InputTest, NoPressIsLostOrDoubledAtAnyFrameRate)
{
    // Above 30 a frame may pass without a physics step, and below it one may hold several. A press
    // must be seen exactly once in either case.
    for (const int rate : {20, 30, 60, 144}) {
        SCOPED_TRACE(rate);
        const Ref<PressCounter> counter = bootWithCounter(rate);
        int presses = 0;
        // Taps shorter than a frame, some in a burst, at every phase of the physics step; then a long hold.
        for (int round = 0; round < 40; ++round) {
            // Rounds make one, two or three taps in turn. The count sits in the loop header so
            // that the continue below does not skip it: 40 rounds give 79 taps, and the hold makes
            // 80.
            for (int tap = 0; tap <= round % 3; ++tap, ++presses) {
                if (tap % 2 == 1) {
                    input().feedPress("Use");
                    continue;
                }
                input().feedKey(Key::E, true);
                input().feedKey(Key::E, false);
            }
            // Waits of one to seven frames shift the taps against the physics steps, and may leave
            // earlier taps still queued.
            frames(1 + round % 7);
        }
        input().feedKey(Key::E, true);
        ++presses;
        // Long enough for queued taps to drain; the key stays down, yet may add only one press.
        play(2);

        EXPECT_EQ(counter->inPhysics, presses);
        EXPECT_EQ(counter->inFrame, presses);
        EXPECT_EQ(counter->inLateFrame, presses);
        EXPECT_TRUE(input().held("Use"));
    }
}

TEST_F(InputTest, MouseTurnsTheViewAsFarAtAnyFrameRate)
{
    for (const int rate : {20, 30, 60, 144}) {
        const Ref<PressCounter> counter = bootWithCounter(rate);
        for (int i = 0; i < 25; ++i) {
            input().feedMouse(MouseControl::MoveX, 8);
            // Motion fed to an action directly is not scaled by MouseSpeed, while the mouse's 8
            // counts as 4. Together that is 5 a frame, or 125 after 25 frames.
            input().feedMotion("Look", 1);
            frames();
        }
        // Gives motion from the last frames time to reach a physics step, after which the axis
        // must be at rest.
        play(0.2f);
        EXPECT_NEAR(counter->turned, 25 * (8 * 0.5f + 1), 0.01f) << rate;
        EXPECT_EQ(input().axis("Look"), 0);
    }
}

TEST_F(InputTest, PressComesNextFrameWhileTimeStandsStill)
{
    const Ref<PressCounter> counter = bootWithCounter(144);
    // With time stopped, a press must not wait for a physics step. It shows in one frame, and
    // feedPress leaves nothing held.
    engine::clock().setScale(0);
    input().feedPress("Use");
    frames();
    EXPECT_EQ(counter->inFrame, 1);
    frames(10);
    EXPECT_EQ(counter->inFrame, 1);
    EXPECT_FALSE(input().held("Use"));
}

TEST_F(InputTest, ListenerHearsPressHoldAndReleaseButNoRest)
{
    bootSlowly();
    std::vector<std::string> heard;
    input().onAction.connect([&](const ActionEvent& event) {
        heard.push_back(fmt::format("{} {} {} {}", event.action, event.axis, event.pressed, event.released));
    });
    input().feedKey(Key::E, true);
    frames();
    // Return takes over before E lets go, and both work Use, so the action stays held: no second
    // press, and no release until Return goes up.
    input().feedKey(Key::Return, true);
    input().feedKey(Key::E, false);
    frames();
    input().feedKey(Key::Return, false);
    frames(3);
    // A control bound with a minus drives the axis to -1, which is told as neither a press nor,
    // afterwards, a release.
    input().feedKey(Key::A, true);
    input().feedKey(Key::A, false);
    frames(3);
    // An amount of 2 is heard as a single full -1.
    input().feedMouse(MouseControl::WheelDown, 2);
    frames(3);
    EXPECT_THAT(heard,
        ElementsAre(
            "Use 1 true false", "Use 1 false false", "Use 0 false true", "Side -1 false false", "Back -1 false false"));
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder)
{
    bootSlowly();
    input().setTyping(true);
    // E is bound to Use, but while typing it counts only as text, so the first frame shows no
    // press. Return still presses Use.
    input().feedKey(Key::E, true);
    input().feedText("ex");
    input().feedKey(Key::Backspace, true);
    // A second down without an up between is a repeat, and the two arrive in the same frame, which
    // is why one mark is seen.
    input().feedKey(Key::Backspace, true);
    input().feedText("ж");
    input().feedKey(Key::Return, true);

    std::string seen;
    while (input().hasPending()) {
        frames();
        seen += input().keyTyped(Key::Backspace) ? "<" : "";
        seen += input().pressed("Use") ? "!" : "";
        seen += input().typedText() + "|";
    }
    EXPECT_EQ(seen, "ex|<|ж|!|");

    // Backspace was never let go, so this is again a repeat: it edits text but is no new press.
    input().feedKey(Key::Backspace, true);
    frames();
    EXPECT_TRUE(input().keyTyped(Key::Backspace));
    EXPECT_FALSE(input().keyPressed(Key::Backspace));
}

TEST_F(InputTest, QuickClickGoesDownAndUpWhereItWasMade)
{
    bootWithCounter(144);
    // The whole click and the move after it are fed before any frame runs. Down and up must come
    // in separate frames, each at x 10 and not at the later 300.
    input().feedMousePosition({10, 20});
    input().feedMouse(MouseControl::Left, 1);
    input().feedMouse(MouseControl::Left, 0);
    input().feedMousePosition({300, 20});

    std::vector<std::string> seen;
    while (input().hasPending()) {
        frames();
        const Pointer& mouse = input().pointers().front();
        if (mouse.pressed || mouse.released)
            seen.push_back(fmt::format("{} {}", mouse.pressed ? "down" : "up", mouse.position.x));
    }
    EXPECT_THAT(seen, ElementsAre("down 10", "up 10"));

    // A captured mouse still presses but has no place on the screen, so it is not among the
    // pointers.
    input().setMouseCaptured(true);
    input().feedMouse(MouseControl::Left, 1);
    EXPECT_TRUE(playUntil([] { return input().pointerPressed(); }, 1));
    EXPECT_TRUE(input().pointers().empty());
}

TEST_F(InputTest, BadBindingsAreReportedWithTheirLine)
{
    for (const std::string line : {"Actions: {Use: [Key.Hyper]}", "Actions: {Use: [Pedal.Left]}", "DeadZone: 1"}) {
        write("input.yaml", "type: InputBindings\n" + line);
        boot();
        input().feedKey(Key::A, true);
        frames(2);
        // Exactly one report is allowed, although frames ran and a key was fed after booting.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("input.yaml:2"))) << line;
    }
}

}

namespace {

TEST_F(InputTest, ControllersComeAndGoAndTheLastActiveOneIsKnown)
{
    bootSlowly();
    const auto kinds = [] {
        std::vector<std::string> names;
        for (const Controller& controller : input().controllers())
            names.push_back(enumName(controller.kind));
        return names;
    };
    EXPECT_THAT(kinds(), ElementsAre("Keyboard", "Mouse"));
    EXPECT_FALSE(input().lastActiveKind());

    const int pad = input().connectPad(2);
    input().feedPad(pad, PadControl::LeftStickX, 0.1f);
    frames();
    EXPECT_FALSE(input().lastActiveKind()) << "a trembling stick is no use";
    EXPECT_EQ(input().axis("Side"), 0);
    // West stays down from here until the pad is unplugged, which must release Use without an up
    // being fed.
    input().feedPad(pad, PadControl::West, 1);
    frames();
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Joystick);
    EXPECT_TRUE(input().pressed("Use"));
    EXPECT_TRUE(input().held("Use"));

    input().feedKey(Key::A, true);
    frames();
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Keyboard);
    EXPECT_TRUE(input().keyHeld(Key::A));
    EXPECT_TRUE(input().keyPressed(Key::A));
    EXPECT_EQ(input().axis("Side"), -1);

    input().feedFinger(0, {5, 5}, true);
    frames();
    EXPECT_EQ(input().lastActiveKind(), ControllerKind::Touch);
    EXPECT_THAT(kinds(), ElementsAre("Keyboard", "Mouse", "Joystick", "Touch"));

    input().disconnectPad(pad);
    frames();
    EXPECT_FALSE(input().held("Use"));
    EXPECT_THAT(kinds(), ElementsAre("Keyboard", "Mouse", "Touch"));
}

TEST_F(InputTest, RumbleRunsPerMotorForItsRealSecondsOrUntilStopped)
{
    bootSlowly();
    const int pad = input().connectPad(2);
    const auto levels = [pad] {
        // The result of the search is used unchecked, so the pad must be connected whenever this
        // is called.
        const Controller& controller = *std::ranges::find(input().controllers(), pad, &Controller::id);
        return std::pair(controller.motors[0].level, controller.motors[1].level);
    };
    input().rumble(0, 0.7f, 0.5f);
    input().rumble(1, 3);
    // A pad with two motors has no motor 5, and the call must leave the others as they were.
    input().rumble(5, 1);
    engine::clock().setScale(0);
    // At 0.4 real seconds the half second of motor 0 still runs; 0.2 later it is over, while motor
    // 1, cut from 3 to 1, goes on until stopped.
    play(0.4f);
    EXPECT_EQ(levels(), std::pair(0.7f, 1.0f));
    play(0.2f);
    EXPECT_EQ(levels(), std::pair(0.0f, 1.0f));
    input().stopRumble();
    EXPECT_EQ(levels(), std::pair(0.0f, 0.0f));
}

}
