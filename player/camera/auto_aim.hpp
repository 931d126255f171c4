#pragma once

#include "engine/engine.hpp"

class AISpawnEvent;

namespace Tarsel {

/// While the amulet is used, pulls the camera's aim point onto the creature most in front of the camera, when
/// nothing stands between.
class Tarsel_AutoAim : public engine::Component {
public:
    engine::Ref<AISpawnEvent> m_AISpawnEvent; ///< the live creatures
    float m_MaxAngleToAutoAim = 0.9f; ///< despite the name, the least dot product of the view and the way to one
    engine::Ref<engine::Object> m_TargetAim;

    static void describe(engine::Type<Tarsel_AutoAim>& type);

    void SetTargetAim(engine::Ref<engine::Object> aTargetAim) { m_TargetAim = std::move(aTargetAim); }
    /// The camera calls it each frame, once it has placed and shaken itself.
    void PostLateUpdate();
};

}
