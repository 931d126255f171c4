/*
 * Runs a state's action lists as the state is entered or left, and registers the fields of the
 * scheme assets that hold states, actions and templates.
 */
#include "creatures/framework/scheme.hpp"

#include "creatures/framework/brain.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"

namespace XUAI::Scheme {

void States::XUAI_State::describe(engine::Type<XUAI_State>& type)
{
    type.field("Name", &XUAI_State::Name);
}

// Active changes before the list runs, here and in LeaveState, so an action that reads it finds
// true on entering and false on leaving. The actions run in list order.
void States::XUAI_State::EnterState()
{
    Active = true;
    for (const auto& action : OnEnterActions)
        action();
}

void States::XUAI_State::LeaveState()
{
    Active = false;
    for (const auto& action : OnLeaveActions)
        action();
}

void XUAI_SchemeStateActions::describe(engine::Type<XUAI_SchemeStateActions>& type)
{
    type.field("State", &XUAI_SchemeStateActions::State);
    type.field("Actions", &XUAI_SchemeStateActions::Actions);
}

void XUAI_Scheme::describe(engine::Type<XUAI_Scheme>& type)
{
    type.field("Brain", &XUAI_Scheme::Brain);
    type.field("Sensor", &XUAI_Scheme::Sensor);
    type.field("Movement", &XUAI_Scheme::Movement);
    type.field("States", &XUAI_Scheme::States);
    type.field("Variables", &XUAI_Scheme::Variables);
    type.field("OnEnter", &XUAI_Scheme::OnEnter);
    type.field("OnLeave", &XUAI_Scheme::OnLeave);
}

}
