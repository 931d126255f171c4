#pragma once

#include "engine/animation/name_id.hpp"
#include "engine/content/asset.hpp"

namespace engine {

class Animator;

/// A state that an animator's layer is playing. All zero where there is none.
struct StateInfo {
    NameId path = NameId::None; ///< as "Base.Actions.PickUp"
    NameId tag = NameId::None;
    float normalizedTime = 0; ///< passes of its clip; it counts on after the end

    bool hasTag(std::string_view name) const { return tag == nameId(name); }
    bool is(std::string_view fullPath) const { return path == nameId(fullPath); }
};

/// Listens to the state, machine or layer that lists it, and to all that lies within. Animators that share a graph
/// share its behaviours.
class StateBehaviour : public Asset {
public:
    /// When the transition into the state begins, and for the state that a layer starts in.
    virtual void onStateEnter(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    /// When the state has faded out.
    virtual void onStateExit(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    /// When a transition from outside the machine begins, before onStateEnter. Starting inside it is no entry.
    virtual void onMachineEnter(Animator& /*animator*/, NameId /*path*/) {}
    virtual void onMachineExit(Animator& /*animator*/, NameId /*path*/) {}
};

}
