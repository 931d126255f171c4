/*
 * Tests one creature variable against a stored value or against a second variable. Satisfied
 * fetches the variable, loads the second one's value over the stored value where the condition
 * asks for it, and compares by the type of the first. It therefore changes the record it is called
 * on.
 */
#include "creatures/framework/condition.hpp"

#include "creatures/framework/host.hpp"

namespace XUAI::Scheme::Conditions {

using Variable::XUAI_VarType;

XUAI_Condition::XUAI_Condition(const Variable::XUAI_Variable&, XUAI_Operator::Type op, int value)
    : Operator(op)
    , ValueInteger(value)
{
}

XUAI_Condition::XUAI_Condition(const Variable::XUAI_Variable&, XUAI_Operator::Type op, float value)
    : Operator(op)
    , ValueFloat(value)
{
}

XUAI_Condition::XUAI_Condition(const Variable::XUAI_Variable&, XUAI_Operator::Type op, bool value)
    : Operator(op)
    , ValueBool(value)
{
}

void XUAI_Condition::describe(engine::Type<XUAI_Condition>& type)
{
    type.field("Description", &XUAI_Condition::Description);
    type.field("VariableName", &XUAI_Condition::VariableName);
    type.field("VariableId", &XUAI_Condition::VariableId);
    type.field("Operator", &XUAI_Condition::Operator);
    type.field("ValueMode", &XUAI_Condition::ValueMode);
    type.field("ValueVariableId", &XUAI_Condition::ValueVariableId);
    type.field("ValueInteger", &XUAI_Condition::ValueInteger);
    type.field("ValueFloat", &XUAI_Condition::ValueFloat);
    type.field("ValueBool", &XUAI_Condition::ValueBool);
    type.field("ValueVector3", &XUAI_Condition::ValueVector3);
}

namespace {

template <class T>
bool compare(XUAI_Operator::Type op, T variable, T value)
{
    using enum XUAI_Operator::Type;
    switch (op) {
    case Equal:
        return variable == value;
    case NotEqual:
        return variable != value;
    case LessThan:
        return variable < value;
    case GreaterThan:
        return variable > value;
    case LessThanOrEqual:
        return variable <= value;
    case GreaterThanOrEqual:
        return variable >= value;
    }
    // An operator outside the enum fails the condition.
    return false;
}

/// Flags and vectors have no order: only equality applies to them.
bool compareUnordered(XUAI_Operator::Type op, bool equal)
{
    // An ordering operator fails even on equal values: LessThanOrEqual between two true flags
    // gives false.
    if (op == XUAI_Operator::Type::Equal)
        return equal;
    return op == XUAI_Operator::Type::NotEqual && !equal;
}

}

bool XUAI_Condition::Satisfied(XUAI& ai)
{
    // A record can be shared by several creatures' copies of an action, so what it holds after a
    // test belongs to the creature tested last; each test fetches again.
    Variable = ai.GetVariable(VariableId);
    if (ValueVariableId >= 0 && ValueMode == XUAI_Operator::Value::Variable) {
        const Variable::XUAI_Variable source = ai.GetVariable(ValueVariableId);
        // The source's type chooses the field that is loaded, while the tested variable's type
        // chooses the field that is compared. Both have to be of one type for the source to count:
        // an Int source loads ValueInteger, which a Float test does not read.
        switch (source.Type) {
        case XUAI_VarType::Of::Float:
            ValueFloat = source.ValueFloat;
            break;
        case XUAI_VarType::Of::Int:
            ValueInteger = source.ValueInteger;
            break;
        case XUAI_VarType::Of::Bool:
            ValueBool = source.ValueBool;
            break;
        case XUAI_VarType::Of::Vector3:
            ValueVector3 = source.ValueVector3;
            break;
        }
    }
    engine::logInfo("{} Condition: {}", ai.object().name(), VariableId);

    switch (Variable.Type) {
    case XUAI_VarType::Of::Float:
        // Floats are compared exactly, without the tolerance that vectors get.
        return compare(Operator, Variable.ValueFloat, ValueFloat);
    case XUAI_VarType::Of::Int:
        return compare(Operator, Variable.ValueInteger, ValueInteger);
    case XUAI_VarType::Of::Bool:
        return compareUnordered(Operator, Variable.ValueBool == ValueBool);
    case XUAI_VarType::Of::Vector3: {
        const engine::Vec3 difference = Variable.ValueVector3 - ValueVector3;
        // The squared distance is compared, so vectors closer than 0.00001 count as equal; a gap
        // of 0.001 squares to 0.000001 and does not.
        return compareUnordered(Operator, glm::dot(difference, difference) < 1e-10f);
    }
    }
    return false;
}

}
