/*
 * Renders small scenes into a picture of 160 by 120 pixels and compares single pixels with the
 * colours expected there. A test adds objects in front of the camera Eye, shoot() runs frames and
 * captures a screenshot, and seen() projects a world point through a camera to find its pixel.
 * Flat unlit colours are compared exactly or nearly so, while lit or blurred ones get wide limits.
 * A second fixture opens windows through SDL to check full screen and size.
 */
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/scenery.hpp"
#include "engine/render/window.hpp"
#include "tests/support/engine_test.hpp"

#include <SDL.h>
#include <stb_image_write.h>

using namespace engine;

namespace {

constexpr int Width = 160;
constexpr int Height = 120;

class PictureTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        running();
        display().setResolution({Width, Height}, false);
        // With drawEveryFrame off, running frames draws nothing by itself; a picture comes from
        // capture(). The test that counts drawing signals depends on this.
        service<Window>().open({.offScreen = true, .drawEveryFrame = false});
        add("Eye: {position: [0, 0, -5], Camera: {Background: [0, 0, 0.5]}}");
    }

    // Runs frames before the capture so that objects just added are in the picture. A named
    // picture is also written to disk when the environment variable is set; the last argument is
    // the length of a row, at four bytes a pixel.
    Screenshot shoot(const char* name = nullptr)
    {
        frames();
        Screenshot shot = service<Window>().capture();
        if (name && std::getenv("TARSEL_KEEP_PICTURES"))
            stbi_write_png(
                fmt::format("{}.png", name).c_str(), shot.width, shot.height, 4, shot.pixels.data(), shot.width * 4);
        return shot;
    }

    /// The pixel where a point of the world shows.
    static Pixel seen(const Screenshot& shot, Vec3 viewport)
    {
        // Viewport y runs upwards but picture rows run downwards, hence 1 - y: the point (0.5,
        // 0.75) is pixel (80, 30). The clamp keeps a coordinate of exactly 1 on the last pixel,
        // 159 instead of 160. It holds for shots of Width by Height alone.
        return shot.at(std::clamp(static_cast<int>(viewport.x * Width), 0, Width - 1),
            std::clamp(static_cast<int>((1 - viewport.y) * Height), 0, Height - 1));
    }

    Pixel seen(const Screenshot& shot, Vec3 point, const char* camera)
    {
        return seen(shot, find<Camera>(camera)->worldToViewport(point));
    }
};

// The blue of Eye's background: 0.5 * 255 = 127.5, rounded up to 128.
constexpr Pixel Background{0, 0, 128, 255};

TEST_F(PictureTest, ALitCubeStandsOnTheBackground)
{
    add("Sun: {rotation: [30, 20, 0], Light: {Kind: Directional}}");
    add("Box: {MeshRenderer: {Mesh: cube, Material: {Color: red}}}");
    const Screenshot shot = shoot("cube");
    // Stops here if the size is wrong, since the pixel positions below depend on it.
    ASSERT_EQ(shot.width, Width);
    const Pixel middle = shot.at(Width / 2, Height / 2);
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.g, 30);
    EXPECT_EQ(shot.at(2, 2), Background);
}

TEST_F(PictureTest, ADissolvedSurfaceIsGoneAndAHalfDissolvedOneHasHoles)
{
    const Ref<Object> box = add("Box: {MeshRenderer: {Mesh: cube, Size: 3, Material: {Color: white, Lit: false}}}");
    const struct {
        float amount;
        int holes; ///< of the 100 pixels in the middle
    } cases[] = {{0, 0}, {0.5f, 20}, {1, 100}};
    for (const auto& [amount, holes] : cases) {
        SCOPED_TRACE(amount);
        box->get<MeshRenderer>()->material()->setFloat("_DissolveAmount", amount);
        const Screenshot shot = shoot();
        int background = 0;
        for (int y = Height / 2 - 5; y < Height / 2 + 5; ++y) {
            for (int x = Width / 2 - 5; x < Width / 2 + 5; ++x)
                background += shot.at(x, y) == Background ? 1 : 0;
        }
        // At the two ends the count must be exact. Half dissolved, the pattern of holes is left
        // open: more than 20 / 2 = 10 and fewer than 90 pixels may show the background.
        if (holes == 0 || holes == 100)
            EXPECT_EQ(background, holes);
        else
            EXPECT_THAT(background, testing::AllOf(testing::Gt(holes / 2), testing::Lt(100 - holes / 2)));
    }
}

