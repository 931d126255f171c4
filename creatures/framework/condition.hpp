#pragma once

#include "creatures/framework/variable.hpp"

namespace XUAI {
class XUAI;
}

namespace XUAI::Scheme::Conditions {

/// Only the owner of the comparisons and of where their second value comes from.
class XUAI_Operator : public engine::Asset {
public:
    enum class Type { Equal, LessThan, GreaterThan, LessThanOrEqual, GreaterThanOrEqual, NotEqual };
    enum class Value {
        Value, ///< the condition's own value
        Variable, ///< another variable of the creature
    };
};

/// A test of one creature variable. One record serves every creature of a scheme, and is written at each test.
struct XUAI_Condition {
    std::string Description;
    std::string VariableName;
    int VariableId = 0;
    Variable::XUAI_Variable Variable; ///< the tested variable as it was at the latest test
    XUAI_Operator::Type Operator = XUAI_Operator::Type::Equal;
    XUAI_Operator::Value ValueMode = XUAI_Operator::Value::Value;
    int ValueVariableId = -1;
    int ValueInteger = 0;
    float ValueFloat = 0;
    bool ValueBool = false;
    engine::Vec3 ValueVector3;

    XUAI_Condition() = default;
    XUAI_Condition(const Variable::XUAI_Variable&, XUAI_Operator::Type op, int value);
    XUAI_Condition(const Variable::XUAI_Variable&, XUAI_Operator::Type op, float value);
    XUAI_Condition(const Variable::XUAI_Variable&, XUAI_Operator::Type op, bool value);

    static void describe(engine::Type<XUAI_Condition>& type);

    void SetOperator(XUAI_Operator::Type op) { Operator = op; }
    int GetValue(int) const { return ValueInteger; }
    float GetValue(float) const { return ValueFloat; }
    bool GetValue(bool) const { return ValueBool; }
    engine::Vec3 GetValue(engine::Vec3) const { return ValueVector3; }
    void SetValue(int v) { ValueInteger = v; }
    void SetValue(float v) { ValueFloat = v; }
    void SetValue(bool v) { ValueBool = v; }
    void SetValue(engine::Vec3 v) { ValueVector3 = v; }

    bool Satisfied(XUAI& ai);
};

}
