/*
 * Holds the side effects that a scheme can run on a creature: arithmetic and fixed values for its
 * variables, animator parameters, and two kinds that refuse by throwing. An action reaches its
 * creature through the host that Init stores, so Init has to come before Execute. Most kinds test
 * their conditions first and quietly do nothing when one fails. Variables are worked on as local
 * copies, and the creature sees a result only once UpdateVariable hands it back.
 */
#include "creatures/framework/actions.hpp"

#include "creatures/framework/host.hpp"
#include "engine/animation/animator.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace XUAI::Scheme::Actions {

using Variable::XUAI_Variable;
using Variable::XUAI_VarType;

void XUAI_Action::describe(engine::Type<XUAI_Action>& type)
{
    type.field("Conditions", &XUAI_Action::Conditions);
}

void XUAI_Action::Init(XUAI& ai)
{
    _baseAI = ai;
}

bool XUAI_Action::CheckConditions()
{
    // An empty list passes. The records are taken by reference because a test writes into them,
    // and they may belong to the scheme's own action.
    for (Conditions::XUAI_Condition& condition : conditions()) {
        if (!condition.Satisfied(*_baseAI))
            return false;
    }
    return true;
}

XUAI_Variable XUAI_Action::GetVariable(int id) const
{
    return _baseAI->GetVariable(id);
}

void XUAI_Action::UpdateVariable(int id, const XUAI_Variable& variable) const
{
    _baseAI->SetVariableValue(id, variable);
}

void XUAI_ActionChangeState::describe(engine::Type<XUAI_ActionChangeState>& type)
{
    type.base<XUAI_Action>();
    type.field("StateId", &XUAI_ActionChangeState::StateId);
}

void XUAI_ActionChangeState::Execute()
{
    // Thrown without looking at the conditions, so the mistake shows even where they would have
    // failed.
    throw std::logic_error("a scheme action cannot change the state: the brain does, and this state change stops here");
}

void XUAI_ActionMath::describe(engine::Type<XUAI_ActionMath>& type)
{
    type.base<XUAI_Action>();
    type.field("VariableAId", &XUAI_ActionMath::VariableAId);
    type.field("VariableBId", &XUAI_ActionMath::VariableBId);
    type.field("Input", &XUAI_ActionMath::Input);
    type.field("Operate", &XUAI_ActionMath::Operate);
    type.field("Target", &XUAI_ActionMath::Target);
}

