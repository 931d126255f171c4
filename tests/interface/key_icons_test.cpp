/*
 * Checks that key pictures follow the input device last used. Input fed with a device kind changes
 * the system manager's input state, and each icon answers by swapping its sprite or by turning its
 * image on or off. The tests read the manager's state beside the images, so a mismatch shows which
 * side did not follow. The icons depend on the manager and drop out when it is gone.
 */
#include "core/system/system_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "interface/hints/hint_triggers.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;

namespace {

using engine::ControllerKind;
using InputState = System::Tarsel_SystemManager::InputState;

/// Three key pictures of one panel: one that swaps its sprite, one shown only off the gamepad and one shown only off
/// the keyboard. Each sprite is a picture of its own size, by which the test tells them apart.
class KeyIcons : public test::CoreTest {
protected:
    KeyIcons()
    {
        startGame();
        add(R"(
Panel:
  Canvas: {}
  children:
    Swapped:
      Image: {}
      Tarsel_KeyIcon:
        KeyboardMouseButton: {Size: [8, 8], Figures: [{Shape: Box}]}
        JoystikButton: {Size: [16, 16], Figures: [{Shape: Disc}]}
        TouchButton: {Size: [32, 32], Figures: [{Shape: Ring}]}
    Keyboard:
      Image: {}
      Tarsel_KeyIcon: {SetAction: HideIfJoy, HideOnMobile: true}
    Pad:
      Image: {}
      Tarsel_KeyIcon: {SetAction: HideIfKeyboard}
)");
        frames(2);
    }

    // Pushes the axis and lets it go again, both as the given device, so the next call starts from
    // a resting axis. The frames in between let the manager and then the icons take up the change.
    void useDevice(ControllerKind kind)
    {
        engine::input().feedAction("UI-HORIZONTAL", 1, kind);
        frames();
        engine::input().feedAction("UI-HORIZONTAL", 0, kind);
        frames(2);
    }

    engine::ui::Image& image(std::string_view name)
    {
        return *find(std::string("Panel/") + std::string(name))->get<engine::ui::Image>();
    }
    // Gives 0 when the image has no sprite, which no real picture here shares: they are 8, 16 and
    // 32 wide.
    int spriteWidth(std::string_view name) { return image(name).sprite() ? image(name).sprite()->width() : 0; }
    InputState state() { return System::Tarsel_SystemManager::Instance->GetInputState(); }
};

TEST_F(KeyIcons, EachPictureFollowsTheDeviceAndTouchStaysForGood)
{
    ASSERT_EQ(state(), InputState::MouseKeyboard);
    EXPECT_EQ(spriteWidth("Swapped"), 0) << "the scene's look is kept until the device changes";

    struct Step {
        ControllerKind device;
        InputState state;
        int sprite;
        bool keyboardShown, padShown;
    };
    // The order matters. Joystick comes before and after the keyboard to show the change both
    // ways, and touch comes late because no later device undoes it. On touch the Keyboard picture
    // is hidden through HideOnMobile, while Pad stays, being hidden for the keyboard only.
    const Step steps[] = {
        {ControllerKind::Joystick, InputState::Joystick, 16, false, true},
        {ControllerKind::Keyboard, InputState::MouseKeyboard, 8, true, false},
        {ControllerKind::Joystick, InputState::Joystick, 16, false, true},
        {ControllerKind::Touch, InputState::Touch, 32, false, true},
        // Once touch, always touch.
        {ControllerKind::Keyboard, InputState::Touch, 32, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(engine::enumName(step.device));
        useDevice(step.device);
        EXPECT_EQ(state(), step.state);
        EXPECT_EQ(spriteWidth("Swapped"), step.sprite);
        EXPECT_TRUE(image("Swapped").enabled());
        EXPECT_EQ(image("Keyboard").enabled(), step.keyboardShown);
        EXPECT_EQ(image("Pad").enabled(), step.padShown);
    }
}

TEST_F(KeyIcons, WithoutTheSystemManagerAnIconRemovesItself)
{
    ASSERT_TRUE(find("Panel/Swapped")->get<IGUI::Tarsel_KeyIcon>());
    // Only the icon component goes; the Swapped object must remain, as the check below still looks
    // it up.
    System::Tarsel_SystemManager::Instance->object().destroy();
    frames(2);
    EXPECT_FALSE(find("Panel/Swapped")->get<IGUI::Tarsel_KeyIcon>());
}

}
