/*
 * Checks how the game adapts to its device: fog density by memory size, sound suspended while the
 * application is away, and terrain patches switched by a component. Each test adds small scene
 * objects to the fixture and reads the engine state afterwards.
 */
#include "core/mobile/mobile_memory_helper.hpp"
#include "engine/render/atmosphere.hpp"
#include "engine/render/terrain.hpp"
#include "tests/support/game/core_test.hpp"

namespace {

class Mobile : public test::CoreTest {};

TEST_F(Mobile, LessThanTwoThousandMegabytesIsLittleMemoryAndThinsTheFog)
{
    for (const auto& [megabytes, low] : {std::pair{1999, true}, {2000, false}, {8192, false}}) {
        // Set before boot(), and a new FogHandler is added after it, so each round starts from its
        // own figure. The limit itself, 2000, no longer counts as low.
        environment.memoryMegabytes = megabytes;
        boot();
        EXPECT_EQ(MobileMemoryHelper::IsLowMemoryDevice(), low) << megabytes;
        add(R"(
Air: {Atmosphere: {}}
Fog: {FogHandler: {m_LowMemoryFogDensity: 0.01, m_HighMemoryFogDensity: 0.05}}
)");
        EXPECT_EQ(find<engine::Atmosphere>("Air")->fogDensity, low ? 0.01f : 0.05f) << megabytes;
    }
}

TEST_F(Mobile, TheSoundEngineSleepsWhileTheGameIsAway)
{
    add("Keeper: {EzPauseOnAndroid: {}}");
    frames();
    // Losing focus and being paused are tried one after the other, so each must suspend the sound
    // without the other.
    const std::pair<std::function<void()>, bool> steps[] = {
        {[] { engine::application().setFocused(false); }, true},
        {[] { engine::application().setFocused(true); }, false},
        {[] { engine::application().setPaused(true); }, true},
        {[] { engine::application().setPaused(false); }, false},
    };
    for (const auto& [change, asleep] : steps) {
        change();
        frames();
        EXPECT_EQ(engine::audio().isSuspended(), asleep);
    }
}

TEST_F(Mobile, TheTerrainKeepsItsDetailPatchesOnceTheSceneHasBegun)
{
    add("Ground: {Terrain: {}}\nKeeper: {CollectDetailPatches_Disable: {}}");
    // Still true right after loading; the component acts only once frames run.
    EXPECT_TRUE(find<engine::Terrain>("Ground")->collectDetailPatches);
    frames();
    EXPECT_FALSE(find<engine::Terrain>("Ground")->collectDetailPatches);
}

}
