/*
 * Drives two creatures through their Movement component: one walks a navigation mesh by root
 * motion, the other flies as a rigid body. The fixture writes the animator graph and both AI
 * schemes, starts play and then lays the surface; walker() and flier() add a creature to that
 * scene, run frames and return its host. Each case gives destinations, lets simulated time pass
 * and checks status, speed or position. Time limits and tolerances depend on the numbers in the
 * YAML, so change them together.
 */
#include "creatures/framework/movement.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/storage/files.hpp"
#include "tests/creatures/creature_test.hpp"

using namespace Tarsel;
using XUAI::Scheme::Base::Movement::XUAI_Move;
using XUAI::Scheme::Base::Movement::XUAI_MoveAnimator;
using XUAI::Scheme::Base::Movement::XUAI_MoveFree;
using Status = XUAI_Move::DestinationStatus;

namespace {

class Movements : public test::CreatureTest {
protected:
    void SetUp() override
    {
        // walker() uses figure.yaml as its template and the graph below names clips in clips.yaml,
        // so these copies must exist before a walker is added.
        for (const char* file : {"figure.yaml", "clips.yaml", "figure_animator.yaml"})
            write(std::string("workshop/figure/") + file,
                engine::readWholeFile(test::sourceFolder() / "content/workshop/figure" / file));
        // Blend keys follow the order of Parameters, turn first and forward second: "0 1" is
        // straight walking, "-1 0" a left turn without advance.
        write("walk.yaml", R"(
type: AnimatorGraph
Parameters: {Forward: float, Turn: float}
Layers:
  - Name: Base
    States:
      Move:
        Blend:
          Parameters: [Turn, Forward]
          Clips:
            "0 0": workshop/figure/clips.yaml#idle
            "0 1": workshop/figure/clips.yaml#walk
            "-1 0": workshop/figure/clips.yaml#turn_left
            "1 0": workshop/figure/clips.yaml#turn_right
)");
        write("walker.yaml", R"(
type: XUAI_Scheme
Brain: {type: ProbeBrain}
States: [{Name: Walk}]
Movement: {type: XUAI_MoveAnimator, NavigationSystem: OstraNavmesh}
)");
        // The VariableId fields are positions in Variables, so reordering that list changes the
        // flight: 0 picks the top speed of 4, 1 the minimum of 1, 2 the closing distance of 0.5.
        write("flier.yaml", R"(
type: XUAI_Scheme
Brain: {type: ProbeBrain}
States: [{Name: Fly}]
Variables: [{Name: Max, ValueFloat: 4}, {Name: Min, ValueFloat: 1}, {Name: Close, ValueFloat: 0.5}, {Name: Brake, ValueFloat: 0.5}]
Movement: {type: XUAI_MoveFree, RotationType: Instantly, MaxSpeedVariableId: 0, MinSpeedVariableId: 1, CloseThresholdVariableId: 2, DecelerationVariableId: 3}
)");
        startPlaying();
        add("Surface: {NavSurface: {Layers: [Default, Ground]}}");
    }

    engine::Ref<XUAI::XUAI> walker()
    {
        add(R"(Walker:
  template: workshop/figure/figure.yaml
  position: [5, 0, -5]
  Animator: {Graph: walk.yaml}
  RigidBody: {Mass: 70}
  CapsuleCollider: {Center: [0, 0.9, 0], Radius: 0.3, Height: 1.8}
  NavAgent: {Speed: 1.2}
  XUAI: {AIScheme: walker.yaml}
)");
        frames(2);
        return creature("Walker");
    }

