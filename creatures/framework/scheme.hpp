#pragma once

#include "creatures/framework/actions.hpp"

#include <functional>

namespace XUAI::Scheme::Base::Brain {
class XUAI_Brain;
}
namespace XUAI::Scheme::Base::Sensor {
class XUAI_Sensor;
}
namespace XUAI::Scheme::Base::Movement {
class XUAI_Move;
}

namespace XUAI::Scheme::States {

/// One of a creature's states, with what runs as it is entered and left.
struct XUAI_State {
    using EnterActionsDelegate = std::vector<std::function<void()>>;
    using LeaveActionsDelegate = std::vector<std::function<void()>>;

    std::string Name;
    bool Active = false;
    EnterActionsDelegate OnEnterActions;
    LeaveActionsDelegate OnLeaveActions;

    static void describe(engine::Type<XUAI_State>& type);

    void EnterState();
    void LeaveState();
};

}

namespace XUAI::Scheme {

/// The actions of one state, entered or left.
class XUAI_SchemeStateActions : public engine::Asset {
public:
    int State = 0; ///< for the author: the position in the scheme's list decides
    std::vector<engine::Ref<Actions::XUAI_Action>> Actions;

    static void describe(engine::Type<XUAI_SchemeStateActions>& type);

    void Init(int st)
    {
        State = st;
        Actions.clear();
    }
};

/// What a kind of creature is made of: its states, its variables, what runs as states change, and the templates of
/// its brain, sensor and movement. Shared by every creature of the kind, and never changed by them.
class XUAI_Scheme : public engine::Asset {
public:
    engine::Ref<Base::Brain::XUAI_Brain> Brain;
    engine::Ref<Base::Sensor::XUAI_Sensor> Sensor;
    engine::Ref<Base::Movement::XUAI_Move> Movement;
    std::vector<States::XUAI_State> States; ///< only the names are read
    std::vector<Variable::XUAI_Variable> Variables;
    /// Entry i belongs to state i; the lists may be shorter than the states, and an entry may be missing.
    std::vector<engine::Ref<XUAI_SchemeStateActions>> OnEnter;
    std::vector<engine::Ref<XUAI_SchemeStateActions>> OnLeave;

    static void describe(engine::Type<XUAI_Scheme>& type);
};

}
