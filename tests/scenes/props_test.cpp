/*
 * Checks small scene components, each built from YAML in a game that is already playing. The tests
 * let a measured time or number of frames pass and then read the objects, their components or the
 * list of sounds heard. Where a trigger volume is involved, a helper puts a tagged player with a
 * body and a collider into it. Several checks rest on exact times, so the lengths played belong to
 * the values in the YAML.
 */
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/volumetric_light.hpp"
#include "scenes/props/char_eye.hpp"
#include "tests/scenes/scene_test.hpp"

using namespace Tarsel;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Props : public test::SceneTest {
protected:
    void SetUp() override { startPlaying(); }

    // Puts a player at the given place, by default the origin, where the trigger boxes of these
    // tests stand. The braces are doubled because the text goes through fmt::format, which turns
    // each pair into one.
    engine::Ref<engine::Object> walkIn(engine::Vec3 at = {})
    {
        const auto player = add(fmt::format(
            "Player: {{tag: Player, position: [{}, {}, {}], RigidBody: {{IsKinematic: true}}, SphereCollider: {{}}}}",
            at.x, at.y, at.z));
        return player;
    }
};

TEST_F(Props, TheDisablerSwitchesLightsAtOnceAndObjectsOneAfterAnother)
{
    // Shown is active already and Hidden inactive already, so the lists also hold objects that
    // have nothing to change.
    add(R"(
Switch:
  BoxCollider: {Size: [2, 2, 2], IsTrigger: true}
  Tarsel_SceneDisabler:
    LightsOn: [./Lamp]
    LightsOff: [./Bulb]
    SceneObjectsOn: [./A, ./B, ./Shown]
    SceneObjectsOff: [./C, ./Hidden]
  children:
    Lamp: {Light: {enabled: false}, VolumetricLight: {enabled: false}}
    Bulb: {Light: {}}
    A: {active: false}
    B: {active: false}
    Shown: {}
    C: {}
    Hidden: {active: false}
)");
    const auto active = [&](const char* name) { return find(std::string("Switch/") + name)->activeSelf(); };
    walkIn();
    engine::Ref<engine::Object> lamp = find("Switch/Lamp");
    // Waiting for the lamp stops the game on the frame that switched it. On that frame the first
    // object of each list has changed too, and two frames later the rest of the list is done.
    ASSERT_TRUE(playUntil([&] { return lamp->get<engine::Light>()->enabled(); }, 1));
    EXPECT_TRUE(lamp->get<engine::VolumetricLight>()->enabled());
    EXPECT_FALSE(find<engine::Light>("Switch/Bulb")->enabled());
    EXPECT_TRUE(active("A"));
    EXPECT_FALSE(active("C"));
    frames(2);
    EXPECT_TRUE(active("B"));
    EXPECT_TRUE(active("Shown"));
    EXPECT_FALSE(active("Hidden"));
}

TEST_F(Props, TheThebesPaintingsShowByTheStoryAndACollectedAmuletStillGivesItsObjects)
{
    // Both objects are collected before the scene is added, so its components find this progress
    // from their first frame.
    profiles().CollectObject(ObjectId::FlowerPainting4, 1);
    profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
    add(R"(
Paintings:
  Tarsel_SceneThebesPainting: {Paintings: [./Thebes], PaintingMessages: [./Note], Amulet: Amulet}
  children:
    Thebes: {active: false}
    Note: {}
    Altar: {active: false}
    Amulet: {Tarsel_PickableObject: {Id: OldGodsAmulet, ObjectsToActivate: [../Altar]}}
)");
    play(0.1f);
    find("Paintings/Amulet")->destroy(); // a collected object leaves its scene
    play(1.2f);
    EXPECT_TRUE(find("Paintings/Thebes")->activeSelf());
    EXPECT_FALSE(find("Paintings/Note")->activeSelf());
    EXPECT_TRUE(find("Paintings/Altar")->activeSelf());
}

