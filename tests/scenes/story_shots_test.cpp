/*
 * Plays the story shots one at a time and checks what each does to the player, the cameras, the
 * doors, the sounds and the game state when it starts, ends or is skipped. The shot helper builds
 * a shot on an empty timeline, and the tests call its events, skip and finish themselves. Two
 * small listeners record calls that shots make to other objects by name or through a boss's brain.
 * Several tests end a shot twice, or skip and then finish it, to show that its consequences happen
 * once. Most shots are given a moment to start before they are driven.
 */
#include "creatures/framework/brain.hpp"
#include "creatures/framework/host.hpp"
#include "engine/animation/ik.hpp"
#include "engine/content/content.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "scenes/props/small_props.hpp"
#include "scenes/shots/ending_shots.hpp"
#include "scenes/shots/house_shots.hpp"
#include "scenes/shots/intro_shots.hpp"
#include "scenes/shots/thebes_shot.hpp"
#include "tests/scenes/scene_test.hpp"

using namespace Tarsel;
using namespace Tarsel::SceneShots;
using testing::Contains;

namespace {

/// Stands for the telephone's leave step, which the corridor's skip calls by name.
class PhoneEar : public engine::Component {
public:
    // Raised by PresentGlyph, which the shrine of the Tellurian defeat receives; the same listener
    // serves there and at the telephone.
    int glyphs = 0;

    // One entry for each leave call, telling whether it came before or after the Christmas code
    // was solved.
    std::vector<std::string> told;

    // Registers both methods under the names by which the shots call them. A changed string here
    // would leave the call without a receiver, whatever the C++ method is called.
    static void describe(engine::Type<PhoneEar>& type)
    {
        type.method("ExternalOnLeaveCall", &PhoneEar::leave);
        type.method("PresentGlyph", &PhoneEar::present);
    }

private:
    void present() { ++glyphs; }
    void leave()
    {
        // The profile is tested first, so that the puzzle is not asked about without one.
        told.push_back(liveProfile() && profiles().IsPuzzleSolved(PuzzleId::ChristmasCode) ? "after" : "before");
    }
};

/// A boss's mind that only listens for its animation events.
class EarBrain : public XUAI::Scheme::Base::Brain::XUAI_Brain {
public:
    // Kept in order of arrival and with repeats, so that comparing the whole list checks both the
    // event and how often it came.
    std::vector<std::string> events;

    // Start, Update and Stop do nothing, so whatever the list holds was sent from outside the
    // brain.
    void Start() override {}
    void Update() override {}
    void Stop() override {}
    void OnAnimatorEventReceived(std::string_view id) override { events.emplace_back(id); }
};

class StoryShots : public test::SceneTest {
protected:
    StoryShots()
    {
        // Adds the MainCamera tag, which the Tellurian entrance needs for its camera, and the
        // scenes the beach and the epilogue go on to.
        write("manifest.yaml", R"(
firstScene: 00_START
layers: [Default, Ground, Player, Enemy]
tags: [Player, Enemy, MainCamera]
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, C_RainHammersGlass: menu.yaml, D_House: menu.yaml,
  O_Credits: menu.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml}
)");
        // Ten seconds outlast what any test here plays before it finishes or skips its shot, so
        // the timeline does not end one on its own.
        write("still.yaml", "type: Timeline\nLength: 10\nTracks: []");
        // Content can name PhoneEar only once it is registered, so this comes before any test adds
        // its objects.
        types.add<PhoneEar>();
    }

    void SetUp() override { startPlaying(); }

    // Adds an object named Shot that carries the shot and its director and returns the shot
    // component. Paths such as ./Bed in the fields start at that object, so tests find the same
    // child as Shot/Bed.
    template <class Shot>
    engine::Ref<Shot> shot(const std::string& kind, const std::string& fields = "", const std::string& children = "{}")
    {
        // Doubled braces are literal braces to fmt. With the fields PlayMode: Always the shot's
        // part becomes {ShotDirector: ., PlayMode: Always}; with no fields only a trailing comma
        // remains, which YAML allows.
        return add(
            fmt::format("Shot: {{{}: {{ShotDirector: ., {}}}, Director: {{Timeline: still.yaml}}, children: {}}}", kind,
                fields, children))
            ->template get<Shot>();
    }

