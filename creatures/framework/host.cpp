/*
 * Turns a shared scheme into one living creature and drives it through the engine's calls. The
 * first frame copies states, variables and actions, clones sensor, movement and brain in that
 * order, and joins the creature to the shared list; destruction undoes this. In between, the frame
 * step runs brain and sensor, the physics step runs the movement, and child trigger volumes pass
 * their contacts to the sensor. The parts reach each other through this object and share values
 * through its runtime variables. A part can be null, so it is tested before use.
 */
#include "creatures/framework/host.hpp"

#include "core/common.hpp"
#include "creatures/framework/brain.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/patrol.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "player/control/player_control.hpp"
#include "scenes/shots/scene_shot.hpp"

namespace XUAI {

using Scheme::Variable::XUAI_VarType;

XUAI::XUAI() = default;
XUAI::~XUAI() = default;

void XUAI::describe(engine::Type<XUAI>& type)
{
    type.field("AIScheme", &XUAI::AIScheme);
    type.field("m_AISpawnEvent", &XUAI::m_AISpawnEvent);
    type.field("Active", &XUAI::Active);
    type.field("PatrolManager", &XUAI::PatrolManager);
    type.field("RespawnPoint", &XUAI::RespawnPoint);
    type.field("Shot", &XUAI::Shot);
    type.readable("Brain", &XUAI::Brain);
    type.readable("Sensor", &XUAI::Sensor);
    type.readable("Movement", &XUAI::Movement);
    type.readable("Variables", &XUAI::runtimeVariables);
    type.readable("State", [](XUAI& ai) {
        const XUAI_State* state = ai.GetCurrentState();
        return state ? state->Name : std::string();
    });
    type.method("StopVoiceOver", &XUAI::StopVoiceOver);
    type.method("brainAnimatorEvent", &XUAI::brainAnimatorEvent);
}

void XUAI::onCreate()
{
    _aiGameObject = object();
    _aiAnimator = object().get<engine::Animator>();
    _aiRigidBody = object().get<engine::RigidBody>();
}

void XUAI::onEnable()
{
    if (Brain)
        Brain->OnEnableGO();
}

// The order matters: copyActions indexes States, and the brain comes last because its Start can
// read variables and use the other parts. Without a scheme started_ stays false and the creature
// never joins the list.
void XUAI::onFirstFrame()
{
    if (!AIScheme)
        return;
    const XUAI_Scheme& scheme = *AIScheme;
    _totalStates = static_cast<int>(scheme.States.size());
    States.clear();
    for (const XUAI_State& original : scheme.States)
        States.push_back(XUAI_State{.Name = original.Name});
    copyVariables();
    OnEnter.clear();
    OnLeave.clear();
    // Actions are initialised while Sensor, Movement and Brain are still null, so an action's Init
    // must not count on them.
    copyActions(scheme.OnEnter, OnEnter, _totalEnterActions, true);
    copyActions(scheme.OnLeave, OnLeave, _totalLeaveActions, false);

    engine::Content& content = engine::content();
    if ((Sensor = content.clone(scheme.Sensor))) {
        Sensor->Init(*this);
        Sensor->Start();
    }
    if ((Movement = content.clone(scheme.Movement))) {
        Movement->Init(*this);
        Movement->Start();
    }
    if ((Brain = content.clone(scheme.Brain))) {
        Brain->Init(*this);
        Brain->Start();
    }
    started_ = true;
    if (m_AISpawnEvent)
        m_AISpawnEvent->OnSpawn(*this);
    else
        engine::logWarning("{} has no creature list to join", object().name());
}

// Gives the creature values of its own, so that a write does not reach the shared scheme. The
// scheme's order is kept because a variable's id is its position here.
void XUAI::copyVariables()
{
    _totalVariables = static_cast<int>(AIScheme->Variables.size());
    runtimeVariables.clear();
    for (const XUAI_Variable& original : AIScheme->Variables) {
        XUAI_Variable& own = runtimeVariables.emplace_back(original.Type);
        own.ValueInteger = original.ValueInteger;
        own.ValueFloat = original.ValueFloat;
        own.ValueBool = original.ValueBool;
        own.Name = original.Name;
    }
}

// Makes one record per state, even where the scheme has none, so that a record's position equals
// its state's index: 3 states and 1 scheme record give 3 records. The total counts empty actions
// too, so it can exceed the number copied.
void XUAI::copyActions(const std::vector<engine::Ref<XUAI_SchemeStateActions>>& scheme,
    std::vector<engine::Ref<XUAI_SchemeStateActions>>& own, int& total, bool entering)
{
    engine::Content& content = engine::content();
    for (int i = 0; i < _totalStates; ++i) {
        const engine::Ref<XUAI_SchemeStateActions> record = content.create<XUAI_SchemeStateActions>();
        own.push_back(record);
        const auto* original = Tarsel::entryAt(scheme, i);
        if (!original || !*original)
            continue;
        total += static_cast<int>((*original)->Actions.size());
        record->State = i;
        for (const auto& action : (*original)->Actions) {
            const engine::Ref<Scheme::Actions::XUAI_Action> copy = content.clone(action);
            if (!copy) {
                engine::logWarning("{} has an empty action in the actions of state {}", object().name(), i);
                continue;
            }
            record->Actions.push_back(copy);
            copy->shareConditionsOf(*action);
            copy->Init(*this);
            // onDestroy destroys the copies while the States lists still hold these functions,
            // hence the test at each call.
            auto execute = [copy] {
                if (copy)
                    copy->Execute();
            };
            if (entering)
                States[i].OnEnterActions.push_back(execute);
            else
                States[i].OnLeaveActions.push_back(execute);
        }
    }
}

// The brain runs first, so it decides on what the sensor's update left in the previous frame.
void XUAI::onFrame()
{
    if (!Player)
        Player = Tarsel::Player::Tarsel_PlayerControl::Instance;
    if (!Player || !AIScheme || !Active)
        return;
    const Tarsel::GameState game = Tarsel::gameState();
    if (game == Tarsel::GameState::PauseMenu || game == Tarsel::GameState::Glyphs) {
        if (_aiAnimator)
            _aiAnimator->Speed = 0;
        return;
    }
    // Undoes the 0 set under pause. It lifts any speed below 1, so a slower playback set elsewhere
    // lasts only until the next such frame; speeds above 1 stay.
    if (_aiAnimator && _aiAnimator->Speed < 1)
        _aiAnimator->Speed = 1;
    if (Brain && Brain->Active)
        Brain->Update();
    if (Sensor && Sensor->Active)
        Sensor->Update();
}

// Active is not tested here, so a creature with Active false still has its movement updated; the
// movement's own flag is left to its Update.
void XUAI::onPhysicsStep()
{
    const Tarsel::GameState game = Tarsel::gameState();
    if (game == Tarsel::GameState::PauseMenu || game == Tarsel::GameState::Glyphs
        || game == Tarsel::GameState::Cutscene) {
        holdStill();
        return;
    }
    if (Movement)
        Movement->Update();
}

void XUAI::holdStill()
{
    // A movement that sets the body's velocity would otherwise glide on while it is not stepped. Root motion is not
    // part of the velocity, and a fall goes on.
    if (!_aiRigidBody || _aiRigidBody->isKinematic())
        return;
    // Vertical speed is kept only for a body under gravity: (3, -2, 1) becomes (0, -2, 0) with
    // gravity and (0, 0, 0) without.
    const engine::Vec3 velocity = _aiRigidBody->velocity();
    _aiRigidBody->setVelocity({0, _aiRigidBody->usesGravity() ? velocity.y : 0, 0});
}

void XUAI::onAnimatorIk(int layer)
{
    if (Brain && Brain->Active)
        Brain->OnAnimatorIK(layer);
}

// Stops all three parts before destroying any, so that a Stop can still reach the other two. What
// is destroyed are the creature's own clones and records, not the scheme's.
void XUAI::onDestroy()
{
    if (Brain)
        Brain->Stop();
    if (Sensor)
        Sensor->Stop();
    if (Movement)
        Movement->Stop();
    const auto destroy = [](const auto& part) {
        if (part)
            part->destroy();
    };
    destroy(Movement);
    destroy(Sensor);
    destroy(Brain);
    for (auto* records : {&OnEnter, &OnLeave}) {
        for (const auto& record : *records) {
            if (!record)
                continue;
            for (const auto& action : record->Actions)
                destroy(action);
            record->destroy();
        }
    }
    // A creature destroyed before its first frame, or without a scheme, never joined the list and
    // has nothing to leave.
    if (!started_)
        return;
    if (m_AISpawnEvent)
        m_AISpawnEvent->OnDespawn(*this);
}

// The accessors by id all pass through here. A missing id is logged at its first use alone, and
// not at all while there are no variables. The pointer goes into runtimeVariables, so it must not
// be kept across a change to that list.
XUAI_Variable* XUAI::variable(int id)
{
    if (XUAI_Variable* found = Tarsel::entryAt(runtimeVariables, id))
        return found;
    if (!runtimeVariables.empty() && !Tarsel::contains(reportedIndices_, id)) {
        reportedIndices_.push_back(id);
        engine::logWarning("{} has no variable {}", object().name(), id);
    }
    return nullptr;
}

XUAI_Variable XUAI::GetVariable(int id)
{
    const XUAI_Variable* found = variable(id);
    return found ? *found : XUAI_Variable();
}

void XUAI::SetVariableValue(int id, const XUAI_Variable& v)
{
    if (XUAI_Variable* own = variable(id)) {
        own->ValueInteger = v.ValueInteger;
        own->ValueFloat = v.ValueFloat;
        own->ValueBool = v.ValueBool;
    }
}

// The argument's type picks the overload: 1 goes to int and 0.5f to float, while a plain 0.5 is a
// double and ambiguous.
void XUAI::UpdateVariable(int id, bool v)
{
    if (XUAI_Variable* own = variable(id))
        own->SetValue(v);
}

void XUAI::UpdateVariable(int id, int v)
{
    if (XUAI_Variable* own = variable(id))
        own->SetValue(v);
}

void XUAI::UpdateVariable(int id, float v)
{
    if (XUAI_Variable* own = variable(id))
        own->SetValue(v);
}

void XUAI::UpdateVariable(int id, engine::Vec3 v)
{
    if (XUAI_Variable* own = variable(id))
        own->SetValue(v);
}

int XUAI::GetIntegerVariable(int id)
{
    const XUAI_Variable* found = variable(id);
    return found ? found->ValueInteger : 0;
}

float XUAI::GetFloatVariable(int id)
{
    const XUAI_Variable* found = variable(id);
    return found ? found->ValueFloat : 0;
}

bool XUAI::GetBoolVariable(int id)
{
    const XUAI_Variable* found = variable(id);
    return found && found->ValueBool;
}

engine::Vec3 XUAI::GetVector3Variable(int id)
{
    const XUAI_Variable* found = variable(id);
    return found ? found->ValueVector3 : engine::Vec3(0);
}

// The sign test keeps the time before the first state out of the log, since state() warns at each
// call with a bad index.
XUAI_State* XUAI::GetCurrentState()
{
    return Brain && Brain->CurrentState >= 0 ? state(Brain->CurrentState) : nullptr;
}

XUAI_State* XUAI::state(int index)
{
    XUAI_State* found = Tarsel::entryAt(States, index);
    if (!found)
        engine::logWarning("{} has no state {}", object().name(), index);
    return found;
}

std::vector<engine::Ref<engine::Object>> XUAI::FindChildTransforms(const std::vector<std::string>& names)
{
    std::vector<engine::Ref<engine::Object>> found(names.size());
    // Returning false keeps the walk going, so of two objects named alike the later overwrites the
    // earlier. A name that nothing bears leaves null at its own position.
    object().search(engine::Inactive::Include, [&](engine::Object& each) {
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (each.name() == names[j])
                found[j] = each;
        }
        return false;
    });
    return found;
}

