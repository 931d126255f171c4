/*
 * Checks how a creature's host builds itself from a scheme and runs it: copying its parts,
 * changing states, freezing with the game's state, and answering lookups of children and
 * variables. Apart from the one about a missing scheme, the tests write scheme.yaml, start the
 * game, add a creature and let a frame pass so that the host has its brain. State changes are then
 * driven through ProbeBrain, and the Trail variable keeps a record, digit by digit, of which enter
 * and leave actions ran and in what order.
 */
#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "tests/creatures/creature_test.hpp"

using namespace Tarsel;
using XUAI::XUAI_Variable;
using XUAI::Scheme::Variable::XUAI_VarType;

namespace {

class Host : public test::CreatureTest {
protected:
    /// Entering a state adds its number to "Trail" (Int) times ten; leaving it adds the number plus one.
    engine::Ref<engine::Object> addCreature(const std::string& name, const std::string& extra = "")
    {
        // The children key may stand only once in the object. If the extra text has none, a
        // _Sensor child is added for the vision sensor; text that brings its own children must
        // list _Sensor itself, as the child lookup test does.
        return add(name + R"(:
  position: [0, 0, 6]
  Animator: {}
  XUAI:
    m_AISpawnEvent: creatures.yaml
    AIScheme: scheme.yaml
)" + (extra.find("children") == std::string::npos ? extra + "  children: {_Sensor: {}}\n" : extra));
    }

    void writeScheme()
    {
        // The listed actions multiply Trail by 10 and then add a digit: 1 for entering state 0, 2
        // for leaving state 0, 3 for leaving state 1. Entering state 1 adds nothing, since OnEnter
        // has a single entry. An action without Operate adds its input. The condition on the first
        // digit holds because Speed, variable 3, is 2.5 and thus greater than 1.
        write("scheme.yaml", R"(
type: XUAI_Scheme
Brain: {type: ProbeBrain, InitialStateId: 0, FinalStateId: 2}
Sensor: {type: XUAI_SensorVision, InSightVariableId: 1, TargetPosVariableId: 2}
Movement: {type: XUAI_MoveFree, MaxSpeedVariableId: 3, MinSpeedVariableId: 3}
States: [{Name: Idle}, {Name: Chase}, {Name: Dead}]
Variables:
  - {Name: Trail, Type: Int}
  - {Name: InSight, Type: Bool, ValueBool: true}
  - {Name: Target, Type: Vector3, ValueVector3: [1, 2, 3]}
  - {Name: Speed, Type: Float, ValueFloat: 2.5}
OnEnter:
  - Actions:
      - {type: XUAI_ActionMath, VariableAId: 0, Operate: Multiplication, Input: 10}
      - {type: XUAI_ActionMath, VariableAId: 0, Input: 1, Conditions: [{VariableId: 3, Operator: GreaterThan, ValueFloat: 1}]}
OnLeave:
  - {Actions: [{type: XUAI_ActionMath, VariableAId: 0, Operate: Multiplication, Input: 10}, {type: XUAI_ActionMath, VariableAId: 0, Input: 2}]}
  - {Actions: [{type: XUAI_ActionMath, VariableAId: 0, Operate: Multiplication, Input: 10}, {type: XUAI_ActionMath, VariableAId: 0, Input: 3}]}
)");
    }

