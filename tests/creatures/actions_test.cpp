/*
 * Runs lists of scheme actions on small creatures built from YAML text and checks the variables,
 * conditions and animator parameters they leave behind. The fixture writes a scheme whose OnEnter
 * list for state 1 holds the actions, adds a creature that uses it and sends its brain to that
 * state, so the actions have run by the time a test gets the host. An action that fails is logged
 * instead of throwing into the test, which then collects the error with takeErrors.
 */
#include "engine/animation/animator.hpp"
#include "tests/creatures/creature_test.hpp"

#include <climits>

using XUAI::XUAI_Variable;

namespace {

/// Each creature has variables A and B, and runs the actions under test when it enters state 1.
class SchemeActions : public test::CreatureTest {
protected:
    engine::Ref<XUAI::XUAI> creatureWith(const std::string& variables, const std::string& actions)
    {
        // The counter gives each creature its own scheme file and object name, c0, c1 and so on,
        // so a later table row never finds the creature of an earlier one.
        const std::string name = "c" + std::to_string(count_++);
        // OnEnter is indexed by state. The ~ leaves Rest without actions, so nothing runs until
        // the brain goes to Act.
        write(name + ".yaml",
            "type: XUAI_Scheme\nBrain: {type: ProbeBrain}\nStates: [{Name: Rest}, {Name: Act}]\n"
            "Variables: "
                + variables + "\nOnEnter: [~, {Actions: " + actions + "}]\n");
        add(name + ": {Animator: {Graph: graph.yaml}, XUAI: {AIScheme: " + name + ".yaml}}");
        frames();
        const engine::Ref<XUAI::XUAI> host = creature(name);
        // As the engine runs a brain: a failure is logged at the callback's edge.
        engine::guarded(host.get(), "onFrame", [&] { host->Brain.as<test::ProbeBrain>()->go(1); });
        return host;
    }

