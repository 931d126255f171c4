#pragma once

#include "engine/content/content.hpp"

#include <set>

namespace engine {

class ObjectBuilder;

/// Loads every file of the running engine's content without bringing anything to life. Each mistake is logged.
class ContentCheck {
public:
    /// Gives the registered components that no content uses.
    std::vector<std::string> run();

private:
    friend class Content;

    void note(Entity& entity, const Node& source);
    void checkManifest();
    void checkScene(const Node& path);
    void checkFile(const std::string& path);
    void inspect(ObjectBuilder& builder);
    void checkNoted();

    std::vector<std::pair<Ref<Entity>, Node>> noted_;
    std::set<std::filesystem::path> sceneFiles_;
    std::set<std::string> usedTypes_;
};

}
