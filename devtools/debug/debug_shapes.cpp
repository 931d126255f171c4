/*
 * Passes its fields and its object's current pose to DebugDraw on each frame. What DebugDraw shows
 * lasts for one frame, so the calls have to be repeated, and the shapes follow the object.
 */
#include "devtools/debug/debug_shapes.hpp"

#include "devtools/debug/debug_draw.hpp"

namespace Tarsel {

void DebugShapes::describe(engine::Type<DebugShapes>& type)
{
    type.field("Radius", &DebugShapes::Radius);
    type.field("Size", &DebugShapes::Size);
    type.field("CubeOffset", &DebugShapes::CubeOffset);
    type.field("SphereColor", &DebugShapes::SphereColor);
    type.field("CubeColor", &DebugShapes::CubeColor);
}

void DebugShapes::onFrame()
{
    const engine::Object& self = object();
    DebugDraw::DrawSphere(self.position(), Radius, SphereColor);
    DebugDraw::DrawCube(self.toWorldPoint(CubeOffset), self.rotation(), Size, CubeColor);
}

}
