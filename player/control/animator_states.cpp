/*
 * Turns the animator's progress into game states: a tagged state or an entered sub-machine sets
 * the action or cut-scene state, and entering locomotion sets the playing state again. Neither
 * callback does anything until both the player hub and the game states exist.
 */
#include "player/control/animator_states.hpp"

#include "core/system/system_states.hpp"
#include "engine/animation/animator.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::Player {

using System::Tarsel_SystemStates;

void Tarsel_AnimatorStates::onStateEnter(engine::Animator&, const engine::StateInfo& state, int)
{
    const auto& states = Tarsel_SystemStates::Instance;
    if (!Tarsel_PlayerControl::Instance || !states)
        return;
    if (state.tag == ActionTag)
        states->SetActionState();
    else if (state.tag == CutsceneTag)
        states->SetCutsceneState();
}

void Tarsel_AnimatorStates::onMachineEnter(engine::Animator& animator, engine::NameId path)
{
    const auto& states = Tarsel_SystemStates::Instance;
    if (!Tarsel_PlayerControl::Instance || !states)
        return;
    if (path == Locomotion) {
        // Only the states that the player's own clips set are given back; a screen's stay as they are.
        if (states->CurrentState == GameState::Action || states->CurrentState == GameState::Cutscene)
            states->SetPlayingState();
        // A Finish trigger that no transition has used up would stay set and could end the next
        // action too early.
        animator.resetTrigger("Finish");
    } else if (path == Actions) {
        states->SetActionState();
    } else if (path == Cutscenes) {
        states->SetCutsceneState();
    }
}

}
