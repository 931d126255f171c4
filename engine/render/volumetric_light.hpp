#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Makes the beam of the light on its object seen in the air: a cone for a spot light, a halo for a point light.
class VolumetricLight : public Component {
public:
    float density = 0.15f;
    float reach = 0.6f; ///< the share of the light's range that glows

    static void describe(Type<VolumetricLight>& type);

    void submit(DrawQueue& queue) const;

private:
    void onEnable() override;
    void onDisable() override;

    mutable Mesh cone_; ///< of the beam, made when first drawn
    mutable Mesh halo_;
};

}
