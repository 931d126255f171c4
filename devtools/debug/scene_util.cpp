/*
 * Collects the scene's parentless objects, from which the header's two searches start, and logs
 * what those found.
 */
#include "devtools/debug/scene_util.hpp"

namespace Tarsel {

std::vector<engine::Ref<engine::Object>> SceneUtil::rootObjects()
{
    std::vector<engine::Ref<engine::Object>> roots;
    engine::scenes().search(engine::Inactive::Include, [&](engine::Object& object) {
        if (!object.parent())
            roots.emplace_back(object);
        // False lets the search go on, so that it passes every object.
        return false;
    });
    if (roots.empty())
        engine::logError("The active scene has no root object");
    return roots;
}

void SceneUtil::report(std::size_t count, const engine::TypeInfo& type)
{
    engine::logInfo("Found {} of {}", count, type.name());
}

}