    // Adds the player and runs a frame before reading Instance, so that the returned control
    // belongs to a player already running. Shots that place or release the player need this call
    // first.
    engine::Ref<Player::Tarsel_PlayerControl> player()
    {
        add("Player: {tag: Player, RigidBody: {IsKinematic: true}, CapsuleCollider: {}, Tarsel_PlayerControl: {}, "
            "Tarsel_PlayerFlashlight: {}}");
        frames();
        return Player::Tarsel_PlayerControl::Instance;
    }
};

TEST_F(StoryShots, ASkippedBeachStillGoesOnToTheCarOnceWhateverFinishesAfter)
{
    // The scene state is written by hand, so that going on to the car should leave B_TheStrand as
    // the last scene.
    states().CurrentScene = Scenes::B_TheStrand;
    const auto beach = shot<Tarsel_SceneShot_TheStrand>("Tarsel_SceneShot_TheStrand");
    play(0.3f);
    EXPECT_EQ(states().CurrentState, GameState::Cutscene);
    EXPECT_THAT(heard(), Contains("play_sx_cin_the_strand on Shot"));
    beach->SkipCutscene();
    EXPECT_EQ(states().CurrentScene, Scenes::C_RainHammersGlass);
    // A second request would take the car scene as the one being left, and LastScene would read
    // C_RainHammersGlass instead of B_TheStrand.
    beach->FinishShot();
    EXPECT_EQ(states().LastScene, Scenes::B_TheStrand) << "asked for once";
    EXPECT_THAT(heard(), Contains("stop_sx_cin_the_strand on Shot"));
    // The scene state changes as soon as the load is asked for, while the scene itself arrives
    // later, hence the wait.
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "C_RainHammersGlass"; }));
}

TEST_F(StoryShots, WakingUpPlacesThePlayerInBedAndHandsHimOverSeatedAtTheEnd)
{
    const auto nilo = player();
    const auto waking = shot<Tarsel_SceneShot_GrannysRoom>("Tarsel_SceneShot_GrannysRoom",
        "PlayerPosition: ./Bed, PlayerFinalPosition: ./Edge",
        "{Bed: {position: [1, 0, 1]}, Edge: {position: [2, 0, 0], rotation: [0, 90, 0]}}");
    nilo->StartSitted(); // as a new game in the house begins
    play(0.3f);
    // The bed holds the player as a child while the shot runs; finishing must take him out of it
    // and set him at Edge, in world coordinates.
    EXPECT_EQ(nilo->object().parent().get(), find("Shot/Bed").get());
    EXPECT_TRUE(engine::nearlyEqual(nilo->object().position(), engine::Vec3(1, 0, 1)));
    waking->FinishShot();
    EXPECT_FALSE(nilo->object().parent());
    EXPECT_TRUE(engine::nearlyEqual(nilo->object().position(), engine::Vec3(2, 0, 0)));
    EXPECT_EQ(states().CurrentState, GameState::Action) << "up at his first move";
    // The shot is switched off but still there to be found, unlike the dining room, whose shot is
    // gone after its end.
    EXPECT_FALSE(find("Shot")->activeSelf());
}

TEST_F(StoryShots, TheLadderLeavesAPlayerWithoutFinalMarkUprightAndRefillsOnlyOnChristmasNight)
{
    const auto nilo = player();
    // Nearly empty, so that both outcomes show: unchanged below the maximum outside the Christmas
    // house, full within it.
    nilo->PFlashLight->CurrentEnergy = 0.2f;
    const auto ladder = shot<Tarsel_SceneShot_Stairs>("Tarsel_SceneShot_Stairs",
        "PlayMode: Always, NiloPos: ./Foot, BlackBlocker: ./Black", "{Foot: {rotation: [0, 45, 0]}, Black: {}}");
    play(0.3f);
    ladder->PlayShot();
    play(0.2f);
    EXPECT_EQ(states().CurrentState, GameState::Cutscene);
    ladder->SfxEventTwo();
    EXPECT_LT(nilo->PFlashLight->CurrentEnergy, nilo->PFlashLight->MaximumEnergy) << "only in the Christmas house";
    // Only the scene state changes between the two equal calls, so the refill depends on that and
    // not on the loaded scene.
    states().CurrentScene = Scenes::D_House_Xmas;
    ladder->SfxEventTwo();
    EXPECT_EQ(nilo->PFlashLight->CurrentEnergy, nilo->PFlashLight->MaximumEnergy);
    ladder->FinishShot();
    EXPECT_FALSE(nilo->object().parent());
    // Foot is turned by 45 degrees, and a player left with no final mark must not keep that turn
    // once he is released.
    EXPECT_TRUE(engine::nearlyEqual(nilo->object().rotation(), engine::Quat(1, 0, 0, 0)));
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_FALSE(find("Shot/Black")->activeSelf());
}