    // The brain is dereferenced unchecked, so callers let a frame pass after adding the creature.
    test::ProbeBrain& brain(const engine::Ref<engine::Object>& creature)
    {
        return *creature->get<XUAI::XUAI>()->Brain.as<test::ProbeBrain>();
    }
};

TEST_F(Host, ACreatureCopiesItsSchemeEntersItsInitialStateAndJoinsTheList)
{
    writeScheme();
    startPlaying();
    const auto one = addCreature("One"), two = addCreature("Two");
    frames();
    const auto host = one->get<XUAI::XUAI>();
    ASSERT_TRUE(host->Brain);
    EXPECT_EQ(host->States.size(), 3u);
    // The scheme has one enter entry for three states; the host fills the list up, so that a state
    // id can index it directly.
    EXPECT_EQ(host->OnEnter.size(), 3u);
    EXPECT_EQ(host->OnEnter[1]->Actions.size(), 0u) << "the scheme names enter actions for state 0 only";
    EXPECT_EQ(host->States[1].OnEnterActions.size(), 0u);
    // Trail began at 0, so entering state 0 gives 0 * 10 + 1 = 1.
    EXPECT_EQ(host->GetIntegerVariable(0), 1) << "the initial state's enter actions ran";
    EXPECT_TRUE(host->States[0].Active);
    EXPECT_EQ(host->GetVector3Variable(2), engine::Vec3(0)) << "vectors start at zero whatever the scheme says";
    EXPECT_EQ(host->GetFloatVariable(3), 2.5f);
    EXPECT_EQ(creatures().count(), 2);

    const auto other = two->get<XUAI::XUAI>();
    // Two creatures from one scheme must not share a brain, sensor, movement or action, or one
    // would steer the other.
    EXPECT_FALSE(host->Brain == other->Brain);
    EXPECT_FALSE(host->Sensor == other->Sensor);
    EXPECT_FALSE(host->Movement == other->Movement);
    EXPECT_FALSE(host->OnEnter[0]->Actions[1] == other->OnEnter[0]->Actions[1]);
    EXPECT_EQ(&host->OnEnter[0]->Actions[1]->conditions()[0], &other->OnEnter[0]->Actions[1]->conditions()[0])
        << "the condition records are the scheme's own";
    // Variables are kept per creature as well: 99 written to the first leaves the second at the 1
    // from its own start.
    host->UpdateVariable(0, 99);
    EXPECT_EQ(other->GetIntegerVariable(0), 1);

    two->setActive(false);
    frames();
    two->setActive(true);
    EXPECT_EQ(brain(two).enables, 1) << "told of each switch-on after the start";
    EXPECT_EQ(brain(one).enables, 0);
    EXPECT_EQ(creatures().count(), 2) << "a creature switched off stays listed";

    // The creature leaves the list by being destroyed, not by being switched off, and the count is
    // read a frame later.
    two->destroy();
    frames();
    EXPECT_EQ(creatures().count(), 1);
}

TEST_F(Host, StateChangesLeaveThenEnterThenReportAlsoToTheSameStateAndToNone)
{
    writeScheme();
    startPlaying();
    const auto creature = addCreature("One");
    frames();
    const auto host = creature->get<XUAI::XUAI>();
    test::ProbeBrain& probe = brain(creature);
    // A row is one state change made from wherever the row before it ended, so the rows cannot be
    // reordered. The id -1 stands for no state.
    struct Step {
        int to;
        int trail; ///< the variable afterwards, when it was 0 before
        std::pair<int, int> reported;
    };
    // From 0 to 0, leaving gives 0 * 10 + 2 = 2 and entering 2 * 10 + 1 = 21; the opposite order
    // would give 12. From 0 to 1 leaves just the 2, from 1 to 1 and from 1 to none just the 3, and
    // from none to 0 just the 1, as there is no state to leave.
    for (const Step& step :
        {Step{0, 21, {0, 0}}, Step{1, 2, {0, 1}}, Step{1, 3, {1, 1}}, Step{-1, 3, {1, -1}}, Step{0, 1, {-1, 0}}}) {
        SCOPED_TRACE(step.to);
        // Trail is cleared before every step so that its digits belong to this step alone.
        host->UpdateVariable(0, 0);
        probe.go(step.to);
        EXPECT_EQ(host->GetIntegerVariable(0), step.trail);
        EXPECT_EQ(probe.changes.back(), step.reported);
    }
    EXPECT_EQ(host->GetCurrentState(), &host->States[0]);
    probe.go(-1);
    EXPECT_EQ(host->GetCurrentState(), nullptr);
}

TEST_F(Host, ThePauseMenuAndTheGlyphWheelFreezeTheCreatureAndCutscenesStopOnlyItsMovement)
{
    writeScheme();
    startPlaying();
    const auto creature = addCreature("One", "  RigidBody: {UseGravity: false}\n  SphereCollider: {Radius: 0.3}\n");
    frames();
    const auto host = creature->get<XUAI::XUAI>();
    host->Movement->SetDestination({0, 0, 20});
    const auto animator = host->AIAnimator();
    // thinks covers both the brain's updates and the animator's speed, and moves the creature's
    // way along z.
    struct Case {
        GameState state;
        bool thinks, moves;
    };
    // Playing comes before every freezing state, so the creature is on its way when the freeze
    // begins. In a cutscene the brain and the animator run on while the body must stand still.
    for (const Case& row : {Case{GameState::Playing, true, true}, Case{GameState::PauseMenu, false, false},
             Case{GameState::Playing, true, true}, Case{GameState::Glyphs, false, false},
             Case{GameState::Playing, true, true}, Case{GameState::Cutscene, true, false}}) {
        SCOPED_TRACE(static_cast<int>(row.state));
        states().CurrentState = row.state;
        const int updates = brain(creature).updates;
        const float z = creature->position().z;
        play(0.3f);
        EXPECT_EQ(brain(creature).updates > updates, row.thinks);
        EXPECT_EQ(animator->Speed, row.thinks ? 1.0f : 0.0f);
        // The scheme's speed of 2.5 allows up to 0.75 metres in 0.3 seconds, so 0.05 tells walking
        // from a slight drift. Three rows of walking cover at most 2.25 of the 14 metres, so the
        // creature does not arrive early.
        EXPECT_EQ(creature->position().z > z + 0.05f, row.moves) << "also when it was on its way";
    }
}

TEST_F(Host, WithoutASchemeTheCreatureStaysInertAndUnlisted)
{
    startPlaying();
    const auto creature = add("Stone: {Animator: {}, XUAI: {m_AISpawnEvent: creatures.yaml}}");
    frames(3);
    EXPECT_FALSE(creature->get<XUAI::XUAI>()->Brain);
    EXPECT_EQ(creatures().count(), 0);
    // Nothing is checked afterwards: destroying a host that has no brain and no place in the list
    // just has to go through.
    creature->destroy();
    frames();
}

TEST_F(Host, ChildTransformsAreFoundByNameTheLastMatchWinningAndAnimationEventsReachTheBrain)
{
    writeScheme();
    startPlaying();
    const auto creature = addCreature("One", R"(  children:
    _Sensor: {}
    Arm: {children: {Hand: {}}}
    Leg: {active: false, children: {Hand: {}}}
)");
    frames();
    const auto host = creature->get<XUAI::XUAI>();
    // Results stand at the places of the names asked for, with an empty one for Tail. Both Arm and
    // Leg have a Hand; the later one wins although Leg is switched off. The creature itself is
    // searched too.
    const auto found = host->FindChildTransforms({"Hand", "Tail", "One"});
    EXPECT_EQ(found[0], find("One/Leg/Hand"));
    EXPECT_FALSE(found[1]);
    EXPECT_EQ(found[2], creature);

    // The method is called by its name with a string argument, so its registration for such calls
    // is tested along with its effect.
    EXPECT_TRUE(creature->get<XUAI::XUAI>()->call("brainAnimatorEvent", std::string("Hit")));
    EXPECT_EQ(brain(creature).events, std::vector<std::string>{"Hit"});
}

TEST_F(Host, AnIndexThatTheCreatureLacksReadsAsNothingAndIsToldOnce)
{
    writeScheme();
    startPlaying();
    const auto host = addCreature("One")->get<XUAI::XUAI>();
    frames();
    // Warnings from the start are dropped. The four calls below use two bad indexes, -1 and 7, and
    // two warnings are expected: one for an index, whatever the type asked for and whether it is
    // read or written.
    warnings.clear();
    EXPECT_EQ(host->GetIntegerVariable(-1), 0);
    EXPECT_FALSE(host->GetBoolVariable(-1));
    host->UpdateVariable(7, 1.5f);
    EXPECT_EQ(host->GetFloatVariable(7), 0);
    EXPECT_EQ(warnings.size(), 2u);
}

}
