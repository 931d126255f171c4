/*
 * Plays the Blue Fairy's brain and its spawner in a small scene whose senses the tests control.
 * The sensor reports sight and distance from two plain fields and the movement stays put, so the
 * states follow from what a test sets and how long it lets the game play. BlueFairy holds the
 * shared scheme and the handles to the current creature; the fixtures derived from it insert brain
 * lines into that scheme or write voice files before play starts. Glyph hits go straight to the
 * brain, and animator events are sent by name where an animation would raise them.
 */
#include "creatures/blue_fairy/blue_fairy_brain.hpp"
#include "creatures/blue_fairy/blue_fairy_spawner.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/patrol.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "player/damage/player_damage.hpp"
#include "tests/creatures/creature_test.hpp"

using XUAI::Scheme::Base::Brain::XUAI_BrainBlueFairy;
using Spawner = Tarsel::AI::Tarsel_BlueFairyInstantiator;
using Tarsel::ObjectId;

namespace {

/// Sees what the test says, at the distance it says.
class FairySensor : public XUAI::XUAI_Sensor {
public:
    bool seen = false;
    // Counts only while seen is true; otherwise GetTargetDistance answers 100.
    float distance = 5;

    static void describe(engine::Type<FairySensor>& type) { type.base<XUAI::XUAI_Sensor>(); }
    // Start and Update are empty so that no sensing of the base class runs, and seen and distance
    // change only when a test writes them.
    void Start() override {}
    void Update() override {}
    void Stop() override { Active = false; }
    // A seen target is put slightly off the origin, so that its position differs from the zero
    // vector returned when nothing is seen.
    engine::Vec3 GetTargetPosition() override { return seen ? engine::Vec3(0, 0, 0.1f) : engine::Vec3(0); }
    engine::Vec3 GetLastTargetPosition() override { return {}; }
    float GetTargetDistance() override { return seen ? distance : 100; }
    bool IsTargetInSight() override { return seen; }
};

/// Goes nowhere.
class FairyMove : public XUAI::XUAI_Move {
public:
    static void describe(engine::Type<FairyMove>& type) { type.base<XUAI::XUAI_Move>(); }
    void Start() override {}
    void Update() override {}
    void Stop() override { Active = false; }
    float GetDistanceFromTarget() override { return 10; }
    float GetMinimumDistanceFromTarget() override { return 0; }
    // Nothing here ever travels, so a test that needs an arrival has to report it through this
    // setter.
    void setStatus(DestinationStatus status) { _destinationSts = status; }
};

// The values must follow the order of States and the StateId lines in Scheme, since the tests
// compare them with the brain's CurrentState; Chasing, for example, is 2 in all three places.
enum State { Respawning, Patrolling, Chasing, Attacking, Cooldown, Searching, Stunned, Dead };

// Other fixtures look for the HealthVariable line, with its two leading spaces, and insert their
// own brain lines before it. If that text changes, find returns npos and replace throws. The order
// of RandomAttacks matters too, because attacks are drawn as indexes into it.
constexpr std::string_view Scheme = R"(
type: XUAI_Scheme
Brain:
  type: XUAI_BrainBlueFairy
  InitialStateId: 0
  PatrollingStateId: 1
  ChasingStateId: 2
  AttackingStateId: 3
  CooldownStateId: 4
  SearchingStateId: 5
  StunStateId: 6
  FinalStateId: 7
  HealthVariable: 0
  RandomAttacks: [LongSlap, MortalHug, LongAndShortSlap, CeilingAmbush]
  Reward_ID: HealthString
  Damage: [{Id: Death, Duration: 1}, {Id: Blood, Duration: 5, StunAnimation: 1}]
Sensor: {type: FairySensor}
Movement: {type: FairyMove}
States: [{Name: Respawning}, {Name: Patrolling}, {Name: Chasing}, {Name: Attacking}, {Name: Cooldown}, {Name: Searching},
  {Name: Stunned}, {Name: Dead}]
Variables: [{Name: Health, Type: Float, ValueFloat: 100}]
)";

class BlueFairy : public test::CreatureTest {
protected:
    // Registered in the constructor, so that both types are known before any scheme that names
    // them is loaded.
    BlueFairy() { types.add<FairySensor, FairyMove>(); }

