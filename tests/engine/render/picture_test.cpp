#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/window.hpp"
#include "tests/support/engine_test.hpp"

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
        service<Window>().open({.offScreen = true, .drawEveryFrame = false});
        add("Eye: {position: [0, 0, -5], Camera: {Background: [0, 0, 0.5]}}");
    }

    Screenshot shoot(const char* name = nullptr)
    {
        frames();
        Screenshot shot = service<Window>().capture();
        if (name && std::getenv("TARSEL_KEEP_PICTURES"))
            stbi_write_png(
                fmt::format("{}.png", name).c_str(), shot.width, shot.height, 4, shot.pixels.data(), shot.width * 4);
        return shot;
    }
};

TEST_F(PictureTest, ALitCubeStandsOnTheBackground)
{
    add("Sun: {rotation: [30, 20, 0], Light: {Kind: Directional}}");
    add("Box: {MeshRenderer: {Mesh: cube, Material: {Color: red}}}");
    const Screenshot shot = shoot("cube");
    ASSERT_EQ(shot.width, Width);
    const Pixel middle = shot.at(Width / 2, Height / 2);
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.g, 30);
    EXPECT_EQ(shot.at(2, 2), (Pixel{0, 0, 128, 255}));
}

TEST_F(PictureTest, ALightsShadowFallsOnTheFloor)
{
    find("Eye")->setPose({0, 6, -6}, fromEuler(45, 0, 0));
    add("Floor: {MeshRenderer: {Mesh: plane, Size: [20, 1, 20]}}");
    add("Block: {position: [0, 1.5, 0], MeshRenderer: {Mesh: cube, Material: {Color: red}}}");
    for (const char* kind : {"Directional", "Spot"}) {
        for (const char* shadows : {"None", "Hard", "Soft"}) {
            SCOPED_TRACE(fmt::format("{} {}", kind, shadows));
            const Ref<Object> lamp = add(fmt::format(
                "Lamp: {{position: [0, 5, 0], rotation: [90, 0, 0], Light: {{Kind: {}, Shadows: {}, Range: 20}}}}",
                kind, shadows));
            const Screenshot shot = shoot(fmt::format("shadow-{}-{}", kind, shadows).c_str());
            const Vec3 under = find<Camera>("Eye")->worldToViewport({0, 0, -0.3f});
            const Vec3 aside = find<Camera>("Eye")->worldToViewport({1, 0, -0.3f});
            const auto at = [&](Vec3 viewport) {
                return shot.at(static_cast<int>(viewport.x * Width), static_cast<int>((1 - viewport.y) * Height));
            };
            if (std::string_view(shadows) == "None")
                EXPECT_NEAR(at(under).r, at(aside).r, 40);
            else
                EXPECT_LT(at(under).r + 40, at(aside).r);
            lamp->destroy();
            frames();
        }
    }
}

}