namespace {

// Operands are widened to 64 bits, where a sum or product of two ints cannot overflow, and only
// the result is clamped: 2147483647 + 1 gives 2147483647.
int saturated(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}

void XUAI_ActionMath::Execute()
{
    if (!CheckConditions())
        return;
    // Both copies are read anew at each run, so values left from the last run do not matter.
    VariableA = GetVariable(VariableAId);
    VariableB = GetVariable(VariableBId);
    // This relies on the order of the enum: the four operations with two operands come first, up
    // to Division. A new one has to be placed to match.
    if (Operate <= Operation::Division)
        binary();
    else
        unary();
    // B is only read, and may be A itself.
    UpdateVariable(VariableAId, VariableA);
}

void XUAI_ActionMath::binary()
{
    XUAI_Variable& a = VariableA;
    const bool byVariable = Target == OperationTarget::Variable;
    // A's type alone chooses the arithmetic, and B is read from the field of that same kind
    // without conversion. Every type but Float works on the integer field.
    if (a.Type == XUAI_VarType::Of::Float) {
        const float second = byVariable ? VariableB.ValueFloat : Input;
        const float other = byVariable ? Input : 0;
        switch (Operate) {
        case Operation::Sum:
            a.ValueFloat += second;
            break;
        case Operation::Subtraction:
            a.ValueFloat -= second;
            break;
        case Operation::Multiplication:
            // By a variable the product is B times Input, and A's earlier value does not enter: B
            // 3 and Input 2 store 6. By the input, A 5 and Input 2 store 10.
            a.ValueFloat = (byVariable ? second * other : a.ValueFloat * second);
            break;
        default:
            // This is Division. A divisor of zero or below gives 0, so a negative one never flips
            // the sign.
            if (second <= 0) {
                // By the input both numbers are cleared; by a variable only the float is.
                a.ValueFloat = 0;
                if (!byVariable)
                    a.ValueInteger = 0;
            } else {
                a.ValueFloat /= second;
            }
        }
        return;
    }
    const std::int64_t input = Variable::truncatedToInteger(Input);
    const std::int64_t value = a.ValueInteger;
    const std::int64_t b = VariableB.ValueInteger;
    switch (Operate) {
    case Operation::Sum:
        a.ValueInteger = saturated(value + (byVariable ? b : input));
        break;
    case Operation::Subtraction:
        a.ValueInteger = saturated(value - (byVariable ? b : input));
        break;
    case Operation::Multiplication:
        a.ValueInteger = saturated(byVariable ? b * input : value * input);
        break;
    default:
        // The quotient drops its fraction: 7 by 2 stores 3. An Input of 0.5 is above zero yet has
        // no whole part, so the integer is tested as well to avoid dividing by zero.
        if (byVariable)
            a.ValueInteger = b <= 0 ? 0 : saturated(value / b);
        else
            a.ValueInteger = Input <= 0 || input == 0 ? 0 : saturated(value / input);
    }
}

void XUAI_ActionMath::unary()
{
    // The functions work in float and take angles in radians. Nothing guards their domain: the
    // square root or logarithm of a negative number is not a number.
    const float a = VariableA.number();
    float result = a;
    switch (Operate) {
    case Operation::Square:
        result = a * a;
        break;
    case Operation::SquareRoot:
        result = std::sqrt(a);
        break;
    case Operation::Sine:
        result = std::sin(a);
        break;
    case Operation::Cosine:
        result = std::cos(a);
        break;
    case Operation::Tangent:
        result = std::tan(a);
        break;
    case Operation::Exponential:
        result = std::exp(a);
        break;
    case Operation::Logarithm:
        result = std::log(a);
        break;
    // A value outside the enum leaves the copy unchanged, and Execute writes it back as it was.
    default:
        return;
    }
    VariableA.SetValue(result);
}

void XUAI_ActionPlaySqSFX::describe(engine::Type<XUAI_ActionPlaySqSFX>& type)
{
    type.base<XUAI_Action>();
    type.field("SfxName", &XUAI_ActionPlaySqSFX::SfxName);
    type.field("StartDelay", &XUAI_ActionPlaySqSFX::StartDelay);
}

void XUAI_ActionPlaySqSFX::Execute()
{
    // Unlike a state change, this is reported only when the conditions hold.
    if (!CheckConditions())
        return;
    throw std::logic_error(
        "a scheme action cannot play a sound: the brain posts the creature's sounds, and this state change stops here");
}

void XUAI_ActionScript::describe(engine::Type<XUAI_ActionScript>& type)
{
    type.base<XUAI_Action>();
}

void XUAI_ActionScript::Execute()
{
    if (CheckConditions())
        RunScript();
}

void XUAI_ActionSetValue::describe(engine::Type<XUAI_ActionSetValue>& type)
{
    type.base<XUAI_Action>();
    type.field("VariableId", &XUAI_ActionSetValue::VariableId);
    type.field("ValueInteger", &XUAI_ActionSetValue::ValueInteger);
    type.field("ValueFloat", &XUAI_ActionSetValue::ValueFloat);
    type.field("ValueBool", &XUAI_ActionSetValue::ValueBool);
}

void XUAI_ActionSetValue::Execute()
{
    if (!CheckConditions())
        return;
    // The type and the vector of the local copy are not set here; only these three fields are
    // filled from the scheme.
    Variable.ValueInteger = ValueInteger;
    Variable.ValueFloat = ValueFloat;
    Variable.ValueBool = ValueBool;
    UpdateVariable(VariableId, Variable);
}

void XUAI_ActionTriggerAnimator::describe(engine::Type<XUAI_ActionTriggerAnimator>& type)
{
    type.base<XUAI_Action>();
    type.field("Trigger", &XUAI_ActionTriggerAnimator::Trigger);
    type.field("ParamId", &XUAI_ActionTriggerAnimator::ParamId);
    type.field("ParamValue", &XUAI_ActionTriggerAnimator::ParamValue);
}

void XUAI_ActionTriggerAnimator::Execute()
{
    if (!CheckConditions())
        return;
    const engine::Ref<engine::Animator> animator = _baseAI->AIAnimator();
    if (!animator)
        return;
    // The parameter is set before the trigger, so a transition fired by the trigger already sees
    // the new value. Either name may be left empty to skip its half.
    if (!ParamId.empty())
        animator->setInt(ParamId, ParamValue);
    if (!Trigger.empty())
        animator->setTrigger(Trigger);
}

}