    void SetUp() override
    {
        write("fairy_scheme.yaml", Scheme);
        write("fairy.yaml", R"(
name: Fairy
Animator: {}
RigidBody: {}
CapsuleCollider: {Center: [0, 0.9, 0], Radius: 0.3, Height: 1.8}
XUAI: {AIScheme: fairy_scheme.yaml, m_AISpawnEvent: creatures.yaml}
children: {Body: {MeshRenderer: {Mesh: cube}}}
)");
        startPlaying();
    }

    /// A fairy facing the player from 1.5 m, awake and chasing.
    void wakeFairy()
    {
        add("Fairy: {template: fairy.yaml, position: [0, 0, 1.5], rotation: [0, 180, 0]}");
        take("Fairy");
        // Unseen for 1.5 seconds, so that the respawn is over before the player comes into sight.
        // Seen during it, the fairy might not go on to chase.
        play(1.5f);
        sensor->seen = true;
        play(0.3f);
        ASSERT_EQ(brain->CurrentState, Chasing);
    }

    // Must be called again for each new fairy, because the three handles below keep pointing to
    // the one taken last. It returns void because ASSERT_TRUE leaves with a plain return, which
    // here keeps the lines after it from using an empty host.
    void take(std::string_view path)
    {
        frames();
        host = creature(path);
        ASSERT_TRUE(host);
        brain = host->Brain.as<XUAI_BrainBlueFairy>();
        sensor = host->Sensor.as<FairySensor>();
    }

    // The number is the glyph's value: in these tests 2 is Death, which takes health, and 4 is
    // Blood, which does not.
    void hit(int glyph, float damage) { brain->ReceiveDamage({hub().PComponents.PTransform, glyph, damage, 0}); }

    // The player's health, read from the profile. The fairy's own is scheme variable 0, read with
    // GetFloatVariable(0).
    float health() { return profiles().CurrentProfile->CurrentHealth; }

    engine::Ref<XUAI::XUAI> host;
    engine::Ref<XUAI_BrainBlueFairy> brain;
    engine::Ref<FairySensor> sensor;
};

TEST_F(BlueFairy, ADeadFairyStaysDeadThoughAStunWasPendingAndRewardsOnce)
{
    add("Spawner: {Tarsel_BlueFairyInstantiator: {TimeOuts: [2]}}");
    wakeFairy();
    const int strings = profiles().GetObjectCount(ObjectId::HealthString);
    hit(2, 50);
    EXPECT_EQ(host->GetFloatVariable(0), 50);
    EXPECT_EQ(brain->CurrentState, Chasing) << "hurt, not killed";
    // No time passes between the two hits, so the stun of the first is still pending when the
    // health drops from 50 to 0.
    hit(2, 50);
    EXPECT_EQ(brain->CurrentState, Dead);
    heard();
    play(5);
    EXPECT_EQ(brain->CurrentState, Dead) << "the stun of the first hit changes nothing any more";
    // A hit on the dead fairy must count neither a second defeat nor a second reward, which the
    // checks below compare with the numbers after the first death.
    hit(2, 50);
    play(3);
    const auto& spawner = Spawner::Instance;
    EXPECT_EQ(profiles().CurrentProfile->TotalBlueFairyDefeated, 1);
    EXPECT_EQ(spawner->CurrentState, Spawner::RespawnState::Waiting);
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::HealthString), strings + 1) << "the first death always rewards";
    // This makes 5 + 3 + 3 = 11 seconds since the death with the fairy still in the scene. After
    // 2.5 more it must be gone.
    play(3);
    EXPECT_TRUE(find("Fairy")) << "it dissolves for two seconds";
    play(2.5f);
    EXPECT_FALSE(find("Fairy"));
    EXPECT_EQ(profiles().CurrentProfile->TotalBlueFairyDefeated, 1);
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::HealthString), strings + 1);
}

