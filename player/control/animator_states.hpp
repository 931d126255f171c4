#pragma once

#include "engine/animation/state_behaviour.hpp"

namespace Tarsel::Player {

/// Listens to the player's animator: an action or a cut-scene sets its game state, and the return to locomotion
/// gives control back. That return is the only way control comes back after an action.
class Tarsel_AnimatorStates : public engine::StateBehaviour {
public:
    static constexpr engine::NameId Actions = engine::nameId("Base.Actions");
    static constexpr engine::NameId Cutscenes = engine::nameId("Base.Cutscenes");
    static constexpr engine::NameId Locomotion = engine::nameId("Base.Locomotion");
    static constexpr engine::NameId ActionTag = engine::nameId("Action");
    static constexpr engine::NameId CutsceneTag = engine::nameId("Cutscene");

    static void describe(engine::Type<Tarsel_AnimatorStates>&) {}

    void onStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void onMachineEnter(engine::Animator& animator, engine::NameId path) override;
};

}
