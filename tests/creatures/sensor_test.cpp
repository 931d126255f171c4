/*
 * Places watching creatures around the player and checks what their sensors report as sight,
 * distance and position. The fixture writes one scheme per sensor type before play starts, and
 * watcher() builds a creature from the chosen scheme with the child objects the sensors work with.
 * The cases then change the scene with walls, partners or a turn of the body and let time pass
 * before asking again.
 */
#include "creatures/framework/sensor.hpp"
#include "tests/creatures/creature_test.hpp"

using XUAI::Scheme::Base::Sensor::XUAI_SensorPresenceGroup;
using XUAI::Scheme::Base::Sensor::XUAI_SensorVision;

namespace {

/// Creatures that look at the player, who stands at the origin, from six metres away.
class Sensors : public test::CreatureTest {
protected:
    void SetUp() override
    {
        write("presence.yaml", R"(
type: XUAI_Scheme
Brain: {type: ProbeBrain}
States: [{Name: Watch}]
Sensor: {type: XUAI_SensorPresence, HeadTransformName: Head, TargetTag: Player, ObstacleLayers: [Default], DetectionFrequency: Normal}
)");
        write("group.yaml", R"(
type: XUAI_Scheme
Brain: {type: ProbeBrain}
States: [{Name: Watch}]
Sensor: {type: XUAI_SensorPresenceGroup, HeadTransformName: Head, TargetTag: Player, ObstacleLayers: [Default]}
)");
        write("vision.yaml", R"(
type: XUAI_Scheme
Brain: {type: ProbeBrain}
States: [{Name: Watch}]
Variables: [{Name: InSight, Type: Bool}, {Name: Target, Type: Vector3}]
Sensor: {type: XUAI_SensorVision, ValidLayers: [Default, Player], EnemyTag: Player, InSightVariableId: 0, TargetPosVariableId: 1}
)");
        startPlaying();
    }

    // Only x and z of the position are used; the height is fixed at 0. Yaw 0 looks along +Z, so a
    // watcher at z = 6 needs 180 to face the origin and one at x = 6 needs 270. The trigger box
    // reaches from 3.5 - 4.5 = -1 to 3.5 + 4.5 = 8 along the view, which takes in a player six
    // metres ahead.
    engine::Ref<XUAI::XUAI> watcher(const std::string& name, const std::string& scheme, engine::Vec3 at, float yaw)
    {
        add(name + ": {position: [" + std::to_string(at.x) + ", 0, " + std::to_string(at.z) + "], rotation: [0, "
            + std::to_string(yaw) + ", 0], Animator: {}, XUAI: {AIScheme: " + scheme + R"(}, children: {
  Head: {position: [0, 1.6, 0]},
  _Sensor: {position: [0, 1.2, 0.3]},
  View: {XUAI_Trigger: {}, BoxCollider: {Size: [6, 3, 9], Center: [0, 1.5, 3.5], IsTrigger: true}}}}
)");
        frames();
        return creature(name);
    }

    engine::Vec3 playerAt() { return player->position(); }
};

TEST_F(Sensors, ThePresenceSensorWakesAfterThreeSecondsAndLosesThePlayerBehindAWall)
{
    // The wall stands halfway between watcher and player but starts inactive, so the first
    // sighting is unobstructed.
    const auto wall = add("Wall: {active: false, position: [0, 1, 3], BoxCollider: {Size: [4, 3, 0.2]}}");
    const auto sensor = watcher("Watcher", "presence.yaml", {0, 0, 6}, 180)->Sensor;
    play(1);
    EXPECT_FALSE(sensor->IsTargetInSight()) << "not yet awake";
    // This brings the total to 3.3 seconds, just past the three-second wake-up.
    play(2.3f);
    ASSERT_TRUE(sensor->IsTargetInSight());
    EXPECT_TRUE(engine::nearlyEqual(sensor->GetTargetPosition(), playerAt()));
    EXPECT_NEAR(sensor->GetTargetDistance(), 6, 0.1f);

    wall->setActive(true);
    play(0.3f);
    EXPECT_FALSE(sensor->IsTargetInSight());
    // Losing sight resets the current position to zero and the distance to 100, while the last
    // known position survives. Code that reads the current position without checking sight first
    // would take the origin for a target.
    EXPECT_EQ(sensor->GetTargetPosition(), engine::Vec3(0));
    EXPECT_TRUE(engine::nearlyEqual(sensor->GetLastTargetPosition(), playerAt()));
    EXPECT_EQ(sensor->GetTargetDistance(), 100);
}

TEST_F(Sensors, AGroupMemberSeesWhatAPartnerSeesUntilThatPartnerStops)
{
    // The wall crosses the line from Blind at x = 6 to the player, and leaves Seer's line along z
    // open.
    add("Wall: {position: [3, 1, 0], BoxCollider: {Size: [0.2, 3, 4]}}");
    const auto seer = watcher("Seer", "group.yaml", {0, 0, 6}, 180)->Sensor.as<XUAI_SensorPresenceGroup>();
    const auto blind = watcher("Blind", "group.yaml", {6, 0, 0}, 270)->Sensor.as<XUAI_SensorPresenceGroup>();
    seer->Others = {blind};
    blind->Others = {seer};
    play(3.3f);
    EXPECT_TRUE(blind->IsTargetInSight());
    // IsTargetInSight includes what partners see; MyTargetInsight covers the member's own sight,
    // which the wall blocks.
    EXPECT_FALSE(blind->MyTargetInsight());
    EXPECT_TRUE(engine::nearlyEqual(blind->GetTargetPosition(), playerAt()));

    seer->Stop();
    frames(2);
    EXPECT_FALSE(blind->IsTargetInSight()) << "a stopped member no longer reports sight";
}

TEST_F(Sensors, TheVisionSensorSweepsAFanAndReportsThroughTheCreaturesVariables)
{
    const auto host = watcher("Eye", "vision.yaml", {0, 0, 6}, 180);
    const auto vision = host->Sensor.as<XUAI_SensorVision>();
    frames();
    // Both ends of the fan get a ray: 90 / 2 + 1 = 46. The 181 rays at Ultra correspondingly mean
    // half a degree between rays, 90 / 0.5 + 1.
    EXPECT_EQ(vision->raysCast(), 46) << "two degrees apart over 90";
    EXPECT_TRUE(vision->IsTargetInSight());
    EXPECT_TRUE(host->GetBoolVariable(0));
    EXPECT_TRUE(engine::nearlyEqual(vision->GetTargetPosition(), playerAt()));
    // The distance need not be that of the target: the player is seen about six metres away, yet
    // 15 is reported.
    EXPECT_FLOAT_EQ(vision->GetTargetDistance(), 15) << "the far edge of the fan hits nothing";

    vision->Quality = XUAI_SensorVision::RayQuality::Ultra;
    frames();
    EXPECT_EQ(vision->raysCast(), 181);

    // Yaw 0 turns the creature's back to the player.
    host->object().setEuler({0, 0, 0});
    frames();
    EXPECT_FALSE(vision->IsTargetInSight());
}

}
