/*
 * Checks the moonchild from its first sighting of the player to its dissolving, then its spit, the
 * trigger that starts whole floors of them, and their music. The base fixture writes a scheme with
 * probes for sensor and movement, so the tests set sight, distance and arrival and read states,
 * animator parameters and sounds. The group and music fixtures run the base SetUp first and then
 * add a trigger box, which is set off by moving the player in and out. Flags in the player's
 * profile decide whether moonchildren start, live on or dissolve.
 */
#include "creatures/framework/patrol.hpp"
#include "creatures/moonchild/moonchild_brain.hpp"
#include "creatures/moonchild/moonchild_group.hpp"
#include "creatures/moonchild/projectile.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "interface/message/message.hpp"
#include "tests/creatures/kinds_test.hpp"

using Tarsel::AI::Tarsel_MoonchildAudio;
using Tarsel::AI::Tarsel_MoonchildInitializer;
using Tarsel::AI::Tarsel_Projectile;
using Tarsel::AI::XUAI_Moonchild;
using testing::Contains;
using testing::Not;

namespace {

// The values match the state ids in moonchild.yaml and the order of its States list.
enum State { Patrolling, Chasing, Attacking, Searching, Dead };

class Moonchild : public test::CreatureTest {
protected:
    // The scheme names both probes as types, so they are registered before a moonchild loads it.
    Moonchild() { types.add<test::GroupProbe, test::MoveProbe>(); }

    void SetUp() override
    {
        // These files are written before any creature is added, since the objects name them: the
        // graph for the animator, the burst for the projectile's Collision.
        write("kinds_graph.yaml", test::KindsGraph);
        write("burst.yaml", "name: Burst");
        // Health is variable 0 and starts at 100. The patrol delay and the search time-out are
        // both 1 second, which the waits in the tests are measured against. The adjustment of -80
        // about x throws the spit steeply upwards; the test with low.yaml uses none. LauchPosition
        // and ProjectileName must match the names of the children Mouth and Spit.
        write("moonchild.yaml", R"(
type: XUAI_Scheme
Brain: {type: XUAI_Moonchild, InitialStateId: 0, PatrollingStateId: 0, ChasingStateId: 1, AttackingStateId: 2, SearchingStateId: 3, FinalStateId: 4,
  HealthVariable: 0, LauchPosition: Mouth, ProjectileName: Spit, Reward_ID: HealthString, ShootAdjustment: [-80, 0, 0], ProjectileForce: 30,
  PatrolStopPointDelay: 1, SearchingTimeout: 1, SearchAreaRadius: 2}
Sensor: {type: GroupProbe}
Movement: {type: MoveProbe}
States: [{Name: Patrolling}, {Name: Chasing}, {Name: Attacking}, {Name: Searching}, {Name: Dead}]
Variables: [{Name: Health, Type: Float, ValueFloat: 100}]
)");
        startPlaying();
    }

    /// A moonchild that faces the player from `z` metres in front of him, awake.
    engine::Ref<XUAI::XUAI> moonchild(const std::string& name, float z = 2.5f, bool wake = true)
    {
        // Doubled braces come out of fmt as single ones, and the two plain {} take the name and z.
        // Spit starts switched off and has a body of its own, so it can leave the moonchild when
        // thrown.
        add(fmt::format(R"({}:
  position: [0, 0, {}]
  rotation: [0, 180, 0]
  Animator: {{Graph: kinds_graph.yaml}}
  XUAI: {{AIScheme: moonchild.yaml}}
  children:
    Bone: {{}}
    Body: {{MeshRenderer: {{Mesh: cube}}}}
    Mouth: {{position: [0, 1.2, 0.3]}}
    Spit:
      position: [0, 1.2, 0.3]
      active: false
      layer: Enemy
      RigidBody: {{Mass: 0.2, UseGravity: false}}
      SphereCollider: {{Radius: 0.08}}
      Tarsel_Projectile: {{Collision: burst.yaml}}
)",
            name, z));
        // A test that adds several passes false and plays once for all of them, so that they wake
        // together.
        if (wake)
            play(0.6f);
        return creature(name);
    }