TEST_F(PictureTest, RevealedWritingShowsOnlyInsideTheLightsCone)
{
    // The light is at x = -1.5, four metres before the wall, and shines straight at it. The 1.07
    // is 4 * tan 15, half the cone's angle, so points 1.3 and 3 metres from its middle stay dark.
    write("writing.yaml",
        "type: Material\nColor: white\nLit: false\nRevealed: true\nFloats: {Spot Angle: 30, Range: 9}\n"
        "Vectors: {_LightPos: [-1.5, 0, -4, 0], _LightDir: [0, 0, 1, 0]}");
    add("Wall: {MeshRenderer: {Mesh: quad, Size: [8, 4, 1], Material: writing.yaml}}");
    const Screenshot shot = shoot("revealed");
    EXPECT_EQ(seen(shot, {-1.5f, 0, 0}, "Eye"), (Pixel{255, 255, 255, 255}));
    // At 4 metres a 30 degree cone is about 1.07 wide on each side.
    EXPECT_EQ(seen(shot, {-0.2f, 0, 0}, "Eye"), Background);
    EXPECT_EQ(seen(shot, {1.5f, 0, 0}, "Eye"), Background);
    EXPECT_EQ(seen(shot, {-1.5f, 1.3f, 0}, "Eye"), Background);

    // Out of range, the writing fades away.
    running().content().load<Material>("writing.yaml")->setFloat("Range", 3);
    // The wall is four metres from the light, beyond the new range of 3. The change shows on the
    // wall because loading the path again yields the material it already uses.
    EXPECT_EQ(seen(shoot(), {-1.5f, 0, 0}, "Eye"), Background);
}

TEST_F(PictureTest, EmissionGlowsOnlyWithItsKeyword)
{
    const Ref<Object> box = add("Box: {MeshRenderer: {Mesh: cube, Size: 2, Material: {Color: black, "
                                "Colors: {_EmissionColor: [0, 1, 0]}}}}");
    const Ref<Material> material = box->get<MeshRenderer>()->sharedMaterial();
    // The emission colour is set from the start, so the dark picture shows that the colour alone
    // does nothing.
    EXPECT_LT(shoot().at(Width / 2, Height / 2).g, 60);
    material->setKeyword("_EMISSION", true);
    EXPECT_GT(shoot().at(Width / 2, Height / 2).g, 240);
}

TEST_F(PictureTest, SeeThroughSurfacesBlendAndFogVeilsTheDistance)
{
    add("Glass: {position: [-1, 0, 0], MeshRenderer: {Mesh: quad, Material: {Color: [1, 0, 0, 0.5], Lit: false, "
        "Blend: Alpha}}}");
    add("Far: {position: [1.5, 0, 40], MeshRenderer: {Mesh: cube, Size: 6, Material: {Color: white, Lit: false}}}");
    const Screenshot clear = shoot();
    const Pixel glass = seen(clear, {-1, 0, 0}, "Eye");
    // Half of red 255 gives 128, and half of the background's blue 128 shines through as 64.
    EXPECT_NEAR(glass.r, 128, 3);
    EXPECT_NEAR(glass.b, 64, 3);
    EXPECT_EQ(seen(clear, {1.5f, 0, 37}, "Eye"), (Pixel{255, 255, 255, 255}));

    // The cube's near face is at z = 37, which is 42 metres from Eye. That is a little nearer than
    // the 45 of one half, so slightly more than half of 255 remains. Black fog adds no light of
    // its own.
    add("Air: {Atmosphere: {FogColor: black, FogDensity: 0.0222}}");
    // Half of the colour is left at 1 / density, some 45 metres away.
    EXPECT_NEAR(seen(shoot(), {1.5f, 0, 37}, "Eye").r, 130, 12);
}

TEST_F(PictureTest, ASecondCameraDrawsItsLayersOverTheFirst)
{
    // Eye leaves out the layer that Over draws. Over comes later through its Order and clears
    // depth but not colour, so Eye's picture stays behind its own.
    find<Camera>("Eye")->layers = ~LayerMask::of({"Player"});
    add("Over: {position: [0, 0, -5], Camera: {Clear: DepthOnly, Order: 1, Layers: [Player], Orthographic: true}}");
    add("Item: {position: [2, 0, 0], layer: Player, MeshRenderer: {Mesh: cube, Material: {Color: red, Lit: false}}}");
    add("Wall: {position: [0, 0, 3], MeshRenderer: {Mesh: quad, Size: 20, Material: {Color: green, Lit: false}}}");
    const Screenshot shot = shoot("layers");
    // Seen by the orthographic camera alone, over the first camera's wall.
    EXPECT_EQ(seen(shot, {2, 0, 0}, "Over"), (Pixel{255, 0, 0, 255}));
    // Over does not draw the wall itself; the green here is what Eye left in the picture.
    EXPECT_EQ(seen(shot, {0, 0, 0}, "Over"), (Pixel{0, 255, 0, 255}));
    // Eye has perspective, so it places the same point at another pixel, where the item must not
    // appear.
    EXPECT_NE(seen(shot, {2, 0, 0}, "Eye"), (Pixel{255, 0, 0, 255}));
}