TEST_F(StoryShots, TheDiningRoomKeepsItsDoorsLockedUntilSeenAndLeavesTheArtRoomLocked)
{
    const auto nilo = player();
    const auto dinner = shot<Tarsel_SceneShot_XmasDinningRoom>("Tarsel_SceneShot_XmasDinningRoom",
        "ShotId: CUTSCENE_2a_Xmas_Dinning_Room, NiloPos: ./Seat, Vessa: ./Vessa, Ordessa: ./Ordessa, "
        "ArtRoom: ./Art, GuestDoor: ./Guest, GrammaDoor: ./Gramma, Living: ./Living, Dinning: ./Dining",
        "{Seat: {position: [0, 0, 2]}, Vessa: {}, Ordessa: {}, Art: {Tarsel_Door: {DoorID: HouseArtRoom}}, "
        "Guest: {Tarsel_Door: {DoorID: HouseGuest}}, Gramma: {Tarsel_Door: {DoorID: HouseGrandma}}, "
        "Living: {Tarsel_Door: {DoorID: HouseLivingRoom}}, Dining: {Tarsel_Door: {DoorID: HouseDinningRoom}}}");
    // Locked beforehand, so that finding it open after the start shows the shot unlocked it.
    profiles().LockDoor(DoorId::HouseBasement);
    play(0.3f);
    for (DoorId door : {DoorId::HouseArtRoom, DoorId::HouseGuest, DoorId::HouseGrandma, DoorId::HouseLivingRoom})
        EXPECT_TRUE(profiles().CheckLockedDoor(door)) << int(door);
    EXPECT_FALSE(profiles().CheckLockedDoor(DoorId::HouseBasement));
    EXPECT_FALSE(find("Shot/Vessa")->activeSelf());
    // The checks follow without a frame between, so showing Vessa and seating the player must
    // happen within the call itself.
    dinner->PlayShot();
    EXPECT_TRUE(find("Shot/Vessa")->activeSelf());
    EXPECT_EQ(nilo->object().parent().get(), find("Shot/Seat").get());
    dinner->FinishShot();
    // Gives the shot time to remove itself, which the check that Shot is no longer found relies
    // on.
    play(0.2f);
    EXPECT_TRUE(profiles().CheckLockedDoor(DoorId::HouseArtRoom));
    for (DoorId door : {DoorId::HouseGuest, DoorId::HouseGrandma, DoorId::HouseLivingRoom})
        EXPECT_FALSE(profiles().CheckLockedDoor(door)) << int(door);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_FALSE(find("Shot"));
    // Seat was a child of the shot, so the player has to be released before the shot goes, or he
    // would go with it.
    EXPECT_FALSE(nilo->object().parent());
}

TEST_F(StoryShots, ASkippedCorridorLetsThePhoneLeaveFirstAndAShotWithoutItsOwnProfileLeavesTheCamerasAlone)
{
    player();
    add("PlayerCamera: {Tarsel_PlayerCamera: {}, Camera: {}, PostProcessing: {Profile: {}}}");
    frames();
    const auto cameraPost = find<engine::PostProcessing>("PlayerCamera");
    // Keeps the camera's own profile, so that the later comparison tells whether it is the same
    // object and not merely an equal one.
    const engine::Ref<engine::PostProfile> own = cameraPost->profile;
    const auto call = shot<Tarsel_SceneShot_XmasCorridor>("Tarsel_SceneShot_XmasCorridor",
        "ShotId: CUTSCENE_2b_Xmas_the_lower_corridor, m_PhonePuzzle: ./Phone, PhoneModel: ./Model, "
        "PhonePosition: ./Table, ClosedAttic: ./Shut, OpenAttic: ./Open",
        "{Phone: {Tarsel_Puzzle_Phone: {}, PhoneEar: {}}, Model: {active: false}, Table: {position: [1, 1, 0]}, "
        "Shut: {}, Open: {active: false}}");
    play(0.3f);
    call->PlayShot();
    // The model began inactive as Shot/Model; the new path shows that it was moved onto the table
    // as well as switched on.
    EXPECT_TRUE(find("Shot/Table/Model")->activeSelf());
    call->SkipCutscene();
    // The phone's listener wrote its entry while the code was unsolved, and the next line finds it
    // solved: the skip lets the phone leave first and solves afterwards. The other order would
    // give after.
    EXPECT_THAT(find<PhoneEar>("Shot/Phone")->told, testing::ElementsAre("before"));
    EXPECT_TRUE(profiles().IsPuzzleSolved(PuzzleId::ChristmasCode));
    EXPECT_EQ(cameraPost->profile, own);
    EXPECT_TRUE(find("Shot/Open")->activeSelf());
    EXPECT_EQ(states().CurrentState, GameState::Playing);
}