TEST_F(BlueFairy, AHugTakesHoldOnlyCloseByHurtsThreeTimesAndLetsGoAfterItsLastHit)
{
    wakeFairy();
    sensor->distance = 1.5f;
    frames(2);
    ASSERT_EQ(brain->CurrentState, Attacking);
    const auto& body = host->AiRigidBody();
    const auto& collider = host->object().get<engine::Collider>();

    // The attack began at 1.5 m, but the distance is tested again when the hug takes hold. At 2.5
    // m the event does nothing, and the same event works once the player is near again.
    sensor->distance = 2.5f;
    frames();
    host->brainAnimatorEvent("HugStart");
    EXPECT_FALSE(body->isKinematic()) << "too far to take hold";

    sensor->distance = 1.5f;
    frames();
    host->brainAnimatorEvent("HugStart");
    frames(2);
    EXPECT_TRUE(body->isKinematic());
    // While it holds the player the body is kinematic and the collider is off; both have to come
    // back together when it lets go.
    EXPECT_FALSE(collider->enabled());
    const float before = health();
    host->brainAnimatorEvent("HugFirstHit");
    EXPECT_TRUE(hub().PStates.IsRecivingDamage);
    play(1);
    host->brainAnimatorEvent("HugtHit");
    play(1);
    host->brainAnimatorEvent("HugEnd");
    // The two seconds are bracketed: still held at 1.9 after HugEnd, free at 2.1.
    play(1.9f);
    EXPECT_TRUE(body->isKinematic()) << "held for two seconds after the last hit";
    play(0.2f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(collider->enabled());
    // The three hits take 185 together. Four more seconds pass before the health is read, so
    // damage that came late would show as well.
    play(4);
    EXPECT_EQ(health(), before - 185);
}

TEST_F(BlueFairy, DeathHurtsMoreWhileBloodStillWorksAndAGlyphWithoutAReactionOnlyHurts)
{
    wakeFairy();
    hit(4, 0);
    EXPECT_EQ(host->GetFloatVariable(0), 100) << "only Death takes health";
    // Blood lasts 5 seconds, so at 0.8 it still works and 20 counts one and a half times: 100 - 30
    // = 70. After 6 more seconds it is over and the same hit takes just 20, down to 50.
    play(0.8f);
    hit(2, 20);
    EXPECT_EQ(host->GetFloatVariable(0), 70);
    play(6);
    hit(2, 20);
    EXPECT_EQ(host->GetFloatVariable(0), 50) << "the blood's effect is over";

    warnings.clear();
    // Glyph 5 has no entry in the scheme's Damage list, so there is no stun and the chase goes on,
    // with a single warning that names the glyph.
    hit(5, 0);
    EXPECT_EQ(brain->CurrentState, Chasing);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("no reaction to glyph 5"));
}

TEST_F(BlueFairy, SlapsHurtMoreWithEveryLifeAndAttacksComeFromThePoolButItsLast)
{
    // The rows from 0 to 8 fit 0.5 plus 0.05 for each life, so 8 gives 0.9, yet 9 already gives
    // the full 1 and not 0.95. Negative numbers count as 0, and nothing goes above 1.
    const std::pair<int, float> table[] = {{-3, 0.5f}, {0, 0.5f}, {1, 0.55f}, {8, 0.9f}, {9, 1}, {40, 1}};
    for (const auto& [lives, factor] : table)
        EXPECT_FLOAT_EQ(XUAI_BrainBlueFairy::slapMultiplier(lives), factor) << lives << " lives";

    wakeFairy();
    // The fairy just woken has already been counted as the first life, which the draw below
    // depends on.
    ASSERT_EQ(profiles().CurrentProfile->BlueFairyRespawns, 1);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i)
        drawn.insert(brain->getRandomAttack());
    EXPECT_EQ(drawn, std::set<int>{0}) << "the first lives take the pool's first";
    profiles().CurrentProfile->BlueFairyRespawns = 5;
    drawn.clear();
    // With an even draw among three, the chance that 200 tries miss one of them is negligible, so
    // the set can be compared exactly. Index 3 is CeilingAmbush, the pool's last.
    for (int i = 0; i < 200; ++i)
        drawn.insert(brain->getRandomAttack());
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2})) << "never the ceiling ambush";
}