TEST_F(Props, EyesHoldTheirFirstLookForTheCentreTime)
{
    add(R"(
Face:
  Tarsel_CharEye: {LeftEye: ./L, RightEye: ./R, MaxAngleHor: 20, MaxAngleVer: 10, RandomTime: 1, CenterTime: 2}
  children: {L: {}, R: {}}
)");
    const auto eyes = find<Tarsel_CharEye>("Face");
    frames();
    // 1.9 s stays under the CenterTime of 2, so the first hold still stands; the next 0.2 s passes
    // it and a new hold time must have been chosen.
    play(1.9f);
    EXPECT_EQ(eyes->holdTime(), 2) << "not turned yet";
    play(0.2f);
    EXPECT_NE(eyes->holdTime(), 2);
    EXPECT_GE(eyes->holdTime(), 0.5f);
}

TEST_F(Props, EyesWithoutHoldTimesTurnEveryFrame)
{
    add(R"(
Face:
  Tarsel_CharEye: {LeftEye: ./L, RightEye: ./R, MaxAngleHor: 20, MaxAngleVer: 10}
  children: {L: {}, R: {}}
)");
    // A set keeps each angle once, so more than two entries after 20 frames means that the eye
    // turned again and again instead of swinging once to a side and staying.
    std::set<float> looks;
    for (int i = 0; i < 20; ++i) {
        frames();
        looks.insert(find("Face/L")->localEuler().z);
    }
    EXPECT_GT(looks.size(), 2u);
}

TEST_F(Props, TheEmissionPulsesOnAFrameThatLandsOnItsEndAndStopsThereWithoutLoop)
{
    boot();
    // With steps of 0.25 s the Duration of 0.5 is reached after exactly two frames, and the eight
    // frames below cover 2 s, four times the duration. The peak of 1 must therefore turn up more
    // than once in a looping glow.
    framesPerSecond = 4; // each frame a quarter: the time lands exactly on the duration
    startPlaying();
    add(R"(
Glow:
  Tarsel_MaterialEmission:
    _MaterialA: {Color: "#ffffff"}
    _MaterialB: {Color: "#ffffff"}
    _emissionColor: "#ff0000"
    Duration: 0.5
  children: {Once: {Tarsel_MaterialEmission: {_MaterialA: {}, _emissionColor: "#ff0000", Duration: 0.5, Loop: false}}}
)");
    const auto glow = find<Tarsel_MaterialEmission>("Glow");
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        frames();
        seen.push_back(glow->intensity());
    }
    EXPECT_THAT(seen, Contains(1.0f)) << "the middle of the curve";
    EXPECT_GE(std::ranges::count(seen, 1.0f), 2) << "it loops";
    const auto once = find<Tarsel_MaterialEmission>("Glow/Once");
    EXPECT_FALSE(once->isEvaluating());
    EXPECT_EQ(once->intensity(), 0) << "the curve's end value";
}

TEST_F(Props, TheSoundTriggerPlaysAtHalfASecondAndStopsOnceForAllEntries)
{
    add(R"(Radio: {BoxCollider: {Size: [2, 2, 2], IsTrigger: true},
  Tarsel_SonikAudioTrigger2: {Play: play_sx_env_hum, Stop: stop_sx_env_hum}})");
    play(0.4f);
    EXPECT_THAT(heard(), ElementsAre());
    play(0.2f);
    EXPECT_THAT(heard(), ElementsAre("play_sx_env_hum on Radio"));
    const auto player = walkIn();
    for (int i = 0; i < 2; ++i) {
        play(0.1f);
        // The box is 2 wide, reaching from -1 to 1, so x 10 is well outside. With the first walk
        // in, the two rounds make three entries, and only one stop may be heard.
        player->setPosition({10, 0, 0});
        play(0.1f);
        player->setPosition({0, 0, 0});
    }
    play(0.1f);
    EXPECT_THAT(heard(), ElementsAre("stop_sx_env_hum on Radio"));
}

TEST_F(Props, FloatLiftsWhatSinksAndNeverPushesDown)
{
    // One frame takes Low from 10 to 15.5, while High, which is above that already, has to keep
    // its 20.
    const auto low = add("Low: {position: [0, 10, 0], Float: {}}");
    const auto high = add("High: {position: [0, 20, 0], Float: {}}");
    frames();
    EXPECT_EQ(low->position().y, 15.5f);
    EXPECT_EQ(high->position().y, 20);
}

}