TEST_F(StoryShots, AfterTheCallTheCorridorComesBackWithTheAtticLadderDown)
{
    // Solved before the shot exists, because the shot looks at the puzzle when it starts and
    // nothing here plays it.
    profiles().SolvePuzzle(PuzzleId::ChristmasCode);
    shot<Tarsel_SceneShot_XmasCorridor>("Tarsel_SceneShot_XmasCorridor",
        "ShotId: CUTSCENE_2b_Xmas_the_lower_corridor, ClosedAttic: ./Shut, OpenAttic: ./Open",
        "{Shut: {}, Open: {active: false}}");
    frames();
    // The closed attic is removed altogether, not just switched off, since an inactive object
    // could still be found.
    EXPECT_FALSE(find("Shot/Shut"));
    EXPECT_TRUE(find("Shot/Open")->activeSelf());
}

TEST_F(StoryShots, TheEpilogueStopsTheCarTurnsTheHeadSmoothlyAndGoesToTheCreditsOnce)
{
    const auto ending = shot<Tarsel_SceneShotFinal>("Tarsel_SceneShotFinal",
        "PlayMode: Always, Car: ./Car, Look: ./Head, LookTarget: ./Target",
        "{Car: {C_RHG_SUV: {}}, Head: {LookAtIk: {}}, Target: {}}");
    play(0.3f);
    EXPECT_THAT(heard(), Contains("play_epilogue_cin on Shot"));
    const auto look = find<engine::LookAtIk>("Shot/Head");
    // The weight rises by 1 a second from the start: 0.3 and 0.5 seconds played give about 0.8,
    // with the tolerance taking up whole frames. A further second would make 1.8, but it stops at
    // 1.
    play(0.5f);
    EXPECT_NEAR(look->Weight, 0.8f, 0.05f) << "rising by the frame time from the first frame";
    play(1);
    EXPECT_EQ(look->Weight, 1);
    EXPECT_EQ(look->Target.get(), find("Shot/Target").get());
    // An inactive target counts as none, and the weight falls at the same rate: half a second
    // takes it from 1 to about 0.5.
    find("Shot/Target")->setActive(false);
    play(0.5f);
    EXPECT_NEAR(look->Weight, 0.5f, 0.05f);
    // Set by hand, so that the event has a moving car to stop.
    find<C_RHG_SUV>("Shot/Car")->Active = true;
    ending->EventOne();
    EXPECT_FALSE(find<C_RHG_SUV>("Shot/Car")->Active);
    ending->FinishShot();
    // A second load request would leave O_Credits as the scene left as well as the scene entered.
    ending->FinishShot();
    EXPECT_EQ(states().CurrentScene, Scenes::O_Credits);
    EXPECT_NE(states().LastScene, Scenes::O_Credits) << "asked for once";
}

TEST_F(StoryShots, TheTellurianScreamShakesTheCameraAndSplitsThePictureUntilFull)
{
    add("Main: {tag: MainCamera, Camera: {}, PostProcessing: {Profile: {}}}");
    const auto entrance = shot<Tarsel_SceneShotTellurianStart>("Tarsel_SceneShotTellurianStart",
        "PlayMode: Always, Tellurian: ./Beast, TellurianPos: ./Mark, ShakeCam: ./Shake",
        "{Beast: {}, Mark: {position: [0, 0, 5]}, Shake: {VirtualCamera: {}, CameraNoise: {}}}");
    play(0.3f);
    // The beast is found under the mark, so it was made its child and took its place 5 units
    // ahead.
    EXPECT_TRUE(engine::nearlyEqual(find("Shot/Mark/Beast")->position(), engine::Vec3(0, 0, 5)));
    entrance->EventTwo();
    frames();
    const auto noise = find<engine::CameraNoise>("Shot/Shake");
    EXPECT_EQ(noise->FrequencyGain, 3.5f);
    play(0.5f);
    const auto profile = find<engine::PostProcessing>("Main")->profile;
    EXPECT_EQ(profile->aberrationIntensity, 1);
    // Together with the half second above this makes 1.9 seconds since the scream, by which time
    // the shaking has died away.
    play(1.4f);
    EXPECT_EQ(noise->AmplitudeGain, 0);
    EXPECT_THAT(heard(), Contains("play_sx_npc_enemy_tellurian_idle on Beast"));
}

