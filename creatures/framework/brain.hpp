#pragma once

#include "player/common/damage.hpp"

#include "engine/engine.hpp"

namespace engine {
class Collider;
}

namespace XUAI {
class XUAI;
}

namespace XUAI::Scheme::Base::Brain {

/// A creature's logic: a state machine over its scheme's states. Each creature runs its own copy, and starts its
/// timed routines on its host.
class XUAI_Brain : public engine::Asset {
public:
    bool Active = true;
    int InitialStateId = 0;
    int FinalStateId = 0; ///< the dead state: a brain there ignores everything
    int CurrentState = -1;

    static void describe(engine::Type<XUAI_Brain>& type);

    /// Enters the initial state, and so runs its enter actions.
    virtual void Init(XUAI& ai);
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Stop() = 0;
    virtual void OnEnableGO() {}
    virtual void Die() {}
    virtual void StopVoiceOver() {}
    virtual void ReceiveDamage(Tarsel::Common::Tarsel_Damage /*damageObj*/) {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    virtual void OnAnimatorEventReceived(std::string_view /*eventId*/) {}
    virtual void OnTriggerEnter(engine::Collider& /*other*/) {}

    bool inFinalState() const { return CurrentState == FinalStateId; }
    int lastState() const { return _lastState; }
    XUAI* host() const { return _baseAI.get(); }

protected:
    virtual void onStateChanged(int /*oldState*/, int /*newState*/) {}

    /// Leaves the current state and enters `id`, even when that is the current one; -1 enters none.
    void ChangeState(int id);

    /// One step of a weight toward 1 or 0 at `speed` a second, clamped only on the next step.
    static float calculateWeight(float current, bool sum, float speed);
    /// The same toward `final`.
    static float calculateValue(float current, float final, bool sum, float speed);
    /// Within 90 degrees of the creature's forward, height included.
    bool isFacingTarget(const engine::Object& target) const;

    /// How the per-frame step of a kind that lies still in death opens: false while the brain is inactive or the
    /// player is dead; in the final state the brain stops itself, lets its animator run at full speed again and gives
    /// false. True when the step may go on.
    bool stepOpens();

    int _lastState = -1;
    engine::Ref<XUAI> _baseAI;
};

}