    static engine::Ref<XUAI_Moonchild> brain(const engine::Ref<XUAI::XUAI>& host)
    {
        return host->Brain.as<XUAI_Moonchild>();
    }
    static engine::Ref<test::GroupProbe> sensor(const engine::Ref<XUAI::XUAI>& host)
    {
        return host->Sensor.as<test::GroupProbe>();
    }
    static engine::Ref<engine::Animator> animator(const engine::Ref<XUAI::XUAI>& host) { return host->AIAnimator(); }
};

// Distances are told to the sensor here, not to the movement. They lie half a metre from the
// limits: 1.5 is within 2 and gives the jump, attack 1; 2.5 is within 3 and gives the spit, attack
// 0; 3.5 is beyond both.
TEST_F(Moonchild, JumpsWithinTwoMetresSpitsWithinThreeAndOnlyChasesFartherAway)
{
    struct Row {
        const char* name;
        float distance;
        int state;
        int attackId;
    };
    // The 0 for Far tells no more than that the parameter kept its first value, since no attack
    // was chosen; its state is the telling check.
    const Row rows[] = {{"Near", 1.5f, Attacking, 1}, {"Mid", 2.5f, Attacking, 0}, {"Far", 3.5f, Chasing, 0}};
    for (const Row& row : rows)
        moonchild(row.name, row.distance, false);
    play(0.6f);
    heard();
    for (const Row& row : rows) {
        // Sight and distance are set with no frame in between, so the brain does not act on sight
        // together with the probe's first distance of 100.
        sensor(creature(row.name))->see(true);
        sensor(creature(row.name))->distance = row.distance;
    }
    frames(3);
    for (const Row& row : rows) {
        const auto host = creature(row.name);
        EXPECT_EQ(brain(host)->CurrentState, row.state) << row.name;
        EXPECT_EQ(animator(host)->getInt("AttackId"), row.attackId) << row.name;
    }
    const std::vector<std::string> sounds = heard();
    EXPECT_THAT(sounds, Contains("play_sx_npc_enemy_moonchild_attack_jump on Near"));
    EXPECT_THAT(sounds, Not(Contains("play_sx_npc_enemy_moonchild_attack_jump on Mid")));
    EXPECT_TRUE(animator(creature("Far"))->getBool("Chasing"));
}

TEST_F(Moonchild, ItRestsAtEachWaypointOfItsRouteAndLeavesAfterTheDelay)
{
    // From (0, 0, 4) the waypoint Near is about 3.2 metres away and Far 16. Near stands second in
    // the list, so starting there shows a choice by distance and not by index.
    add(R"(
Route: {XUAI_PatrolManager: {Waypoints: [./Far, ./Near]}, children: {Far: {position: [0, 0, 20]}, Near: {position: [3, 0, 3]}}}
Walker: {position: [0, 0, 4], Animator: {Graph: kinds_graph.yaml}, XUAI: {AIScheme: moonchild.yaml, PatrolManager: Route}, children: {Bone: {}}}
)");
    play(0.6f);
    const auto host = creature("Walker");
    const auto walk = host->Movement.as<test::MoveProbe>();
    frames();
    EXPECT_EQ(walk->destination(), engine::Vec3(3, 0, 3)) << "it starts at the waypoint nearest to it";
    // The probe keeps this status from here on, as a movement does that still reports its last
    // arrival.
    walk->setStatus(XUAI::XUAI_Move::DestinationStatus::Reached);
    frames();
    EXPECT_TRUE(animator(host)->getBool("PatrolPoint"));
    // 1.1 seconds pass the rest of 1 second. After the second and last waypoint the route goes
    // round to the first, (0, 0, 20).
    play(1.1f);
    EXPECT_TRUE(animator(host)->getBool("ExitAction"));
    EXPECT_EQ(walk->destination(), engine::Vec3(0, 0, 20)) << "on round the route";
    // No transition in the graph uses PatrolPoint, so the trigger stays set until it is reset by
    // hand. Without this the next two checks could not tell a new arrival from the old one.
    animator(host)->resetTrigger("PatrolPoint");
    play(0.5f);
    EXPECT_FALSE(animator(host)->getBool("PatrolPoint")) << "the arrival that the movement still reports is not new";
    // The still unchanged status must count as an arrival again somewhere between 0.5 and 1.1
    // seconds after the reset.
    play(0.6f);
    EXPECT_TRUE(animator(host)->getBool("PatrolPoint"));
}

