/*
 * Gives the fire hound and moonchild tests a sensor and a movement under the test's control, and
 * an animator graph to go with them. A test sets the fields of a probe and the overridden methods
 * hand them to the brain. Both types must be registered before a scheme that names them is loaded.
 */
#pragma once

#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"
#include "tests/creatures/creature_test.hpp"

namespace test {

/// A group sensor that sees what the test says, from the distance it says.
class GroupProbe : public XUAI::Scheme::Base::Sensor::XUAI_SensorPresenceGroup {
public:
    bool seen = false;
    float distance = 100;
    engine::Vec3 target{0, 0, 1};
    engine::Vec3 last;

    static void describe(engine::Type<GroupProbe>& type) { type.base<XUAI_SensorPresenceGroup>(); }
    void Start() override {}
    // Sight can be read from this field as well as from IsTargetInSight(), so the two are kept
    // equal.
    void Update() override { isMyTargetInSight = seen; }
    engine::Vec3 GetTargetPosition() override { return seen ? target : engine::Vec3(0); }
    engine::Vec3 GetLastTargetPosition() override { return last; }
    // While nothing is seen the distance field is passed over and 100 is given, so an unseen
    // player is far away whatever the test has set.
    float GetTargetDistance() override { return seen ? distance : 100; }
    bool IsTargetInSight() override { return seen; }
    // Writes both copies at once, so that a reader sees the change without waiting for the next
    // Update.
    void see(bool yes)
    {
        seen = yes;
        isMyTargetInSight = yes;
    }
};

/// Goes nowhere, and reports what the test says.
class MoveProbe : public XUAI::XUAI_Move {
public:
    float distance = 10;
    int destinations = 0;
    int randomDestinations = 0;

    static void describe(engine::Type<MoveProbe>& type) { type.base<XUAI::XUAI_Move>(); }
    void Start() override {}
    void Update() override {}
    // Clearing Active lets a test tell that the brain has stopped the movement, as the moonchild's
    // death does.
    void Stop() override { Active = false; }
    float GetDistanceFromTarget() override { return distance; }
    float GetMinimumDistanceFromTarget() override { return 0; }
    // Replaces the base's version, so the destination is stored as given and nothing else about
    // the movement changes.
    void SetDestination(engine::Vec3 target) override
    {
        ++destinations;
        _destination = target;
    }
    // Counts the call and leaves the rest to the base, so destination() afterwards holds what the
    // base makes of the target.
    void SetRandomDestination(engine::Vec3 target) override
    {
        ++randomDestinations;
        XUAI_Move::SetRandomDestination(target);
    }
    void setStatus(DestinationStatus status) { _destinationSts = status; }
    bool walking() const { return movementActive; }
    bool turning() const { return updateRotation; }
};

/// The parameters that the crypt's and the forest's creatures set, a rest tagged "Damage" on "Damage" and one
/// tagged "Attack" on "Attack".
inline constexpr std::string_view KindsGraph = R"(type: AnimatorGraph
Parameters: {Forward: float, Turn: float, Chasing: bool, AttackId: int, Attack: trigger, Damage: trigger, Die: trigger, Laugh: trigger, PatrolPoint: trigger, ExitAction: trigger}
Layers:
  - Name: Base
    Any: [{To: Hurt, When: [Damage]}, {To: Strike, When: [Attack]}, {To: Dead, When: [Die]}]
    States:
      Stand: {}
      Hurt: {Tag: Damage, Clip: {Poses: {0: {Bone: [0, 0, 0]}, 0.5: {Bone: [10, 0, 0]}}}, Transitions: [{To: Stand, ExitTime: 1}]}
      Strike: {Tag: Attack, Clip: {Poses: {0: {Bone: [0, 0, 0]}, 0.5: {Bone: [10, 0, 0]}}}, Transitions: [{To: Stand, ExitTime: 1}]}
      Dead: {Tag: Death}
)";

}
