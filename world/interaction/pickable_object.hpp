#pragma once

#include "engine/engine.hpp"
#include "world/object_id.hpp"

namespace Tarsel::Interaction {

/// A collectable object in a scene.
class Tarsel_PickableObject : public engine::Component {
public:
    ObjectId Id = ObjectId::None;
    std::vector<engine::Ref<engine::Object>> ObjectsToActivate; ///< switched on by the pick-up; entries may be missing

    static void describe(engine::Type<Tarsel_PickableObject>& type)
    {
        type.field("Id", &Tarsel_PickableObject::Id);
        type.field("ObjectsToActivate", &Tarsel_PickableObject::ObjectsToActivate);
    }
};

}
