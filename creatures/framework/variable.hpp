#pragma once

#include "engine/engine.hpp"

namespace XUAI::Scheme::Variable {

/// Only the owner of the kinds of value that a creature's variable can hold.
class XUAI_VarType {
public:
    enum class Of { Float, Int, Bool, Vector3 };
};

/// One of a creature's tunable numbers or flags. It holds every kind of value; its type says which one counts, and
/// every variable that is not a Float counts as an integer in arithmetic.
struct XUAI_Variable {
    std::string Name;
    int Id = 0; ///< the author's own number; a creature's copy does not carry it
    XUAI_VarType::Of Type = XUAI_VarType::Of::Float;
    int ValueInteger = 0;
    float ValueFloat = 0;
    bool ValueBool = false;
    engine::Vec3 ValueVector3;

    XUAI_Variable() = default;
    explicit XUAI_Variable(XUAI_VarType::Of type)
        : Type(type)
    {
    }

    static void describe(engine::Type<XUAI_Variable>& type);

    void SetType(XUAI_VarType::Of type) { Type = type; }

    // The argument only chooses the kind of value.
    int GetValue(int) const { return ValueInteger; }
    float GetValue(float) const { return ValueFloat; }
    bool GetValue(bool) const { return ValueBool; }
    engine::Vec3 GetValue(engine::Vec3) const { return ValueVector3; }

    void SetValue(int v) { ValueInteger = v; }
    /// A variable that is not a Float takes the value truncated toward zero.
    void SetValue(float v);
    void SetValue(bool v) { ValueBool = v; }
    void SetValue(engine::Vec3 v) { ValueVector3 = v; }

    /// The value that arithmetic reads: ValueFloat for a Float, ValueInteger for the rest.
    float number() const { return Type == XUAI_VarType::Of::Float ? ValueFloat : static_cast<float>(ValueInteger); }
};

/// Toward zero; a value beyond the integers stops at their ends, and one that is not a number gives 0.
int truncatedToInteger(float value);

}
