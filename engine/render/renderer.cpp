/*
 * Keeps a renderer's material slots and lists it in the scenery while it is enabled. Slot 0 is a
 * member of its own and the later slots sit in a vector, so slot n is found at index n - 1.
 */
#include "engine/render/renderer.hpp"

#include "engine/content/content.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/scenery.hpp"

namespace engine {

void Renderer::describe(Type<Renderer>& type)
{
    type.field("Tint", &Renderer::tint);
    type.field("CastsShadows", &Renderer::castsShadows);
    type.field("Material", &Renderer::material_);
    type.field("MoreMaterials", &Renderer::moreMaterials_);
}

Ref<Material> Renderer::sharedMaterial(int slot) const
{
    if (slot == 0)
        return material_;
    return slot > 0 && slot < slotCount() ? moreMaterials_[slot - 1] : nullptr;
}

void Renderer::setSharedMaterial(Ref<Material> material, int slot)
{
    if (slot == 0)
        material_ = std::move(material);
    else if (slot > 0 && slot < slotCount())
        moreMaterials_[slot - 1] = std::move(material);
}

Ref<Material> Renderer::material()
{
    // A first material set since the last call differs from the copy, so a new copy is made from
    // it.
    if (!ownCopy_ || material_ != ownCopy_) {
        const Ref<Material> original = material_ ? material_ : fileMaterial();
        ownCopyOfFile_ = !material_ && original;
        ownCopy_ = original ? content().clone(original) : content().create<Material>();
        material_ = ownCopy_;
    }
    return ownCopy_;
}

Ref<Material> Renderer::materialOf(const Mesh& mesh, int part) const
{
    // With two slots, part 3 uses slot 1. With one slot holding a copy of the file's material,
    // part 0 gets the copy and part 2 falls through to the mesh's own.
    const int slot = std::min(part, slotCount() - 1);
    const Ref<Material> material = sharedMaterial(slot);
    if (material && (slot == part || !(ownCopyOfFile_ && material == ownCopy_)))
        return material;
    return mesh.fileMaterial(part);
}

void Renderer::onEnable()
{
    scenery().renderers.add(*this);
}

void Renderer::onDisable()
{
    scenery().renderers.remove(*this);
}

}