    engine::Ref<XUAI::XUAI> flier()
    {
        add(R"(Flier:
  position: [8, 1, 0]
  Animator: {}
  RigidBody: {UseGravity: false}
  SphereCollider: {Radius: 0.3}
  XUAI: {AIScheme: flier.yaml}
)");
        frames();
        return creature("Flier");
    }
};

TEST_F(Movements, AWalkerIsIdleUntilToldThenWalksItsPathByRootMotionAndArrives)
{
    const auto host = walker();
    const auto move = host->Movement;
    play(0.5f);
    EXPECT_EQ(move->GetDestinationStatus(), Status::Idle);

    move->SetDestination({5, 0, 5});
    float forward = 0;
    // The peak is sampled inside the predicate because Forward may have dropped again by the time
    // the walker arrives.
    ASSERT_TRUE(playUntil(
        [&] {
            forward = std::max(forward, host->AIAnimator()->getFloat("Forward"));
            return move->ReachedDestination();
        },
        20));
    EXPECT_GT(forward, 0.8f);
    EXPECT_LT(glm::distance(host->object().position(), engine::Vec3(5, 0, 5)), 2.5f);
    EXPECT_GT(host->object().position().z, 2) << "the clips carried it";
}

TEST_F(Movements, SlowedDownItWalksAtHalfAndInACutsceneItTakesNoDestination)
{
    const auto host = walker();
    const auto move = host->Movement;
    move->SlowDownMovement();
    move->SetDestination({5, 0, 5});
    float forward = 0;
    for (int i = 0; i < 90; ++i) {
        frames();
        forward = std::max(forward, host->AIAnimator()->getFloat("Forward"));
    }
    EXPECT_GT(forward, 0.3f);
    EXPECT_LE(forward, 0.5f);

    states().CurrentState = GameState::Cutscene;
    // A destination given during a cutscene leaves the earlier one in place.
    move->SetDestination({0, 0, -8});
    EXPECT_EQ(move->destination(), engine::Vec3(5, 0, 5));
}

TEST_F(Movements, ARandomDestinationIsAnalysedThenAdoptedAndHandedToTheAgent)
{
    const auto host = walker();
    const auto move = host->Movement;
    move->SetRandomDestination({-5, 0, -5});
    EXPECT_EQ(move->GetDestinationStatus(), Status::Analyzing);
    ASSERT_TRUE(playUntil([&] { return move->GetDestinationStatus() != Status::Analyzing; }, 1));
    EXPECT_EQ(move->GetDestinationStatus(), Status::InProgress);
    EXPECT_EQ(move->destination(), engine::Vec3(-5, 0, -5));

    move->SetRandomDestination({50, 0, 50});
    play(1);
    EXPECT_EQ(move->GetDestinationStatus(), Status::Analyzing) << "off the mesh: tried again every step";
    // The first second lies within the two-second limit; 1.2 more make 2.2 and pass it. The failed
    // search leaves the last adopted destination untouched.
    play(1.2f);
    EXPECT_NE(move->GetDestinationStatus(), Status::Analyzing) << "given up after two seconds";
    EXPECT_EQ(move->destination(), engine::Vec3(-5, 0, -5));
}

TEST_F(Movements, AFlierSpeedsUpToItsTopSpeedFacesItsWayAndStopsAtItsDestination)
{
    const auto host = flier();
    const auto move = host->Movement.as<XUAI_MoveFree>();
    move->SetDestination({8, 1, -30});
    play(1);
    EXPECT_NEAR(move->speed(), 2, 0.1f) << "two units a second squared";
    // Going from the minimum speed 1 to the top speed 4 at 2 units per second squared takes (16 -
    // 1) / (2 * 2) = 3.75 units.
    EXPECT_FLOAT_EQ(move->accelerationDistance(), 3.75f);
    EXPECT_TRUE(engine::nearlyEqual(host->object().forward(), engine::Vec3(0, 0, -1)));
    play(2);
    EXPECT_NEAR(move->speed(), 4, 0.05f);

    // Roughly 8 units are flown by now, 4 while speeding up and 4 at full speed, so this goal lies
    // about 2 units ahead, at a point where the flier is still at top speed.
    move->SetDestination({8, 1, -10});
    ASSERT_TRUE(playUntil([&] { return move->ReachedDestination(); }, 20));
    EXPECT_LT(glm::distance(host->object().position(), engine::Vec3(8, 1, -10)), 0.6f);

    move->SetDestination(engine::Vec3(0));
    const engine::Vec3 before = host->object().position();
    // Leftover velocity would move the body even without a destination, so it is cleared before
    // the position is compared.
    host->AiRigidBody()->setVelocity(engine::Vec3(0));
    play(0.5f);
    EXPECT_TRUE(engine::nearlyEqual(host->object().position(), before)) << "the origin counts as no destination";
}

}
