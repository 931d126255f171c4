/*
 * Plays a line of mouth openings on a LipSync and measures how far the jaw turns from its shut
 * pose. The openings are pairs of time and share of OpenRotation, and the turn is applied on top
 * of the jaw's own rotation of 90 degrees about y.
 */
#include "engine/timeline/lip_sync.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;

namespace {

class LipSyncTest : public test::EngineTest {
protected:
    LipSyncTest()
    {
        write("hello.yaml", "type: LipSyncData\nOpening: [[0, 0], [0.5, 1], [1, 0.5]]");
        add("Nana: {LipSync: {OpenRotation: [20, 0, 0]}, children: {Head: {children: {Jaw: {rotation: [0, 90, 0]}}}}}");
        lips = find<LipSync>("Nana");
        jaw = find("Nana/Head/Jaw");
        line = content().load<LipSyncData>("hello.yaml");
    }

    /// Degrees from the shut jaw.
    float opening() { return angle(jaw->localRotation(), fromEuler(0, 90, 0)); }

    Ref<LipSync> lips;
    Ref<Object> jaw;
    Ref<LipSyncData> line;
};

TEST_F(LipSyncTest, JawFollowsTheLineAndShutsWhenItEnds)
{
    lips->play(line);
    play(0.5f);
    EXPECT_NEAR(opening(), 20, 1);
    EXPECT_TRUE(nearlyEqual(jaw->localRotation(), fromEuler(0, 90, 0) * fromEuler(20, 0, 0)));
    play(0.3f);
    // 0.8 lies between the points (0.5, 1) and (1, 0.5), so the share is 1 - 0.5 * 0.3 / 0.5 =
    // 0.7, and 0.7 of 20 degrees is 14.
    EXPECT_NEAR(opening(), 14, 1);
    play(0.3f);
    EXPECT_FALSE(lips->isPlaying());
    EXPECT_NEAR(opening(), 0, 0.01f);
}

TEST_F(LipSyncTest, StopShutsTheMouthUnlessToldToLeaveIt)
{
    for (bool shut : {true, false}) {
        lips->play(line);
        play(0.25f);
        lips->stop(shut);
        play(0.25f);
        EXPECT_NEAR(opening(), shut ? 0 : 10, 1) << shut;
    }
}

}
