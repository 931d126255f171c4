#pragma once

#include "engine/engine.hpp"

namespace engine {
class RigidBody;
}

namespace XUAI {
class XUAI;
}

namespace Tarsel::Interaction {

/// Below the world: whoever falls in, the player or the Tellurian, is put back at a reset point.
class Tarsel_Limbo : public engine::Component {
public:
    engine::Ref<engine::Object> PlayerResetPos;
    engine::Ref<engine::Object> EnemyResetPos;
    engine::Ref<engine::RigidBody> TellRigidbody;
    engine::Ref<XUAI::XUAI> TellXUAI;

    static void describe(engine::Type<Tarsel_Limbo>& type);

private:
    void onTriggerEnter(engine::Collider& other) override;

    void releasePlayer();
    void resetTellurian();

    engine::Ref<engine::Object> tellurian;
};

}