std::vector<engine::Ref<engine::Renderer>> XUAI::FindChildRenderer()
{
    return object().getAllInChildren<engine::Renderer>(engine::Inactive::Skip);
}

void XUAI::StopVoiceOver()
{
    if (Brain)
        Brain->StopVoiceOver();
}

void XUAI::brainAnimatorEvent(std::string_view eventId)
{
    if (Brain)
        Brain->OnAnimatorEventReceived(eventId);
}

void XUAI::CustomOnTriggerEnter(engine::Collider& other)
{
    if (Sensor)
        Sensor->OnTriggerEnter(other);
}

void XUAI::CustomOnTriggerStay(engine::Collider& other)
{
    if (Sensor && Sensor->Active)
        Sensor->OnTriggerStay(other);
}

void XUAI::CustomOnTriggerExit(engine::Collider& other)
{
    if (Sensor && Sensor->Active)
        Sensor->OnTriggerExit(other);
}

void XUAI_Trigger::describe(engine::Type<XUAI_Trigger>& type)
{
    type.field("AIComponent", &XUAI_Trigger::AIComponent);
}

// Looks at the direct parent alone, so a trigger nested deeper needs AIComponent set. Until it is
// set, contacts are dropped.
void XUAI_Trigger::onFirstFrame()
{
    if (!AIComponent) {
        if (const auto parent = object().parent())
            AIComponent = parent->get<XUAI>();
    }
}