TEST_F(Moonchild, ItSearchesAboutWhereItsFloorLastSawThePlayerAndThenGoesBackToItsRound)
{
    const auto host = moonchild("Moonchild", 6);
    const auto walk = host->Movement.as<test::MoveProbe>();
    // The probe's distance is still 100, so the sighting leads to a chase and not to an attack.
    sensor(host)->see(true);
    frames();
    ASSERT_EQ(brain(host)->CurrentState, Chasing);
    sensor(host)->see(false);
    // The last position is set before the next frame, since the brain turns to searching in that
    // frame.
    sensor(host)->last = {0, 0, 2};
    frames();
    ASSERT_EQ(brain(host)->CurrentState, Searching);
    frames();
    EXPECT_EQ(walk->randomDestinations, 1);
    // The moonchild was turned to face the player, so forward is about (0, 0, -1) and the centre
    // about (0, 0, 0). The point must lie within the radius of 2 on x and on z.
    const engine::Vec3 centre = sensor(host)->last + host->object().forward() * 2.0f;
    EXPECT_LE(std::abs(walk->destination().x - centre.x), 2);
    EXPECT_LE(std::abs(walk->destination().z - centre.z), 2);
    // While the walk is in progress no new point may be drawn, so the count has to stay at 1.
    walk->setStatus(XUAI::XUAI_Move::DestinationStatus::InProgress);
    frames(5);
    EXPECT_EQ(walk->randomDestinations, 1) << "on its way to the point";
    // Together with the frames before it, this second passes the time-out of 1.
    play(1);
    EXPECT_EQ(brain(host)->CurrentState, Patrolling);
    EXPECT_FALSE(animator(host)->getBool("Chasing"));
}

TEST_F(Moonchild, AGlyphHitDuringItsHurtIsIgnoredAndTheLastHitKillsAndDissolvesIt)
{
    const auto host = moonchild("Moonchild");
    heard();
    // 100 - 40 leaves 60. The hit sets the Damage trigger, and two frames later the animator is in
    // the state tagged Damage, during which hits do not count.
    brain(host)->ReceiveDamage({nullptr, 2, 40, 0});
    EXPECT_EQ(host->GetFloatVariable(0), 60);
    EXPECT_THAT(heard(), Contains("play_sx_npc_enemy_moonchild_takedamage on Moonchild"));
    frames(2);
    ASSERT_TRUE(animator(host)->currentState().hasTag("Damage"));
    brain(host)->ReceiveDamage({nullptr, 2, 40, 0});
    EXPECT_EQ(host->GetFloatVariable(0), 60) << "a hit during the hurt";

    // The hurt clip lasts half a second and then goes back to Stand, so after 0.6 seconds hits
    // count again. This one takes 60 - 60 = 0 and kills.
    play(0.6f);
    brain(host)->ReceiveDamage({nullptr, 2, 60, 0});
    EXPECT_EQ(brain(host)->CurrentState, Dead);
    EXPECT_FALSE(host->Movement->Active);
    EXPECT_THAT(heard(), Contains("play_sx_npc_enemy_moonchild_die_yell on Moonchild"));
    brain(host)->ReceiveDamage({nullptr, 2, 60, 0});
    EXPECT_EQ(host->GetFloatVariable(0), 0) << "the dead take no hits";

    // The renderer is looked up while the moonchild still stands; its material then shows how far
    // the dissolving has come.
    const auto body = find<engine::MeshRenderer>("Moonchild/Body");
    play(2.5f);
    const float halfway = body->material()->getFloat("_DissolveAmount");
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    // The spit hangs under no parent once the moonchild is awake, so it would not go along with it
    // by itself. The reference is taken now and has to be empty after the destruction.
    const auto spit = brain(host)->projectile();
    // 2.5 + 1.2 = 3.7 seconds after its death the moonchild is gone.
    play(1.2f);
    EXPECT_FALSE(find("Moonchild"));
    EXPECT_FALSE(spit) << "its spit goes with it";
}

