/*
 * Drives the fire hound's brain with a sensor and a movement that report what the test sets, so
 * that the brain's own decisions can be checked apart from real sight and walking. The tests in
 * the first fixture add a hound from hound.yaml, change the sensor, the distance, the player's
 * flags or the game's state, let time pass, and read the brain's state, its destination or the
 * sounds. Sounds are drained by heard(), so a call whose result is dropped marks where listening
 * begins. The last fixture loads the shipped template instead and times its flames.
 */
#include "core/sound/sonq_bank_loader.hpp"
#include "creatures/fire_hound/fire_hound_brain.hpp"
#include "creatures/framework/patrol.hpp"
#include "engine/animation/animator.hpp"
#include "tests/creatures/kinds_test.hpp"

using Tarsel::AI::XUAI_BrainBurningCrimson;
using testing::Contains;
using testing::Not;

namespace {

// The values are the state ids that hound.yaml gives the brain and the order of its States list,
// so a change here must be made there too.
enum State { Patrolling, Chasing, Attacking, Gone };

constexpr std::string_view Burn = "play_sx_npc_enemy_burningcrimson_attack_hit on Player";

class FireHound : public test::CreatureTest {
protected:
    // hound.yaml names both probes as types, so they are registered before any hound loads it.
    FireHound() { types.add<test::GroupProbe, test::MoveProbe>(); }

    void SetUp() override
    {
        write("kinds_graph.yaml", test::KindsGraph);
        write("hound.yaml", R"(
type: XUAI_Scheme
Brain: {type: XUAI_BrainBurningCrimson, InitialStateId: 0, PatrollingStateId: 0, ChasingStateId: 1, AttackingStateId: 2, FinalStateId: 3, AttackSFXName: Fire}
Sensor: {type: GroupProbe}
Movement: {type: MoveProbe}
States: [{Name: Patrolling}, {Name: Chasing}, {Name: Attacking}, {Name: Gone}]
)");
        startPlaying();
        profiles().CollectObject(Tarsel::ObjectId::OldGodsAmulet, 1);
        profiles().CollectObject(Tarsel::ObjectId::Flashlight, 1);
    }

    /// As a held control would: the flashlight comes on, and the amulet is raised in its light.
    void raiseAmulet(bool raised)
    {
        // IsUsingAmulet follows the forced flags with a delay, so the helper waits for it, up to a
        // limit of 4. The hound's frames run during that wait, which makes the place of this call
        // within a test matter.
        flags().ForceUsingFlashlight = flags().ForceUsingAmulet = raised;
        ASSERT_TRUE(playUntil([&] { return flags().IsUsingAmulet == raised; }, 4));
    }

    /// A hound that faces the player from `z` metres in front of him, awake.
    engine::Ref<XUAI::XUAI> hound(const std::string& name = "Hound", float z = 8, bool wake = true)
    {
        // Doubled braces are fmt's way to write a single one; the two plain {} take the name and
        // z. The half turn about y points the hound back along z towards the player, and Fire
        // starts switched off so that a test can see it lit.
        add(fmt::format(R"({}:
  position: [0, 0, {}]
  rotation: [0, 180, 0]
  Animator: {{Graph: kinds_graph.yaml}}
  XUAI: {{AIScheme: hound.yaml}}
  children: {{Bone: {{}}, Fire: {{active: false}}}}
)",
            name, z));
        if (wake)
            play(0.6f);
        return creature(name);
    }

    // The casts in these three helpers hold because hound.yaml names exactly these types.
    static engine::Ref<XUAI_BrainBurningCrimson> brain(const engine::Ref<XUAI::XUAI>& host)
    {
        return host->Brain.as<XUAI_BrainBurningCrimson>();
    }
    static engine::Ref<test::GroupProbe> sensor(const engine::Ref<XUAI::XUAI>& host)
    {
        return host->Sensor.as<test::GroupProbe>();
    }
    static engine::Ref<test::MoveProbe> move(const engine::Ref<XUAI::XUAI>& host)
    {
        return host->Movement.as<test::MoveProbe>();
    }
    Tarsel::Player::PlayerStates& flags() { return hub().PStates; }
};

