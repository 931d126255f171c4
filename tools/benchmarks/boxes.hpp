#pragma once

#include "engine/physics/physics.hpp"
#include "engine/scene/scenes.hpp"

#include <string>

namespace tools {

/// A still box of the given size, named and placed, as the physics benchmarks build their floors, walls and volumes.
inline engine::Ref<engine::Object> box(const std::string& name, engine::Vec3 at, engine::Vec3 size)
{
    const engine::Ref<engine::Object> object = engine::createObject(name);
    object->setPosition(at);
    object->add<engine::BoxCollider>([&](engine::BoxCollider& collider) { collider.setSize(size); });
    return object;
}

}
