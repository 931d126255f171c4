#pragma once

#include "creatures/framework/condition.hpp"

namespace XUAI::Scheme::Actions {

/// A side effect that a scheme runs when a state is entered or left, if all its conditions hold. Each creature runs
/// its own copy, whose conditions are the scheme's own records.
class XUAI_Action : public engine::Asset {
public:
    std::vector<Conditions::XUAI_Condition> Conditions;

    static void describe(engine::Type<XUAI_Action>& type);

    virtual void Init(XUAI& ai);
    /// The first condition that fails ends the test.
    virtual bool CheckConditions();
    virtual void Execute() = 0;

    Variable::XUAI_Variable GetVariable(int id) const;
    void UpdateVariable(int id, const Variable::XUAI_Variable& variable) const;

    /// From now on the conditions tested are those of the scheme's own action.
    void shareConditionsOf(XUAI_Action& original) { sharedConditions_ = original; }
    std::vector<Conditions::XUAI_Condition>& conditions()
    {
        return sharedConditions_ ? sharedConditions_->Conditions : Conditions;
    }

protected:
    engine::Ref<XUAI> _baseAI;

private:
    engine::Ref<XUAI_Action> sharedConditions_;
};

/// Brains change states themselves; a scheme that asks for it is a mistake, reported whenever it runs.
class XUAI_ActionChangeState : public XUAI_Action {
public:
    int StateId = 0;

    static void describe(engine::Type<XUAI_ActionChangeState>& type);
    void Execute() override;
};

/// Arithmetic on one creature variable, with a number or a second variable.
class XUAI_ActionMath : public XUAI_Action {
public:
    enum class Operation {
        Sum,
        Subtraction,
        Multiplication,
        Division,
        Square,
        SquareRoot,
        Sine,
        Cosine,
        Tangent,
        Exponential,
        Logarithm
    };
    enum class OperationTarget {
        Value, ///< the second operand is Input
        Variable, ///< the second operand is variable B
    };

    Variable::XUAI_Variable VariableA;
    Variable::XUAI_Variable VariableB;
    int VariableAId = 0;
    int VariableBId = 0;
    float Input = 0;
    Operation Operate = Operation::Sum;
    OperationTarget Target = OperationTarget::Value;

    static void describe(engine::Type<XUAI_ActionMath>& type);
    void Execute() override;

private:
    void binary();
    void unary();
};

/// Sounds of creatures are posted by their brains; a scheme that asks for one is a mistake, reported when it runs.
class XUAI_ActionPlaySqSFX : public XUAI_Action {
public:
    std::string SfxName;
    float StartDelay = 0; ///< seconds

    static void describe(engine::Type<XUAI_ActionPlaySqSFX>& type);
    void Execute() override;
};

/// For actions written in code: they override RunScript.
class XUAI_ActionScript : public XUAI_Action {
public:
    static void describe(engine::Type<XUAI_ActionScript>& type);
    void Execute() override;
    virtual void RunScript() {}
};

/// Writes fixed values into all three number fields of a creature variable, whatever its type.
class XUAI_ActionSetValue : public XUAI_Action {
public:
    Variable::XUAI_Variable Variable;
    int VariableId = 0;
    int ValueInteger = 0;
    float ValueFloat = 0;
    bool ValueBool = false;

    static void describe(engine::Type<XUAI_ActionSetValue>& type);
    void Execute() override;
};

/// Sets an integer parameter, then fires a trigger, of the creature's animator.
class XUAI_ActionTriggerAnimator : public XUAI_Action {
public:
    std::string Trigger;
    std::string ParamId;
    int ParamValue = 0;

    static void describe(engine::Type<XUAI_ActionTriggerAnimator>& type);
    void Execute() override;
};

}