// The first chase comes from the raised amulet alone, as nothing has been seen yet. Inside the
// catcher both causes are present and neither counts; outside it they count again, so the last
// step has to take both away before it expects Patrolling.
TEST_F(FireHound, ARaisedAmuletIsHuntedUnseenExceptInADreamCatcher)
{
    const auto host = hound();
    frames(3);
    EXPECT_EQ(brain(host)->CurrentState, Patrolling);
    raiseAmulet(true);
    frames();
    EXPECT_EQ(brain(host)->CurrentState, Chasing);
    EXPECT_TRUE(engine::nearlyEqual(move(host)->destination(), player->position()));
    EXPECT_TRUE(host->AIAnimator()->getBool("Chasing"));

    flags().IsInsideDreamCatcher = true;
    frames();
    EXPECT_EQ(brain(host)->CurrentState, Patrolling);
    sensor(host)->see(true);
    frames(10);
    EXPECT_EQ(brain(host)->CurrentState, Patrolling) << "neither seen nor raised counts in the catcher";

    flags().IsInsideDreamCatcher = false;
    frames();
    EXPECT_EQ(brain(host)->CurrentState, Chasing);
    sensor(host)->see(false);
    raiseAmulet(false);
    frames();
    EXPECT_EQ(brain(host)->CurrentState, Patrolling) << "unseen, with the amulet lowered";
}

TEST_F(FireHound, AnAttackIsGivenUpByTheChasesRuleAndInCutScenesItPatrolsInstead)
{
    const auto host = hound();
    sensor(host)->see(true);
    // The hound really stands 8 metres off. The probe's answer of 2 is what brings the player
    // within reach of an attack.
    move(host)->distance = 2;
    frames(3);
    ASSERT_EQ(brain(host)->CurrentState, Attacking);
    EXPECT_FALSE(move(host)->walking()) << "it stands while it attacks";

    // The amulet goes up while the player is still seen. Were sight dropped first, frames would
    // pass inside raiseAmulet with neither cause present, and the attack could end before the
    // check.
    raiseAmulet(true);
    sensor(host)->see(false);
    frames(10);
    EXPECT_EQ(brain(host)->CurrentState, Attacking) << "an unseen player who raises the amulet";
    raiseAmulet(false);
    // No further frame is played here: the state must have changed by the time raiseAmulet
    // returns.
    EXPECT_EQ(brain(host)->CurrentState, Patrolling);

    sensor(host)->see(true);
    frames(3);
    EXPECT_EQ(brain(host)->CurrentState, Attacking) << "a new attack starts at once";
    EXPECT_TRUE(brain(host)->fire()->parent()) << "its fire put under it";

    // One frame without sight brings the hound back to patrolling, so the cutscene part checks
    // that no attack starts, not that a running one ends.
    sensor(host)->see(false);
    frames();
    states().CurrentState = Tarsel::GameState::Cutscene;
    sensor(host)->see(true);
    frames(3);
    EXPECT_EQ(brain(host)->CurrentState, Patrolling);
}

// The two hounds stand on either side of the 3 metre limit, at 3.1 and 2.9. The near one's hit
// must come between 0.25 and 0.35 seconds after the animation event, so the 0.4 seconds given to
// the far one are long enough to show that distance spared the player.
TEST_F(FireHound, ItsFireKillsAPlayerWithinThreeMetresAFifthOfASecondAfterTheBurst)
{
    const auto far = hound("Far", 3.1f);
    heard();
    far->brainAnimatorEvent("Attack");
    EXPECT_TRUE(brain(far)->fire()->activeSelf());
    EXPECT_FALSE(brain(far)->fire()->parent()) << "it burns on where the hound stood";
    play(0.4f);
    EXPECT_THAT(heard(), Not(Contains(Burn)));

    const auto near = hound("Near", 2.9f);
    heard();
    near->brainAnimatorEvent("Attack");
    play(0.25f);
    EXPECT_THAT(heard(), Not(Contains(Burn)));
    play(0.1f);
    EXPECT_THAT(heard(), Contains(Burn));
    // The last heard() emptied the list 0.35 seconds after the event, so the stop must fall
    // between then and 0.35 + 4.2 = 4.55 seconds.
    play(4.2f);
    EXPECT_THAT(heard(), Contains("stop_sx_npc_enemy_burningcrimson_fire on Near"));
}