TEST_F(BlueFairy, TheSpawnerBringsTheFirstFairyWithTheLightAndLaterOnesOnItsClockAwayFromThePlayer)
{
    add(R"(
Kitchen spot: {position: [5, 0, 5]}
Guest spot: {position: [-5, 0, 5]}
First spot: {position: [0, 0, 6]}
Spawner:
  Tarsel_BlueFairyInstantiator:
    TimeOuts: [1]
    BlueFairyPrefab: fairy.yaml
    FirstRespawnPoint: {HouseLocation: House_Kitchen, Mode: InPieces, Position: First spot}
    RespawnPoints:
      - {HouseLocation: House_Kitchen, Mode: Normal, Position: Kitchen spot}
      - {HouseLocation: House_GuestRoom, Mode: BangingHead, Position: Guest spot}
)");
    frames(2);
    const auto& spawner = Spawner::Instance;
    // Called once without the glyph and once with it, so that the glyph is the only difference
    // between nothing and BlueFairy_0.
    spawner->FirstRespawn();
    EXPECT_FALSE(find("BlueFairy_0")) << "not before the glyph of Light";
    profiles().UnlockGlyph(Tarsel::Glyphs::Light);
    spawner->FirstRespawn();
    take("BlueFairy_0");
    EXPECT_EQ(spawner->CurrentState, Spawner::RespawnState::InGame);
    play(1.5f);
    EXPECT_EQ(brain->RespawnMode, XUAI_BrainBlueFairy::Respawns::Normal) << "whatever the first point's own pose";
    EXPECT_NEAR(host->object().position().z, 6, 0.01);
    play(2);
    EXPECT_THAT(heard(), testing::Contains(testing::HasSubstr("play_vx_nilo_wild_someone_there")));

    brain->Die();
    // Long enough for the body to dissolve; the spawner has to be back at Waiting before a later
    // fairy can come.
    play(7.5f);
    EXPECT_EQ(spawner->CurrentState, Spawner::RespawnState::Waiting);
    spawner->FirstRespawn();
    EXPECT_FALSE(find("BlueFairy_1")) << "only while no fairy has died";

    // With the player in the kitchen, the kitchen point drops out and only the guest room is left.
    // That makes the choice certain, so the pose BangingHead and x = -5 can be checked.
    states().CurrentLocation = Tarsel::Location::House_Kitchen;
    play(31);
    EXPECT_FALSE(find("BlueFairy_1")) << "the clock waits for the amulet and the projector's disks";
    profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
    profiles().SolvePuzzle(Tarsel::PuzzleId::ProjectorDisks);
    play(30);
    take("BlueFairy_1");
    // The count of minutes is back at 0 once the fairy is there, so the wait for the next one
    // starts afresh.
    EXPECT_EQ(profiles().CurrentProfile->BFInstantiatorMinutesPassed, 0);
    play(1.5f);
    EXPECT_EQ(brain->RespawnMode, XUAI_BrainBlueFairy::Respawns::BangingHead);
    EXPECT_NEAR(host->object().position().x, -5, 0.01) << "never in the kitchen";
    EXPECT_NEAR(host->object().position().z, 5, 0.01);
}

}

namespace {

class FairyTales : public BlueFairy {
protected:
    void SetUp() override
    {
        // A line takes its 0.5 delay plus a length of 1, so the five begin 0.5, 2, 3.5, 5 and 6.5
        // seconds into the tale. The sums in the test rest on these times.
        write("vot.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Tarsel_VoiceOver>
  <INGAME_5_Vessa_tells_of_Oediphus>
    <VoiceOver Id="0501001" Delay="0.5" Length="1" />
    <VoiceOver Id="0501002" Delay="0.5" Length="1" />
    <VoiceOver Id="0501003" Delay="0.5" Length="1" />
    <VoiceOver Id="0501004" Delay="0.5" Length="1" />
    <VoiceOver Id="0501005" Delay="0.5" Length="1" />
  </INGAME_5_Vessa_tells_of_Oediphus>
</Tarsel_VoiceOver>
)");
        write("lang/EN.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Tarsel_LanguageDefinition>
  <Language>EN</Language>
  <VoiceOvers><Subtitles>
    <Tarsel_Text Id="0000038400"><Title /><Text>Where was I?</Text></Tarsel_Text>
    <Tarsel_Text Id="0501001"><Title /><Text>One.</Text></Tarsel_Text>
    <Tarsel_Text Id="0501002"><Title /><Text>Two.</Text></Tarsel_Text>
    <Tarsel_Text Id="0501003"><Title /><Text>Three.</Text></Tarsel_Text>
    <Tarsel_Text Id="0501004"><Title /><Text>Four.</Text></Tarsel_Text>
    <Tarsel_Text Id="0501005"><Title /><Text>Five.</Text></Tarsel_Text>
  </Subtitles></VoiceOvers>
</Tarsel_LanguageDefinition>
)");
        std::string nursing(Scheme);
        nursing.replace(nursing.find("  HealthVariable: 0"), 0, "  RespawnMode: NursingBaby\n");
        // The order matters on both sides: the voice files must be on disk before the base SetUp
        // starts play, and the nursing scheme must be written after it, because the base writes
        // the plain scheme under the same name.
        BlueFairy::SetUp();
        write("fairy_scheme.yaml", nursing);
    }

