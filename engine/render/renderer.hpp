#pragma once

#include "engine/render/material.hpp"

namespace engine {

class DrawQueue;
class Mesh;

/// Whatever a camera can see. It is hidden while disabled.
class Renderer : public Component {
public:
    Color tint = Color::White; ///< multiplies the materials' colours
    bool castsShadows = true;

    static void describe(Type<Renderer>& type);

    /// The material that is shared with others, so that a change shows on all of them. An empty slot is drawn plain.
    Ref<Material> sharedMaterial(int slot = 0) const;
    /// A slot that does not exist is passed over.
    void setSharedMaterial(Ref<Material> material, int slot = 0);
    int slotCount() const { return 1 + static_cast<int>(moreMaterials_.size()); }
    /// This renderer's own copy of its first material, made when first asked for. Never absent.
    Ref<Material> material();
    /// What a part of its mesh is drawn with: the material in the slot of the same number, or in the last slot for the
    /// parts beyond, or else the mesh file's own. An own copy of a file's material stands for its part alone.
    Ref<Material> materialOf(const Mesh& mesh, int part) const;

    /// Adds what it looks like now to a camera's picture.
    virtual void submit(DrawQueue& queue) = 0;

protected:
    /// What a renderer without a first material shows: a model file's own, if any.
    virtual Ref<Material> fileMaterial() const { return nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    Ref<Material> material_;
    std::vector<Ref<Material>> moreMaterials_;
    Ref<Material> ownCopy_;
    bool ownCopyOfFile_ = false; ///< the own copy was made from a model file's material
};

}