TEST_F(PictureTest, APostProfileBrightensBlursAndSplitsColours)
{
    write("post.yaml", "type: PostProfile");
    find("Eye")->add<PostProcessing>(
        [&](PostProcessing& post) { post.profile = running().content().load<PostProfile>("post.yaml"); });
    find<Camera>("Eye")->background = Color::Black;
    add("Grey: {position: [-1.6, 0, 0], MeshRenderer: {Mesh: quad, Size: 2, Material: {Color: [0.25, 0.25, 0.25], Lit: "
        "false}}}");
    add("White: {position: [3.5, 0, 0], MeshRenderer: {Mesh: quad, Size: 2, Material: {Color: white, Lit: false}}}");
    // Loading the path again is expected to give the profile the camera uses, so changes made here
    // reach the next picture. The effects are switched off again one by one, so that each is
    // judged alone.
    const Ref<PostProfile> profile = running().content().load<PostProfile>("post.yaml");
    const Vec3 edge = find<Camera>("Eye")->worldToViewport({2.5f, 0, 0});
    // White's left edge is at 3.5 - 1 = 2.5. Three pixels further left lies black ground, which
    // can turn bright only if light spreads over the edge.
    const Vec3 nearEdge{edge.x - 3.0f / Width, edge.y, 0};

    const Screenshot plain = shoot();
    EXPECT_EQ(seen(plain, nearEdge), (Pixel{0, 0, 0, 255}));
    const int grey = seen(plain, {-1.6f, 0, 0}, "Eye").r;

    profile->exposure = 1;
    // One step of exposure doubles the light, hence twice the grey measured before.
    EXPECT_NEAR(seen(shoot(), {-1.6f, 0, 0}, "Eye").r, 2 * grey, 3);
    profile->exposure = 0;

    profile->blurIterations = 3;
    EXPECT_GT(seen(shoot("blurred"), nearEdge).r, 20);
    profile->blurIterations = 0;

    profile->chromaticAberration = true;
    profile->aberrationIntensity = 1;
    // One pixel inside the white quad red and blue would be equal; they differ here once the
    // channels are shifted against each other.
    const Pixel split = seen(shoot("split"), {edge.x + 1.0f / Width, edge.y, 0});
    EXPECT_NE(split.r, split.b);
    profile->chromaticAberration = false;

    // Focused on the near quad, the far one blurs.
    add("Far: {position: [0, 0, 25], MeshRenderer: {Mesh: quad, Size: [4, 40, 1], Material: {Color: white, Lit: "
        "false}}}");
    // Clears the view of the earlier quads so that their light cannot reach the pixel tested next.
    find("White")->setActive(false);
    find("Grey")->setActive(false);
    profile->depthOfField = true;
    // Five metres from Eye is the plane z = 0, while Far is 30 metres away and so out of focus.
    profile->focusDistance = 5;
    profile->aperture = 1.4f;
    const Screenshot focused = shoot("focused");
    const Vec3 farEdge = find<Camera>("Eye")->worldToViewport({2.0f, 0, 25});
    // Far is 4 wide, so its right edge is at x = 2. Two pixels outside it there is light only
    // through blur.
    EXPECT_GT(seen(focused, {farEdge.x + 2.0f / Width, farEdge.y, 0}).r, 20);
}

TEST_F(PictureTest, LinesAndLooseMeshesShowForOneFrame)
{
    scenery().drawLine({-1, -1, 0}, {1, 1, 0}, Color(1, 1, 0));
    scenery().drawMesh(
        running().content().load<Mesh>("cube"), glm::translate(Mat4(1), Vec3(-2, 0, 0)), nullptr, Color(0, 1, 1));
    const Screenshot shot = shoot();
    const Vec3 middle = find<Camera>("Eye")->worldToViewport({0, 0, 0});
    int yellow = 0;
    // The line is thin and may miss the computed pixel by one, so the nine pixels around the
    // middle are searched.
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x)
            yellow += seen(shot, middle + Vec3(x, y, 0) / Vec3(Width, Height, 1)) == Pixel{255, 255, 0, 255} ? 1 : 0;
    }
    EXPECT_GT(yellow, 0);
    EXPECT_NE(seen(shot, {-2, 0, -0.5f}, "Eye"), Background);

    // Nothing is drawn anew in between: a line or loose mesh has to be asked for again for each
    // picture.
    const Screenshot next = shoot();
    EXPECT_EQ(seen(next, middle), Background);
    EXPECT_EQ(seen(next, {-2, 0, -0.5f}, "Eye"), Background);
}