    // Takes the sounds heard since the last call, so each call reports only new lines. The name is
    // cut at the first space; without one, find returns npos and substr keeps the whole string.
    std::vector<std::string> said()
    {
        std::vector<std::string> lines;
        for (const std::string& sound : heard()) {
            if (sound.starts_with("play_vx_0"))
                lines.push_back(sound.substr(0, sound.find(' ')));
        }
        return lines;
    }
};

TEST_F(FairyTales, ATaleCutShortResumesInTheNextNursingLifeAndCountsAsToldAtItsEnd)
{
    add("Fairy: {template: fairy.yaml, position: [0, 0, 4]}");
    take("Fairy");
    heard();
    // The tale starts about 3.2 seconds in. Four seconds later the third line, begun at 3.5, is
    // half spoken, and the fourth would follow a second after that.
    play(1.2f + 2 + 3.5f + 0.5f);
    EXPECT_THAT(said(), testing::ElementsAre("play_vx_0501001", "play_vx_0501002", "play_vx_0501003"));
    sensor->seen = true;
    play(2);
    EXPECT_THAT(said(), testing::IsEmpty()) << "seen: the fourth line is not told";
    Tarsel::System::Tarsel_Profile& profile = *profiles().CurrentProfile;
    // The profile stores the next line to tell, not the last one told: 0501003 was spoken, and
    // 0501004 is where the next life goes on.
    EXPECT_EQ(std::string(profile.BlueFairyTaleLastId), "0501004");
    EXPECT_EQ(profile.BlueFairyTale, 0);

    // Removed without dying, so the second fairy starts a new life with only the profile to carry
    // the place in the tale.
    find("Fairy")->destroy();
    add("Again: {template: fairy.yaml, position: [0, 0, 4]}");
    take("Again");
    play(1.2f + 2 + 0.1f);
    EXPECT_THAT(said(), testing::ElementsAre("play_vx_0000038400")) << "first the line that takes it up again";
    play(9.5f + 4);
    EXPECT_THAT(said(), testing::ElementsAre("play_vx_0501004", "play_vx_0501005"));
    EXPECT_EQ(std::string(profile.BlueFairyTaleLastId), "");
    EXPECT_EQ(profile.BlueFairyTale, 1) << "told to its end";
}

}