TEST_F(Moonchild, ARewardOverThePauseMenuIsOnlyCollectedAndInPlayItIsShown)
{
    add("Message: {Tarsel_Message: {}}");
    // They stand a metre apart, from 2.5 to 9.5 metres, and wake together in the play that
    // follows.
    for (int i = 0; i < 8; ++i)
        moonchild(fmt::format("Pale {}", i), 2.5f + static_cast<float>(i), false);
    play(0.6f);
    const int strings = profiles().GetObjectCount(Tarsel::ObjectId::HealthString);
    for (int i = 0; i < 8; ++i)
        brain(creature(fmt::format("Pale {}", i)))->Die();
    // The menu opens after the deaths, so the dissolving and the reward both happen under it. The
    // game must stay in the menu and not turn to showing the item.
    states().CurrentState = Tarsel::GameState::PauseMenu;
    play(4);
    EXPECT_FALSE(find("Pale 0"));
    EXPECT_EQ(states().CurrentState, Tarsel::GameState::PauseMenu);
    // Whether a moonchild gives a reward is drawn by chance, so the check asks for more than
    // before and not for a number. The limit itself is tested further down without chance: a draw
    // of 35 gives a reward and 36 does not.
    EXPECT_GT(profiles().GetObjectCount(Tarsel::ObjectId::HealthString), strings) << "some of eight draws give it";

    states().CurrentState = Tarsel::GameState::Playing;
    // Each of these is woken for 0.6 seconds before it dies, so the first has been dead for 7 *
    // 0.6 = 4.2 seconds when the loop ends. ShowItem may therefore have come up before the wait
    // begins.
    for (int i = 0; i < 8; ++i)
        brain(moonchild(fmt::format("Later {}", i), 2.5f + static_cast<float>(i)))->Die();
    EXPECT_TRUE(playUntil([&] { return states().CurrentState == Tarsel::GameState::ShowItem; }, 5));
    EXPECT_TRUE(XUAI_Moonchild::rewards(35));
    EXPECT_FALSE(XUAI_Moonchild::rewards(36));
}

TEST_F(Moonchild, OnceTheMoonchildrenAreEndedEachDissolvesWithoutReward)
{
    const auto host = moonchild("Moonchild");
    const int strings = profiles().GetObjectCount(Tarsel::ObjectId::HealthString);
    // The flag is cleared while the moonchild is alive and well, and a single frame must be enough
    // for it to die.
    profiles().CurrentProfile->MoonchildAlive = false;
    frames();
    EXPECT_EQ(brain(host)->CurrentState, Dead);
    // Gone within 2.3 seconds, whereas one killed by a hit is still about half dissolved at 2.5.
    play(2.3f);
    EXPECT_FALSE(find("Moonchild")) << "without the pause of a death";
    EXPECT_EQ(profiles().GetObjectCount(Tarsel::ObjectId::HealthString), strings);
}

