#pragma once

#include "engine/content/type.hpp"

namespace engine {

/// How the layers meet in the simulation; the manifest names it as the resource "Physics". All layers collide with
/// all, and set off each other's triggers, except where a rule keeps them apart.
class PhysicsSettings : public Asset {
public:
    struct Separation {
        LayerMask Layers;
        LayerMask From;

        static void describe(Type<Separation>& type);
    };

    std::vector<Separation> Apart; ///< layers that neither collide nor trigger

    static void describe(Type<PhysicsSettings>& type);
};

}