namespace {

/// A fairy whose scheme differs from the shared one by a few lines.
class FairyVariant : public BlueFairy {
public:
    // Leads the fairy from chase through search to patrol, lets every destination count as
    // reached, and returns the patrol lines spoken in the 2.5 seconds after that. The short
    // timeouts given to variant make room for several stops in that time.
    std::vector<std::string> patrolTwice()
    {
        add(R"(
Route: {XUAI_PatrolManager: {Waypoints: [./A, ./B]}, children: {A: {position: [2, 0, 3]}, B: {position: [-2, 0, 3]}}}
)");
        variant("  SearchingTimeout: 0.1\n  PatrolStopPointDelay: 0.2\n");
        host->PatrolManager = find<XUAI::XUAI_PatrolManager>("Route");
        sensor->seen = true;
        play(0.3f);
        sensor->seen = false;
        play(0.3f);
        // EXPECT is needed here, because the ASSERT macros return without a value and this
        // function returns a vector.
        EXPECT_EQ(brain->CurrentState, Patrolling);
        host->Movement.as<FairyMove>()->setStatus(XUAI::XUAI_Move::DestinationStatus::Reached);
        // Drops what was said on the way here, so that only the patrol itself is counted.
        heard();
        play(2.5f);
        std::vector<std::string> lines;
        for (const std::string& sound : heard()) {
            if (sound.starts_with("play_vx_07"))
                lines.push_back(sound.substr(0, sound.find(' ')));
        }
        return lines;
    }

protected:
    // Each extra line needs two leading spaces and a line break at its end to land inside the
    // Brain block. The files have names of their own, so the shared scheme stays as it is.
    void variant(std::string_view extraBrainLines)
    {
        std::string scheme(Scheme);
        scheme.replace(scheme.find("  HealthVariable: 0"), 0, extraBrainLines);
        write("variant_scheme.yaml", scheme);
        write("variant.yaml", R"(
Animator: {}
RigidBody: {}
CapsuleCollider: {Center: [0, 0.9, 0], Radius: 0.3, Height: 1.8}
XUAI: {AIScheme: variant_scheme.yaml, m_AISpawnEvent: creatures.yaml}
)");
        add("Fairy: {template: variant.yaml, position: [0, 0, 3], rotation: [0, 180, 0]}");
        take("Fairy");
        // A fairy in the normal pose has finished its respawn by now, while one in Ambush still
        // waits in Respawning.
        play(1.5f);
    }
};

TEST_F(FairyVariant, FromTheCeilingItAttacksWhoStaysWithinReachAndPatrolsWhenItMisses)
{
    variant("  RespawnMode: Ambush\n  AmbushAttackRadius: 4\n");
    sensor->distance = 6;
    sensor->seen = true;
    play(1);
    EXPECT_EQ(brain->CurrentState, Respawning) << "too far to drop";
    EXPECT_TRUE(host->AiRigidBody()->isKinematic()) << "it clings to the ceiling";
    // From 6 m to 3 m crosses the AmbushAttackRadius of 4, and that alone sets off the drop.
    sensor->distance = 3;
    frames();
    play(0.6f);
    EXPECT_EQ(brain->CurrentState, Attacking);
    EXPECT_EQ(brain->lastAttack(), 0) << "the ambush leaves the chosen attack as it was";
}

TEST_F(FairyVariant, AnAmbushThatLosesThePlayerGoesOnPatrol)
{
    variant("  RespawnMode: Ambush\n");
    sensor->distance = 3;
    sensor->seen = true;
    // One frame in sight is enough to start the drop. The player is then lost before it ends, so
    // the fairy is still respawning at 0.6 seconds and on patrol, not attacking, at 1.9.
    frames();
    sensor->seen = false;
    play(0.6f);
    EXPECT_EQ(brain->CurrentState, Respawning);
    play(1.3f);
    EXPECT_EQ(brain->CurrentState, Patrolling);
}

class FairyVoice : public FairyVariant {
protected:
    void SetUp() override
    {
        write("vot.xml", R"(<Tarsel_VoiceOver><INGAME_7_The_Blue_Fairy_talks_again>
  <VoiceOver Id="0701001" Delay="0" Length="1" /></INGAME_7_The_Blue_Fairy_talks_again></Tarsel_VoiceOver>)");
        FairyVariant::SetUp();
    }
};

// With a single line there is no other to change to, so a choice that avoids repeats must still
// give the same one again. Two or more in the result show that it does.
TEST_F(FairyVoice, APatrolWithOneVoiceLineSaysItAtEveryPoint)
{
    const std::vector<std::string> lines = patrolTwice();
    EXPECT_GE(lines.size(), 2u);
    EXPECT_THAT(lines, testing::Each(testing::Eq("play_vx_0701001")));
}

TEST_F(FairyVariant, APatrolWithoutVoiceLinesSaysNothingAndTellsSoOnce)
{
    EXPECT_THAT(patrolTwice(), testing::IsEmpty());
    // Several points are passed without a line to say, but the warning must appear once and not at
    // every stop.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                  [](const std::string& line) { return line.find("no patrol voice lines") != line.npos; }),
        1);
}

}

namespace {

TEST_F(BlueFairy, AScriptedRespawnTakesTheLastPointOfItsPoseAndOnlyWhileNoFairyLives)
{
    add(R"(
Early: {position: [5, 0, 5]}
Late: {position: [-5, 0, 5]}
Other: {position: [0, 0, 8]}
Spawner:
  Tarsel_BlueFairyInstantiator:
    BlueFairyPrefab: fairy.yaml
    RespawnPoints:
      - {HouseLocation: House_Kitchen, Mode: Ambush, Position: Early}
      - {HouseLocation: House_Attic, Mode: Normal, Position: Other}
      - {HouseLocation: House_GuestRoom, Mode: Ambush, Position: Late}
)");
    frames(2);
    const auto& spawner = Spawner::Instance;
    spawner->RespawnInPieces();
    EXPECT_EQ(spawner->CurrentState, Spawner::RespawnState::Waiting) << "no point of that pose";
    // Both Early and Late have the Ambush pose; x = -5 shows that the later entry in the list
    // wins.
    spawner->RespawnAmbush();
    take("BlueFairy_0");
    EXPECT_NEAR(host->object().position().x, -5, 0.01);
    // A point with the Normal pose does exist, so this call is refused only because a fairy is
    // alive. The pose and the count below must stay as they were.
    spawner->RespawnNormal();
    play(1.5f);
    EXPECT_EQ(brain->RespawnMode, XUAI_BrainBlueFairy::Respawns::Ambush);
    EXPECT_EQ(creatures().count(), 1) << "one fairy at a time";
}

}