TEST_F(Moonchild, TheSpitFliesAtThePlayerHurtsHimAndAStaleSwitchOffSparesTheNextSpit)
{
    const auto host = moonchild("Moonchild", 3);
    // The brain holds the spit, which was taken out of the moonchild's children when it woke and
    // is switched on only for a throw.
    const auto spit = brain(host)->projectile();
    ASSERT_TRUE(spit);
    EXPECT_FALSE(spit->parent()) << "it flies in the world";
    EXPECT_FALSE(spit->activeSelf());
    heard();
    states().CurrentState = Tarsel::GameState::Playing;
    host->brainAnimatorEvent("Attack");
    ASSERT_TRUE(spit->activeSelf());
    EXPECT_GT(spit->get<engine::RigidBody>()->velocity().y, 20) << "thrown high by the test's adjustment";
    const auto projectile = spit->get<Tarsel_Projectile>();
    // Waits for the end of the flight, up to a limit of 3; the times below count from here.
    ASSERT_TRUE(playUntil([&] { return !projectile->flying(); }, 3));
    EXPECT_THAT(heard(), Contains("play_sx_npc_enemy_moonchild_attack_spit_fly on Spit"));

    // The second spit is thrown 3.8 seconds after the first stopped flying and is checked at about
    // 4.2. The switch-off left over from the first falls in between and must not take the second
    // out of the air.
    play(3.8f);
    host->brainAnimatorEvent("Attack");
    play(0.4f);
    EXPECT_TRUE(spit->activeSelf()) << "the first burst's switch-off was due meanwhile";
    EXPECT_TRUE(projectile->flying());

    // The rows fit 75 - 25 * distance, held at 0 from 3 metres on: 1 metre gives 50, and 4 metres
    // would give -25 but gives 0.
    const struct {
        float distance, harm;
    } harms[] = {{0, 75}, {1, 50}, {3, 0}, {4, 0}};
    for (const auto& row : harms)
        EXPECT_FLOAT_EQ(Tarsel_Projectile::harmAt(row.distance), row.harm) << row.distance;
}

TEST_F(Moonchild, ASpitThatBurstsAtThePlayersFeetHurtsHim)
{
    // A scheme of its own, because moonchild.yaml throws the spit high over the player. With an
    // adjustment of zero it goes straight for him.
    write("low.yaml", R"(
type: XUAI_Scheme
Brain: {type: XUAI_Moonchild, FinalStateId: 4, LauchPosition: Mouth, ProjectileName: Spit, ShootAdjustment: [0, 0, 0]}
Sensor: {type: GroupProbe}
Movement: {type: MoveProbe}
States: [{Name: Patrolling}, {Name: Chasing}, {Name: Attacking}, {Name: Searching}, {Name: Dead}]
)");
    // This projectile names no Collision object, so the harm and both sounds are also shown to
    // work without one.
    add(R"(Spitter:
  position: [0, 0, 3]
  rotation: [0, 180, 0]
  Animator: {Graph: kinds_graph.yaml}
  XUAI: {AIScheme: low.yaml}
  children:
    Mouth: {position: [0, 1, 0.3]}
    Spit: {active: false, RigidBody: {Mass: 0.2, UseGravity: false}, SphereCollider: {Radius: 0.08}, Tarsel_Projectile: {}}
)");
    play(0.6f);
    heard();
    creature("Spitter")->brainAnimatorEvent("Attack");
    play(0.5f);
    const std::vector<std::string> sounds = heard();
    // The sound is matched only up to "on ", so it does not matter which object the burst is
    // posted on; the harm to the player is checked by his own sound.
    EXPECT_THAT(sounds, Contains(testing::StartsWith("play_sx_npc_enemy_moonchild_attack_spit_hit on ")));
    EXPECT_THAT(sounds, Contains("play_sx_player_takedamage_moonchild on Player"));
}

