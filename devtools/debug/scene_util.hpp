#pragma once

#include "engine/engine.hpp"

namespace Tarsel {

/// Searches of the whole scene, inactive objects included, for tools and tests.
class SceneUtil : public engine::Component {
public:
    /// Every T on the root objects and all under them, root by root.
    template <class T>
    static std::vector<engine::Ref<T>> GetAllComponent()
    {
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<engine::Object>& root : rootObjects()) {
            for (engine::Ref<T>& component : root->getAllInChildren<T>(engine::Inactive::Include))
                found.push_back(std::move(component));
        }
        report(found.size(), engine::typeOf<T>());
        return found;
    }

    /// Every object that carries a T, parents before their children, children in order.
    template <class T>
    static std::vector<engine::Ref<engine::Object>> GetAllGameobjectWithComponent()
    {
        std::vector<engine::Ref<engine::Object>> found;
        for (const engine::Ref<engine::Object>& root : rootObjects()) {
            root->search(engine::Inactive::Include, [&](engine::Object& object) {
                if (object.get<T>())
                    found.emplace_back(object);
                return false;
            });
        }
        report(found.size(), engine::typeOf<T>());
        return found;
    }

private:
    /// Logs an error when there are none.
    static std::vector<engine::Ref<engine::Object>> rootObjects();
    static void report(std::size_t count, const engine::TypeInfo& type);
};

}