    void SetUp() override
    {
        write("graph.yaml",
            "type: AnimatorGraph\nParameters: {Attack: trigger, AttackId: int}\n"
            "Layers: [{Name: Base, States: {Still: {}}}]\n");
        startPlaying();
        // Cleared last, so that the start of play leaves no warnings for a test to trip over.
        warnings.clear();
    }

private:
    int count_ = 0;
};

TEST_F(SchemeActions, ArithmeticKeepsTheVariablesTypeAndItsOddRules)
{
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        const char* action;
        float expected;
    };
    // Int rows show where the fraction goes: 5 + 2.9 is kept as 7, the root of 10 as 3, and a
    // divisor of 0.5 counts as 0, which gives 0 instead of 14. The product row is 2 * 4 = 8, so
    // A's own 3 is no factor. Results beyond int, such as 2000000000 * 3, stop at INT_MAX, and the
    // root of -4 becomes 0.
    const Case cases[] = {
        {"int sum truncates the input", "{Type: Int, ValueInteger: 5}", "{Type: Int}", "Operate: Sum, Input: 2.9", 7},
        {"int division by a fraction", "{Type: Int, ValueInteger: 7}", "{Type: Int}", "Operate: Division, Input: 0.5",
            0},
        {"float division", "{Type: Float, ValueFloat: 3}", "{Type: Int}", "Operate: Division, Input: 0.5", 6},
        {"division by a variable at 0", "{Type: Float, ValueFloat: 3}", "{Type: Float}",
            "Operate: Division, Target: Variable", 0},
        {"product of B and the input", "{Type: Float, ValueFloat: 3}", "{Type: Float, ValueFloat: 2}",
            "Operate: Multiplication, Target: Variable, Input: 4", 8},
        {"difference of variables", "{Type: Int, ValueInteger: 5}", "{Type: Int, ValueInteger: 2}",
            "Operate: Subtraction, Target: Variable", 3},
        {"int square root", "{Type: Int, ValueInteger: 10}", "{Type: Int}", "Operate: SquareRoot", 3},
        {"float square", "{Type: Float, ValueFloat: 1.5}", "{Type: Int}", "Operate: Square", 2.25f},
        {"oversized result", "{Type: Int, ValueInteger: 100}", "{Type: Int}", "Operate: Exponential",
            static_cast<float>(INT_MAX)},
        {"no number at all", "{Type: Int, ValueInteger: -4}", "{Type: Int}", "Operate: SquareRoot", 0},
        {"int overflow stops at the end", "{Type: Int, ValueInteger: 2000000000}", "{Type: Int}",
            "Operate: Multiplication, Input: 3", static_cast<float>(INT_MAX)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto host = creatureWith(std::string("[") + row.a + ", " + row.b + "]",
            std::string("[{type: XUAI_ActionMath, VariableAId: 0, VariableBId: 1, ") + row.action + "}]");
        const XUAI_Variable a = host->GetVariable(0);
        // The result is read from the field that matches the variable's type. INT_MAX has no exact
        // float, but both sides go through the same cast and so still agree.
        EXPECT_FLOAT_EQ(a.Type == XUAI::Scheme::Variable::XUAI_VarType::Of::Float ? a.ValueFloat
                                                                                  : static_cast<float>(a.ValueInteger),
            row.expected);
    }
}

// A is a Float that also carries ValueInteger 4, which shows the fields a division by zero writes:
// an Input of 0 clears both numbers, while a variable B at 0 clears the float and leaves the 4.
TEST_F(SchemeActions, AFloatDividedByNothingKeepsItsWholeNumberOnlyWhenTheDivisorIsAVariable)
{
    const std::string variables = "[{Type: Float, ValueFloat: 3, ValueInteger: 4}, {Type: Float}]";
    const auto byInput = creatureWith(
        variables, "[{type: XUAI_ActionMath, VariableAId: 0, VariableBId: 1, Operate: Division, Input: 0}]");
    EXPECT_EQ(byInput->GetFloatVariable(0), 0);
    EXPECT_EQ(byInput->GetIntegerVariable(0), 0);

    const auto byVariable = creatureWith(
        variables, "[{type: XUAI_ActionMath, VariableAId: 0, VariableBId: 1, Operate: Division, Target: Variable}]");
    EXPECT_EQ(byVariable->GetFloatVariable(0), 0);
    EXPECT_EQ(byVariable->GetIntegerVariable(0), 4);
}

TEST_F(SchemeActions, ConditionsStopAtTheFirstThatFailsAndOrderOnlyNumbers)
{
    struct Case {
        const char* name;
        const char* conditions;
        bool runs;
    };
    // Variable 4 starts at 0 and becomes 1 only if the conditions let the action run. The two
    // vector rows belong together: LessThanOrEqual fails on the very vector for which Equal holds,
    // so ordering is refused whatever the values.
    const Case cases[] = {
        {"none", "[]", true},
        {"int holds", "[{VariableId: 0, Operator: GreaterThanOrEqual, ValueInteger: 5}]", true},
        {"int fails", "[{VariableId: 0, Operator: LessThan, ValueInteger: 5}]", false},
        {"a flag has no order", "[{VariableId: 2, Operator: LessThan, ValueBool: true}]", false},
        {"a vector has no order", "[{VariableId: 3, Operator: LessThanOrEqual}]", false},
        {"a vector is equal", "[{VariableId: 3, Operator: Equal}]", true},
        {"from a float variable into an int test",
            "[{VariableId: 0, ValueMode: Variable, ValueVariableId: 1, ValueInteger: 5}]", true},
        {"a flag differs", "[{VariableId: 2, Operator: NotEqual, ValueBool: false}]", true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto host = creatureWith(
            "[{Type: Int, ValueInteger: 5}, {Type: Float, ValueFloat: 7.5}, {Type: Bool, ValueBool: true}, "
            "{Type: Vector3}, {Type: Int}]",
            std::string("[{type: XUAI_ActionSetValue, VariableId: 4, ValueInteger: 1, Conditions: ") + row.conditions
                + "}]");
        EXPECT_EQ(host->GetIntegerVariable(4), row.runs ? 1 : 0);
    }

    const auto host = creatureWith("[{Type: Int, ValueInteger: 5}, {Type: Float, ValueFloat: 7.5}]",
        "[{type: XUAI_ActionSetValue, VariableId: 0, Conditions: [{VariableId: 0, Operator: NotEqual, ValueInteger: "
        "5}, {VariableId: 1, ValueMode: Variable, ValueVariableId: 1}]}]");
    // The first condition fails because variable 0 is 5. Had the second been evaluated, it would
    // have taken 7.5 from variable 1 into its ValueFloat, so the 0 there proves the early stop.
    auto& conditions = host->OnEnter[1]->Actions[0]->conditions();
    EXPECT_EQ(conditions[0].Variable.ValueInteger, 5) << "the tested variable is kept in the shared record";
    EXPECT_EQ(conditions[1].ValueFloat, 0) << "the second condition was not evaluated";
}

TEST_F(SchemeActions, SetValueOverwritesAllThreeNumbersAndTheAnimatorActionSetsThenTriggers)
{
    const auto host = creatureWith("[{Type: Float, ValueFloat: 4, ValueInteger: 3, ValueBool: true}]",
        "[{type: XUAI_ActionSetValue, VariableId: 0, ValueInteger: 2}, {type: XUAI_ActionTriggerAnimator, Trigger: "
        "Attack, ParamId: AttackId, ParamValue: 3}]");
    // The action names only ValueInteger, yet the float 4 and the flag are replaced by 0 and false
    // as well, although the variable's type is Float.
    const XUAI_Variable v = host->GetVariable(0);
    EXPECT_EQ(v.ValueInteger, 2);
    EXPECT_EQ(v.ValueFloat, 0);
    EXPECT_FALSE(v.ValueBool);
    EXPECT_EQ(host->AIAnimator()->getInt("AttackId"), 3);
    // The graph's single state has no transition that could use up the trigger, so it is still set
    // here.
    EXPECT_TRUE(host->AIAnimator()->getBool("Attack"));
}

TEST_F(SchemeActions, StateChangesAndSoundsInASchemeAreReportedAndEndTheChange)
{
    // The failing action comes first and a SetValue second, so a variable still at 0 shows that
    // the failure left the whole list. Each pass expects exactly one error of its own.
    for (const char* action : {"{type: XUAI_ActionChangeState, StateId: 0}", "{type: XUAI_ActionPlaySqSFX}"}) {
        SCOPED_TRACE(action);
        const auto host = creatureWith("[{Type: Int}]",
            std::string("[") + action + ", {type: XUAI_ActionSetValue, VariableId: 0, ValueInteger: 1}]");
        EXPECT_EQ(takeErrors().size(), 1u);
        EXPECT_EQ(host->GetIntegerVariable(0), 0) << "the rest of the list did not run";
    }
}

}
