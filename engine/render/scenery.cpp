/*
 * Collects lines and meshes for the next picture and keeps a list of global keywords. Draw calls
 * fill a pending list, which the drawing stage turns into the shown one.
 */
#include "engine/render/scenery.hpp"

namespace engine {

Scenery::Scenery()
{
    Engine::current().on(Stage::Drawing, [this] {
        // Swapping comes before clearing, so the new requests are kept and only the previous
        // picture's are dropped.
        std::swap(shown_, pending_);
        pending_.lines.clear();
        pending_.meshes.clear();
    });
}

void Scenery::drawLine(Vec3 from, Vec3 to, Color color)
{
    pending_.lines.push_back({from, to, color});
}

void Scenery::drawMesh(Ref<Mesh> mesh, const Mat4& matrix, Ref<Material> material, Color tint, int layer)
{
    if (mesh)
        pending_.meshes.push_back({std::move(mesh), matrix, std::move(material), tint, layer});
}

void Scenery::setGlobalKeyword(std::string_view keyword, bool on)
{
    // A keyword is stored once however often it is turned on, so turning it off once removes it.
    const auto found = std::ranges::find(keywords_, keyword);
    if (on && found == keywords_.end())
        keywords_.emplace_back(keyword);
    else if (!on && found != keywords_.end())
        keywords_.erase(found);
}

bool Scenery::hasGlobalKeyword(std::string_view keyword) const
{
    return std::ranges::find(keywords_, keyword) != keywords_.end();
}

Scenery& scenery()
{
    return service<Scenery>();
}

}