class MoonchildGroup : public Moonchild {
protected:
    void SetUp() override
    {
        Moonchild::SetUp();
        std::string members;
        // The members are added switched off, since being switched on is the sign by which the
        // tests tell that their floor was started.
        for (const char* name : {"A", "B", "C", "D", "E"})
            members += fmt::format(
                "{}: {{active: false, Animator: {{Graph: kinds_graph.yaml}}, XUAI: {{AIScheme: moonchild.yaml}}}}\n",
                name);
        // The two routes have themselves as their only waypoint, because just their identity is
        // compared. The entrance box reaches from 9 to 11 along z, well away from the player at
        // the origin.
        add(members + R"(
Route: {XUAI_PatrolManager: {Waypoints: [Route]}}
Other route: {XUAI_PatrolManager: {Waypoints: [Other route]}}
Entrance:
  position: [0, 1, 10]
  BoxCollider: {Size: [2, 2, 2], IsTrigger: true}
  Tarsel_MoonchildInitializer: {FirstFloor: [A, B, C, D], SecondFloor: [E], PMFirstFloor: Route, PMSecondFloor: Other route}
)");
    }

    Tarsel_MoonchildInitializer& initializer() { return *find<Tarsel_MoonchildInitializer>("Entrance"); }
    // Moves the player in and out again, with two frames each way for the physics to notice.
    // Coming out matters: without it a second call would not be a new entry.
    void enter()
    {
        player->setPosition({0, 0, 10});
        frames(2);
        player->setPosition({0, 0, 0});
        frames(2);
    }
    // Turns the sensor's partners back into names by comparing pointers. The names come in the
    // order of Others, which is what the floor order checks rest on, and empty entries are
    // skipped.
    std::vector<std::string> partners(const char* name)
    {
        std::vector<std::string> names;
        for (const auto& other : sensor(creature(name))->Others) {
            for (const char* each : {"A", "B", "C", "D", "E"}) {
                if (other && other.get() == creature(each)->Sensor.get())
                    names.emplace_back(each);
            }
        }
        return names;
    }
};