TEST_F(PictureTest, TheWindowFollowsTheDisplayAndTellsTheCameras)
{
    EXPECT_FALSE(display().resolutions().empty());
    int before = 0;
    int after = 0;
    find<Camera>("Eye")->beforeDrawing.connect([&] { ++before; });
    find<Camera>("Eye")->afterDrawing.connect([&] { ++after; });
    // The window is already open, so this checks that it takes on a later change of size.
    display().setResolution({96, 64}, false);
    const Screenshot shot = shoot();
    EXPECT_EQ(shot.width, 96);
    EXPECT_EQ(shot.height, 64);
    EXPECT_EQ(display().size(), Vec2(96, 64));
    // Only frames that are really drawn are told of: here, the one picture taken.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

TEST_F(PictureTest, WhatLiesOutsideTheViewIsNotDrawn)
{
    add("Ahead: {MeshRenderer: {Mesh: cube}}");
    add("Behind: {position: [0, 0, -10], MeshRenderer: {Mesh: cube}}");
    add("Aside: {position: [30, 0, 0], MeshRenderer: {Mesh: cube}}");
    const Ref<Camera> eye = find<Camera>("Eye");
    // The queue is filled by hand, without a picture, to count what the view lets through. Behind
    // lies five metres at Eye's back and Aside 30 metres to the right at a depth of five, so one
    // draw is left and two are culled.
    DrawQueue queue(
        eye->object().position(), eye->object().rotation(), eye->projectionMatrix() * eye->viewMatrix(), eye->layers);
    scenery().renderers.forEach([&](Renderer& renderer) { renderer.submit(queue); });
    ASSERT_EQ(queue.draws().size(), 1u);
    EXPECT_EQ(queue.culled(), 2);
}

TEST_F(PictureTest, ALightsShadowFallsOnTheFloor)
{
    // From here the view is tilted 45 degrees down at the origin and reaches the floor beneath the
    // raised block.
    find("Eye")->setPose({0, 6, -6}, fromEuler(45, 0, 0));
    add("Floor: {MeshRenderer: {Mesh: plane, Size: [20, 1, 20]}}");
    add("Block: {position: [0, 1.5, 0], MeshRenderer: {Mesh: cube, Material: {Color: red}}}");
    // The lowest level reads a soft shadow's map with fewer taps.
    for (const int level : {0, Display::QualityLevels - 1}) {
        display().setQualityLevel(level);
        for (const char* kind : {"Directional", "Spot", "Point"}) {
            for (const char* shadows : {"None", "Hard", "Soft"}) {
                SCOPED_TRACE(fmt::format("{} {} at level {}", kind, shadows, level));
                const Ref<Object> lamp = add(fmt::format(
                    "Lamp: {{position: [0, 5, 0], rotation: [90, 0, 0], Light: {{Kind: {}, Shadows: {}, Range: 20}}}}",
                    kind, shadows));
                const Screenshot shot = shoot(fmt::format("shadow-{}-{}-{}", kind, shadows, level).c_str());
                // The block spans y from 1 to 2. From a lamp at height 5 its shadow reaches 0.5 *
                // 5 / 3 = 0.83 on the floor, or 0.5 under parallel light, so x = 0 is dark and x =
                // 1 is lit. The sight line to z = -0.3 passes in front of the block.
                const int under = seen(shot, {0, 0, -0.3f}, "Eye").r;
                const int aside = seen(shot, {1, 0, -0.3f}, "Eye").r;
                if (std::string_view(shadows) == "None")
                    EXPECT_NEAR(under, aside, 40);
                else
                    EXPECT_LT(under + 40, aside);
                // The lamp must be gone before the next is added, or its light would brighten the
                // shadow.
                lamp->destroy();
                frames();
            }
        }
    }
}

}

namespace {

class WindowTest : public test::EngineTest {};

TEST_F(WindowTest, AWindowedGameKeepsItsWindowWhenTheDisplayAsksForTheFullScreen)
{
    // A window of SDL's own driver, which shows nothing, as it would be on a desktop.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The driver has to be chosen before a window opens. Booting anew in each round gives the
    // second case a window of its own.
    for (const bool windowed : {true, false}) {
        SCOPED_TRACE(windowed);
        boot();
        display().setResolution({320, 200}, false);
        service<Window>().open({.windowed = windowed});
        display().setResolution({400, 240}, true);
        frames();
        const Uint32 flags = SDL_GetWindowFlags(service<Window>().handle());
        // A game opened as windowed keeps its window, though the display still reports full
        // screen. The size follows the new resolution in both cases, which differs from the first
        // so that the change can be seen.
        EXPECT_EQ((flags & SDL_WINDOW_FULLSCREEN) != 0, !windowed);
        EXPECT_TRUE(display().fullScreen());
        int width = 0, height = 0;
        SDL_GetWindowSize(service<Window>().handle(), &width, &height);
        EXPECT_EQ(width, 400);
        EXPECT_EQ(height, 240);
    }
    // Leaves the environment without the driver for tests that run later in the same process.
    unsetenv("SDL_VIDEODRIVER");
}

}
