/*
 * Checks the hunter brain's round of chasing, attacking, searching and giving up, and then patrol
 * routes and the arm trigger. SetUp adds one hunter whose sensor and movement are probes and keeps
 * references to its parts, so a test sets sight, distance or arrival, lets time pass and reads the
 * brain's state. Reach, delays and search radius come from the scheme's variables, which a test
 * may change while the hunter runs.
 */
#include "creatures/framework/hunter_brain.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/patrol.hpp"
#include "creatures/framework/sensor.hpp"
#include "tests/creatures/creature_test.hpp"

using XUAI::Scheme::Base::Movement::XUAI_Move;
using Status = XUAI_Move::DestinationStatus;

namespace {

/// Sees what the test says.
class ProbeSensor : public XUAI::XUAI_Sensor {
public:
    // These are written by the test directly. The target is given out only while seen is true;
    // otherwise the zero vector is returned. The last position is given out regardless of sight.
    bool seen = false;
    engine::Vec3 target, last;

    static void describe(engine::Type<ProbeSensor>& type) { type.base<XUAI::XUAI_Sensor>(); }
    void Start() override {}
    void Update() override {}
    void Stop() override {}
    engine::Vec3 GetTargetPosition() override { return seen ? target : engine::Vec3(0); }
    engine::Vec3 GetLastTargetPosition() override { return last; }
    // This stays 0 throughout; the tests steer the hunter's reach through the distance of
    // ProbeMove.
    float GetTargetDistance() override { return 0; }
    bool IsTargetInSight() override { return seen; }
};

/// Goes nowhere, and reports what the test says.
class ProbeMove : public XUAI::XUAI_Move {
public:
    float distance = 10;
    int randomDestinations = 0;

    static void describe(engine::Type<ProbeMove>& type) { type.base<XUAI::XUAI_Move>(); }
    void Start() override {}
    void Update() override {}
    void Stop() override {}
    float GetDistanceFromTarget() override { return distance; }
    float GetMinimumDistanceFromTarget() override { return 0; }
    // The target is stored as it comes, without a random offset, so destination() shows the very
    // point the brain asked for.
    void SetRandomDestination(engine::Vec3 target) override
    {
        ++randomDestinations;
        _destination = target;
    }
    // Update does nothing here, so the status stays as set until the test changes it.
    void setStatus(Status status) { _destinationSts = status; }
};

// The values are the state ids in hunter.yaml and the order of its States list; the two must be
// kept alike.
enum State { Initial, Chasing, Attacking, Searching, Failed, Dead };

class Hunter : public test::CreatureTest {
protected:
    Hunter() { types.add<ProbeSensor, ProbeMove>(); }

    void SetUp() override
    {
        // The brain finds its settings by their index in Variables: 0 is the reach of 2, 1 the
        // search time of 1 second, 2 the radius of 3, and 3 the attack delay of 1.5 seconds.
        // Reordering the list would swap their meanings.
        write("hunter.yaml", R"(
type: XUAI_Scheme
Brain: {type: XUAI_BrainHunter, InitialStateId: 0, ChasingStateId: 1, AttackingStateId: 2, SearchingStateId: 3, SearchFailStateId: 4, FinalStateId: 5,
  AttackDistanceVariableId: 0, SearchTimeOutVariableId: 1, SearchRadiusVariableId: 2, NextAttackDelayVariableId: 3}
Sensor: {type: ProbeSensor}
Movement: {type: ProbeMove}
States: [{Name: Initial}, {Name: Chasing}, {Name: Attacking}, {Name: Searching}, {Name: Failed}, {Name: Dead}]
Variables: [{Name: Reach, ValueFloat: 2}, {Name: SearchTime, ValueFloat: 1}, {Name: Radius, ValueFloat: 3}, {Name: AttackDelay, ValueFloat: 1.5}]
)");
        startPlaying();
        add("Hunter: {position: [4, 0, 4], Animator: {}, XUAI: {AIScheme: hunter.yaml}}");
        // The host gets its own copies of the scheme's parts when it starts, so a frame must pass
        // before the references below are taken.
        frames();
        host = creature("Hunter");
        sensor = host->Sensor.as<ProbeSensor>();
        move = host->Movement.as<ProbeMove>();
        brain = host->Brain.as<XUAI::Scheme::Base::Brain::XUAI_BrainHunter>();
        sensor->target = {1, 0, 1};
    }

