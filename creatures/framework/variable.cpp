/*
 * Registers a creature variable's fields by name and stores a float into one, either as it is or,
 * for a kind other than Float, as an integer cut toward zero.
 */
#include "creatures/framework/variable.hpp"

#include <cmath>
#include <limits>

namespace XUAI::Scheme::Variable {

void XUAI_Variable::describe(engine::Type<XUAI_Variable>& type)
{
    type.field("Name", &XUAI_Variable::Name);
    type.field("Id", &XUAI_Variable::Id);
    type.field("Type", &XUAI_Variable::Type);
    type.field("ValueInteger", &XUAI_Variable::ValueInteger);
    type.field("ValueFloat", &XUAI_Variable::ValueFloat);
    type.field("ValueBool", &XUAI_Variable::ValueBool);
    type.field("ValueVector3", &XUAI_Variable::ValueVector3);
}

void XUAI_Variable::SetValue(float v)
{
    if (Type == XUAI_VarType::Of::Float)
        ValueFloat = v;
    else
        ValueInteger = truncatedToInteger(v);
}

int truncatedToInteger(float value)
{
    using Limits = std::numeric_limits<int>;
    // NaN would fail both comparisons below and reach the cast, where its conversion to int is
    // undefined.
    if (std::isnan(value))
        return 0;
    // The largest float below 2^31, so that the conversion stays defined.
    constexpr float Highest = 2147483520.0f;
    // Infinities stop at these bounds too; 3e9 gives 2147483647, while -2.7 reaches the cast and
    // gives -2.
    if (value >= Highest)
        return Limits::max();
    if (value <= -Highest)
        return Limits::min();
    return static_cast<int>(value);
}

}