void XUAI_Trigger::onTriggerEnter(engine::Collider& other)
{
    if (AIComponent)
        AIComponent->CustomOnTriggerEnter(other);
}

void XUAI_Trigger::onTriggerExit(engine::Collider& other)
{
    if (AIComponent)
        AIComponent->CustomOnTriggerExit(other);
}

}

void AISpawnEvent::describe(engine::Type<AISpawnEvent>& type)
{
    type.readable("Count", &AISpawnEvent::count);
}

// The list is made at the first join and stays afterwards, even when empty. Duplicates are not
// checked, so a creature must join once.
void AISpawnEvent::OnSpawn(XUAI::XUAI& ai)
{
    if (!m_SpawnedAIs)
        m_SpawnedAIs.emplace();
    m_SpawnedAIs->push_back(ai);
}

void AISpawnEvent::OnDespawn(XUAI::XUAI& ai)
{
    if (!m_SpawnedAIs) {
        engine::logWarning("{} left the creature list before any creature joined it", ai.object().name());
        return;
    }
    // Entries after the erased one move up, so a loop over the list must not go on with its old
    // iterators. A creature that is not found is passed over silently.
    const engine::Ref<XUAI::XUAI> leaving(ai);
    const auto found = std::find(m_SpawnedAIs->begin(), m_SpawnedAIs->end(), leaving);
    if (found != m_SpawnedAIs->end())
        m_SpawnedAIs->erase(found);
}