TEST_F(StoryShots, WithoutAPostProfileTheEntranceWarnsAndLeavesThePictureAlone)
{
    const auto entrance = shot<Tarsel_SceneShotTellurianStart>("Tarsel_SceneShotTellurianStart", "PlayMode: Always");
    play(0.3f);
    EXPECT_THAT(warnings, Contains("WARNING :: Post Process Profile is null"));
    // There is no check after this: the test holds if the event and the half second after it run
    // through without a picture to split.
    entrance->EventTwo();
    play(0.5f);
}

TEST_F(StoryShots, TheTellurianDefeatPresentsItsShrineTwoSecondsAndAHalfAfterItsEnd)
{
    const auto defeat = shot<Tarsel_SceneShotTellurianDeath>(
        "Tarsel_SceneShotTellurianDeath", "PlayMode: Always, GlyphUnlocker: ./Shrine", "{Shrine: {PhoneEar: {}}}");
    play(0.3f);
    defeat->PlayShot();
    EXPECT_EQ(states().CurrentState, GameState::Cutscene);
    defeat->FinishShot();
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    // Looked up now, because the path stops working once the shot removes itself.
    const auto shrine = find<PhoneEar>("Shot/Shrine");
    // The shrine is due at 2.5 seconds: none at 2.4, one at 2.55. The shot goes at 2.6, so at 2.65
    // it is no longer found.
    play(2.4f);
    EXPECT_EQ(shrine->glyphs, 0);
    play(0.15f);
    EXPECT_EQ(shrine->glyphs, 1);
    play(0.1f);
    EXPECT_FALSE(find("Shot")) << "a tenth of a second after the shrine";
}

TEST_F(StoryShots, ASkippedThebesDeathStillDissolvesTheBossOnceAndOpensThePortals)
{
    player();
    // Written out in full instead of through the shot helper, because the shot refers to siblings
    // such as ../Host and ../Thebes.
    add(R"(
Backyard:
  children:
    Thebes: {active: false}
    Thebes mark: {position: [0, 0, 6]}
    Host: {XUAI: {}}
    Gate: {Tarsel_ScenePortal: {CanLoadScene: false}}
    Shot:
      Tarsel_SceneShot_ThebesDeath:
        PlayMode: Always
        ShotDirector: .
        ThebesAI: ../Host
        Thebes: ../Thebes
        ThebesPos: ../Thebes mark
        Ramko: ./Ramko
        Portals: [../Gate]
      Director: {Timeline: still.yaml}
      children: {Ramko: {MeshRenderer: {}}}
)");
    auto& host = *find<XUAI::XUAI>("Backyard/Host");
    const auto brain = running().content().create<EarBrain>();
    // Puts the listener in the place of the host's mind, so that what the shot tells the boss ends
    // up in its list.
    host.Brain = brain;
    const auto shot = find<Tarsel_SceneShot_ThebesDeath>("Backyard/Shot");
    play(0.3f);
    EXPECT_FALSE(find("Backyard/Shot/Ramko")->activeSelf());
    shot->PlayShot();
    // Thebes began inactive beside the mark; playing must move him under it and switch him on.
    const auto thebes = find("Backyard/Thebes mark/Thebes");
    ASSERT_TRUE(thebes) << "placed at its mark";
    EXPECT_TRUE(thebes->activeSelf());
    EXPECT_TRUE(engine::nearlyEqual(thebes->position(), engine::Vec3(0, 0, 6)));
    shot->SkipCutscene();
    EXPECT_THAT(brain->events, testing::ElementsAre("Dissolve")) << "the skip came before the first events clip";
    // This event is the usual moment for the dissolve. As the skip has already sent it, the list
    // must not grow.
    shot->EventOne();
    EXPECT_THAT(brain->events, testing::ElementsAre("Dissolve")) << "once";
    EXPECT_TRUE(find<Scene::Tarsel_ScenePortal>("Backyard/Gate")->CanLoadScene);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    play(0.2f);
    EXPECT_FALSE(find("Backyard/Shot"));
}

}