TEST_F(MoonchildGroup, TheFirstEntryStartsEachFloorWithItsRouteAndItsMembersLearnTheirPartnersInFloorOrder)
{
    // 2.2 seconds are past the decision at 2 seconds, so a profile without MoonchildStarted starts
    // nothing by itself.
    play(2.2f);
    EXPECT_FALSE(find("A")->activeSelf()) << "waiting for the player";
    enter();
    EXPECT_TRUE(initializer().executed);
    EXPECT_TRUE(profiles().CurrentProfile->MoonchildStarted);
    // The members wake in this second; before it they have no sensors to ask for partners.
    play(1);
    // A member does not list itself, and E has no partners because it is alone on its floor.
    EXPECT_EQ(partners("A"), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(partners("C"), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_TRUE(partners("E").empty());
    EXPECT_EQ(creature("D")->PatrolManager.get(), find<XUAI::XUAI_PatrolManager>("Route").get());
    EXPECT_EQ(creature("E")->PatrolManager.get(), find<XUAI::XUAI_PatrolManager>("Other route").get());

    // B is switched off as a marker: if the second entry started the floor once more, it would be
    // switched on again.
    find("B")->setActive(false);
    enter();
    play(1);
    EXPECT_FALSE(find("B")->activeSelf()) << "a second entry starts nothing";
}

TEST_F(MoonchildGroup, ASaveInWhichTheCryptWasEnteredStartsTheFloorsTwoSecondsInAndOnlyOnce)
{
    // The flag stands for an entry in an earlier session. It is set before the 2 seconds are up,
    // so the decision finds it: nothing is on at 1.9, and all is started by 2.9.
    profiles().CurrentProfile->MoonchildStarted = true;
    play(1.9f);
    EXPECT_FALSE(find("A")->activeSelf());
    play(1);
    EXPECT_TRUE(find("E")->activeSelf()) << "without the player entering";
    EXPECT_EQ(partners("B"), (std::vector<std::string>{"A", "C", "D"}));
}

TEST_F(MoonchildGroup, AnEntryBeforeTheDecisionLeavesTheDecisionNothingToStart)
{
    profiles().CurrentProfile->MoonchildStarted = true;
    // The entry comes at 1 second and D is checked at about 1.7, before the decision, so it was
    // the entry that started it. B is then switched off, and the next second carries the test past
    // the decision, which must leave B off.
    play(1);
    enter();
    play(0.7f);
    EXPECT_TRUE(find("D")->activeSelf());
    find("B")->setActive(false);
    play(1);
    EXPECT_FALSE(find("B")->activeSelf());
}

TEST_F(MoonchildGroup, WhenTheMoonchildrenAreEndedTheInitializerGoesAndAnEntryStartsNothing)
{
    profiles().CurrentProfile->MoonchildAlive = false;
    enter();
    // The initializer is dereferenced unchecked, so this comes before the wait in which it is
    // removed.
    EXPECT_FALSE(initializer().executed);
    EXPECT_FALSE(find("A")->activeSelf());
    play(2.3f);
    EXPECT_FALSE(find("Entrance"));
}

// Adds one moonchild and the music trigger, a box from 19 to 21 along z. The first moonchild is
// handed over once both exist, and the sounds of waking are dropped.
class MoonchildMusic : public Moonchild {
protected:
    void SetUp() override
    {
        Moonchild::SetUp();
        moonchild("First", 6);
        add("Music: {position: [0, 1, 20], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_MoonchildAudio: "
            "{}}");
        music().FirstMoonchild = creature("First");
        heard();
    }
    Tarsel_MoonchildAudio& music() { return *Tarsel_MoonchildAudio::Instance; }
    // Posts end in "on" and an object's name, so they are counted by how they begin.
    static int posts(const std::vector<std::string>& sounds, std::string_view event)
    {
        return static_cast<int>(
            std::ranges::count_if(sounds, [&](const std::string& each) { return each.starts_with(event); }));
    }
};

// The count of those who see the player goes 1, 2, 1 and the music plays on; the next loss brings
// it to 0 and stops it. One loss too many must leave 0 and not -1, or the next sighting would not
// count as the first.
TEST_F(MoonchildMusic, TheAggressionMusicPlaysFromTheFirstSightingUntilTheLastLoss)
{
    music().TargetInSight();
    music().TargetInSight();
    music().LostTarget();
    EXPECT_TRUE(music().m_playedMxAggro);
    music().LostTarget();
    music().LostTarget();
    EXPECT_EQ(music().TotalInsight, 0);
    const std::vector<std::string> sounds = heard();
    EXPECT_EQ(posts(sounds, "play_mx_subterrain_amb_moonchild"), 1);
    EXPECT_EQ(posts(sounds, "stop_mx_subterrain_amb_moonchild"), 1);
}

TEST_F(MoonchildMusic, TheCryptMusicPlaysFromTheEntryUntilTheFirstMoonchildHasSeenAndLostThePlayer)
{
    player->setPosition({0, 0, 20});
    frames(2);
    player->setPosition({0, 0, 0});
    frames(2);
    // The player is already out of the box again, so leaving it does not stop the music.
    EXPECT_EQ(posts(heard(), "play_mx_subterrain_amb_crypt_enter"), 1);
    EXPECT_TRUE(music().m_playedMxSubAmbCrypt);
    const auto probe = sensor(creature("First"));
    // Sight and loss are both needed, in this order, and 0.2 seconds are given for the audio to
    // notice each. While the player is seen the music still plays.
    probe->see(true);
    play(0.2f);
    EXPECT_TRUE(music().m_fmc_targetInsight);
    EXPECT_TRUE(music().m_playedMxSubAmbCrypt);
    probe->see(false);
    play(0.2f);
    EXPECT_FALSE(music().m_playedMxSubAmbCrypt);
    // The audio lets go of the moonchild after the loss, so a later sighting by it has no more
    // bearing on this music.
    EXPECT_FALSE(music().FirstMoonchild);
    EXPECT_EQ(posts(heard(), "stop_mx_subterrain_amb_crypt_enter"), 1);
}

}
