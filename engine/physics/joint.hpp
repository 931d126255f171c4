#pragma once

#include "engine/physics/rigid_body.hpp"

namespace engine {

/// Hangs its object's body from another by a ball joint with limits, as they stand when it is first simulated: a limb
/// of a rag-doll, a link of a chain. The two bodies do not collide.
class Joint : public Component {
public:
    Ref<RigidBody> ConnectedBody; ///< absent: a fixed point in the world
    Vec3 Anchor; ///< local
    Vec3 Axis = Up; ///< local; it twists about this and swings away from it
    float SwingLimit = 45; ///< degrees
    float TwistLimit = 20; ///< degrees, each way

    static void describe(Type<Joint>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

}
