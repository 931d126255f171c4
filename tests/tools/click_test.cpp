/*
 * Runs click scripts through drive::play against two small scenes and compares the exit code and
 * the message on standard error. One table holds the cases: a click that lands, and clicks refused
 * because the widget is covered, inactive, missing, without anything to hit, or out of reach of a
 * captured mouse.
 */
#include "engine/app/temporary_folder.hpp"
#include "tools/drive/program.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::HasSubstr;

namespace {

TEST(ClickTest, ClicksAShownWidgetThroughHitTestingOrSaysWhyNot)
{
    const TemporaryFolder folder;
    const auto write = [&](const std::string& path, std::string_view text) {
        std::ofstream(folder.path() / path, std::ios::binary) << text;
    };
    write("manifest.yaml", "firstScene: menu\nscenes: {menu: menu.yaml, play: play.yaml}");
    write("play.yaml", R"(objects:
  Events: {EventSystem: {CaptureMouse: true}}
  Hud: {Canvas: {}, Raycaster: {}, children: {Health: {Rect: {Size: [100, 10]}, Image: {}}}}
)");
    // Cover shares Music's anchor, is larger and comes after it, so it takes the click meant for
    // Music. Voices is inactive. Blank has a Rect but no Image, so a hit test at its place finds
    // nothing.
    write("menu.yaml", R"(objects:
  Events: {EventSystem: {CaptureMouse: true}}
  Screen:
    Canvas: {}
    Raycaster: {}
    children:
      Sound: {Rect: {Anchor: Left, Size: [100, 40]}, Image: {}, Toggle: {}}
      Music: {Rect: {Anchor: Right, Size: [100, 40]}, Image: {}, Toggle: {}}
      Cover: {Rect: {Anchor: Right, Size: [200, 200]}, Image: {}}
      Voices: {active: false, Rect: {Size: [100, 40]}, Image: {}, Toggle: {}}
      Blank: {Rect: {Anchor: Top, Size: [100, 40]}}
)");
    // Sound is clicked twice, so the script sees the toggle go on and off again. Both scenes ask
    // for CaptureMouse, yet only "play", which has no Toggle, is expected to hold the mouse.
    const struct {
        const char* scene;
        const char* script;
        int code;
        const char* told;
    } cases[] = {
        {"menu", "click Sound\nexpect Sound.Toggle.IsOn true\nclick Sound\nexpect Sound.Toggle.IsOn false", 0, ""},
        {"menu", "click Music", 1, "\"Music\" is hidden there by \"Screen/Cover\""},
        {"menu", "click Voices", 1, "\"Voices\" is not shown"},
        {"menu", "click Drums", 1, "there is no \"Drums\""},
        {"menu", "click Blank", 1, "\"Blank\" is hidden there by nothing"},
        {"play", "wait 0.1\nclick Health", 1, "the mouse is captured"},
    };
    drive::Options options;
    options.contentFolder = folder.path();
    for (const auto& [scene, script, code, told] : cases) {
        options.scene = scene;
        // The stream is a temporary that closes within the call, so the script is complete on disk
        // before play opens it. Each case overwrites the last one's script.
        write("script.play", script);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(drive::play(options, engineTypes(), (folder.path() / "script.play").string()), code) << script;
        // Ends the capture of standard output, which has to be done before the next case starts
        // another; the text itself is not needed.
        testing::internal::GetCapturedStdout();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(told)) << script;
    }
}

}