TEST_F(FireHound, GlyphHitsMakeItLaughOnceAndNothingMore)
{
    const auto host = hound();
    heard();
    // No frame passes between the three hits, so the single laugh is counted for hits in immediate
    // succession.
    for (int hit = 0; hit < 3; ++hit)
        brain(host)->ReceiveDamage({nullptr, 2, 50, 0});
    const std::vector<std::string> sounds = heard();
    EXPECT_EQ(std::ranges::count(sounds, std::string("play_sx_npc_enemy_burningcrimson_laugh on Hound")), 1);
    EXPECT_EQ(brain(host)->CurrentState, Patrolling);
}

TEST_F(FireHound, ItsRoundBeginsAtTheWaypointNearestThePlayerAndTheCloseMusicFollowsTheDistance)
{
    // One waypoint lies exactly where the hound stands and the other 2 metres from the player. A
    // choice by nearness to the hound would give (0, 0, 30) and fail the first check.
    add(R"(
Round: {XUAI_PatrolManager: {Waypoints: [./ByTheHound, ./ByThePlayer]}, children: {ByTheHound: {position: [0, 0, 30]}, ByThePlayer: {position: [2, 0, 0]}}}
Hound:
  position: [0, 0, 30]
  Animator: {Graph: kinds_graph.yaml}
  XUAI: {AIScheme: hound.yaml, PatrolManager: Round}
)");
    play(0.6f);
    const auto host = creature("Hound");
    frames(2);
    EXPECT_EQ(move(host)->destination(), engine::Vec3(2, 0, 0));
    EXPECT_THAT(heard(), Not(Contains(testing::StartsWith("play_mx_forest_amb_firehound_close"))));
    // Measured flat, the hound is 21 metres from the origin, where the player stands; with its
    // height of 5 it would be about 21.6. The music must start here and stop again at 23.
    host->object().setPosition({0, 5, 21});
    frames(3);
    host->object().setPosition({0, 0, 23});
    frames(3);
    const std::vector<std::string> sounds = heard();
    EXPECT_THAT(sounds, Contains("play_mx_forest_amb_firehound_close on Hound")) << "its height does not count";
    EXPECT_THAT(sounds, Contains("stop_mx_forest_amb_firehound_close on Hound"));
}

TEST_F(FireHound, APlayerWithTheGlyphsFromLightToMoonHasSeenTheLastOfIt)
{
    for (const Tarsel::Glyphs glyph : {Tarsel::Glyphs::Light, Tarsel::Glyphs::Life, Tarsel::Glyphs::Death,
             Tarsel::Glyphs::Gate, Tarsel::Glyphs::Blood, Tarsel::Glyphs::Sun, Tarsel::Glyphs::Moon})
        profiles().UnlockGlyph(glyph);
    // The hound is not woken by the helper, so time counts from its adding: it is still there at
    // 0.6 seconds and gone at 0.75.
    hound("Hound", 8, false);
    play(0.6f);
    EXPECT_TRUE(find("Hound"));
    play(0.15f);
    EXPECT_FALSE(find("Hound"));
    // The instance is tested first because there may be no loader at all, which counts as the bank
    // not being loaded.
    EXPECT_FALSE(Tarsel::System::Tarsel_SonqBankLoader::Instance
        && Tarsel::System::Tarsel_SonqBankLoader::Instance->IsBankLoaded(Tarsel::Banks::npc_burningcrimson));
}

}

namespace {

// No probes are registered or set here; the attack is started by its animation event alone.
class ShippedHound : public test::CreatureTest {
protected:
    void SetUp() override
    {
        copyShipped("creatures/fire_hound");
        startPlaying();
        add("Hound: {template: creatures/fire_hound/fire_hound.yaml, position: [0, 0, 8], rotation: [0, 180, 0]}");
        play(0.6f);
    }
};

TEST_F(ShippedHound, ItsFlamesPutThemselvesOutBeforeTheNextAttack)
{
    const auto host = creature("Hound");
    const auto fire = host->Brain.as<XUAI_BrainBurningCrimson>()->fire();
    ASSERT_TRUE(fire);
    EXPECT_FALSE(fire->activeSelf());
    // In both rounds the flames still burn at 2.8 seconds and are out at 3.2. The second round
    // shows that a fire which put itself out can be lit again.
    for (int attack = 0; attack < 2; ++attack) {
        host->brainAnimatorEvent("Attack");
        EXPECT_TRUE(fire->activeSelf()) << attack;
        play(2.8f);
        EXPECT_TRUE(fire->activeSelf()) << attack;
        play(0.4f);
        EXPECT_FALSE(fire->activeSelf()) << attack;
    }
}

}
