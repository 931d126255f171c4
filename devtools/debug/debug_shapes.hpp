#pragma once

#include "engine/engine.hpp"

namespace Tarsel {

/// Draws a debug sphere and a debug cube at its object every frame, so that a scene can show where a point lies.
class DebugShapes : public engine::Component {
public:
    float Radius = 1; ///< as given to DebugDraw.DrawSphere, which draws half of it
    float Size = 0.25f; ///< the cube's half edge
    engine::Vec3 CubeOffset{1, 0, 0}; ///< from the sphere, along the object's axes
    engine::Color SphereColor{1, 0.92f, 0.016f, 1};
    engine::Color CubeColor{0.2f, 0.5f, 1, 1};

    static void describe(engine::Type<DebugShapes>& type);

private:
    void onFrame() override;
};

}