    engine::Ref<XUAI::XUAI> host;
    engine::Ref<ProbeSensor> sensor;
    engine::Ref<ProbeMove> move;
    engine::Ref<XUAI::Scheme::Base::Brain::XUAI_BrainHunter> brain;
};

TEST_F(Hunter, ChasesWhatItSeesAttacksWithinReachAndChasesAgainAfterTheAttackDelay)
{
    frames(5);
    EXPECT_EQ(brain->CurrentState, Initial);
    sensor->seen = true;
    frames();
    EXPECT_EQ(brain->CurrentState, Chasing);
    EXPECT_EQ(move->destination(), engine::Vec3(1, 0, 1));

    move->distance = 0;
    frames(5);
    EXPECT_EQ(brain->CurrentState, Chasing) << "a distance of exactly 0 never starts an attack";
    // 1.5 lies within the reach of 2 and is not 0, so the attack may begin.
    move->distance = 1.5f;
    frames();
    EXPECT_EQ(brain->CurrentState, Attacking);
    // 1.4 seconds fall short of the delay of 1.5, and the 0.2 that follow pass it. As the distance
    // is still 1.5, the return to chasing leads straight into the next attack.
    play(1.4f);
    EXPECT_EQ(brain->CurrentState, Attacking);
    play(0.2f);
    EXPECT_EQ(brain->CurrentState, Attacking) << "back to chasing, and in reach at once again";
    EXPECT_EQ(brain->lastState(), Chasing);

    sensor->seen = false;
    frames();
    EXPECT_EQ(brain->CurrentState, Searching) << "sight lost during an attack";
}

TEST_F(Hunter, SearchesRandomPointsAroundWhereThePlayerWasSeenAndGivesUp)
{
    sensor->seen = true;
    frames();
    sensor->seen = false;
    sensor->last = {0, 0, -2};
    // The status is set before the search begins; otherwise the brain could take the walk as ended
    // and draw a point at once.
    move->setStatus(Status::InProgress);
    frames();
    ASSERT_EQ(brain->CurrentState, Searching);
    frames(3);
    EXPECT_EQ(move->randomDestinations, 0) << "busy walking to a point";

    move->setStatus(Status::Reached);
    frames();
    EXPECT_EQ(move->randomDestinations, 1);
    const engine::Vec3 centre = brain->searchCentre(), point = move->destination();
    // The centre lies one radius ahead of the last sighting. For a hunter facing along +z that
    // would be (0, 0, -2) + (0, 0, 3) = (0, 0, 1).
    EXPECT_TRUE(engine::nearlyEqual(centre, sensor->last + host->object().forward() * 3.0f));
    // The point may differ from the centre by up to the radius on x and on z taken separately, so
    // it lies in a square, not a circle, and keeps the centre's height.
    EXPECT_LE(std::abs(point.x - centre.x), 3);
    EXPECT_LE(std::abs(point.z - centre.z), 3);
    EXPECT_EQ(point.y, centre.y);

    // 1.1 seconds are more than the search time of 1. Failing is not the end: a new sighting
    // starts the chase again.
    play(1.1f);
    EXPECT_EQ(brain->CurrentState, Failed);
    sensor->seen = true;
    frames();
    EXPECT_EQ(brain->CurrentState, Chasing);

    host->UpdateVariable(1, 0.0f);
    sensor->seen = false;
    frames();
    ASSERT_EQ(brain->CurrentState, Searching);
    frames();
    EXPECT_EQ(brain->CurrentState, Failed) << "a time-out of 0 ends the search in its first frame";
}

TEST_F(Hunter, PatrolRoutesCloseOnThemselvesAndArmsReportOneTouchPerReArm)
{
    add(R"(
Route: {XUAI_PatrolManager: {Waypoints: [A, B, C]}}
A: {position: [2, 0, 0]}
B: {position: [-2, 0, 0]}
C: {position: [0, 0, 5]}
)");
    const auto route = find<XUAI::XUAI_PatrolManager>("Route");
    // Index 2 is the last of three points, so the next is 0. A and B are both 2 metres from the
    // origin, which tests the tie; from (0, 0, 4), C is 1 metre away and the others about 4.5.
    // Indexes outside 0 to 2 give the zero vector.
    EXPECT_EQ(route->NextPoint(2), 0);
    EXPECT_EQ(route->NextPoint(0), 1);
    EXPECT_EQ(route->NearestPoint({0, 0, 0}), 0) << "the lower index among equals";
    EXPECT_EQ(route->NearestPoint({0, 0, 4}), 2);
    EXPECT_EQ(route->GetPointPosition(3), engine::Vec3(0));
    EXPECT_EQ(route->GetPointPosition(-1), engine::Vec3(0));

    write("armed.yaml", "type: XUAI_Scheme\nBrain: {type: ProbeBrain}\nStates: [{Name: Idle}]\n");
    // The arm is an object of its own that passes touches on to the brain of the creature named in
    // AIComponent.
    add(R"(
Armed: {position: [0, 0, 8], Animator: {}, XUAI: {AIScheme: armed.yaml}}
Arm: {position: [0, 1, 8], SphereCollider: {Radius: 0.2, IsTrigger: true}, XUAI_ArmTrigger: {AIComponent: Armed}}
)");
    const auto arm = find("Arm");
    frames();
    const auto probe = creature("Armed")->Brain.as<test::ProbeBrain>();
    // The arm must leave the player before it can enter him again, so it is moved out after every
    // touch, with two frames each way for the physics to notice.
    for (int touch = 0; touch < 2; ++touch) {
        arm->setPosition({0, 1, 0});
        frames(2);
        arm->setPosition({0, 1, 8});
        frames(2);
    }
    EXPECT_EQ(probe->touches, 1) << "two touches within the re-arm delay";
    // This wait lets the re-arm delay run out, so the third touch is the second one reported.
    play(0.2f);
    arm->setPosition({0, 1, 0});
    frames(2);
    EXPECT_EQ(probe->touches, 2);
}

}
