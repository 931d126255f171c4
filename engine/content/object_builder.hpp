#pragma once

#include "engine/content/template.hpp"
#include "engine/content/type.hpp"

#include <deque>
#include <optional>
#include <unordered_map>

namespace engine {

/// A scene's file and those that it includes, parsed.
struct SceneFiles {
    std::vector<std::shared_ptr<const Node>> documents;

    // These throw a ContentError.
    static SceneFiles named(std::string_view scene);
    static SceneFiles at(const Node& path);

    std::vector<std::filesystem::path> paths;

private:
    void read(const Node& path);
};

/// Builds objects in three passes: first all objects and components, then their fields, so that references may point
/// forwards, and only then their creation. Mistakes are logged, and the rest is still built.
class ObjectBuilder {
public:
    /// Its roots go into the scene of that number, or the current one.
    explicit ObjectBuilder(std::optional<int> scene = std::nullopt);

    void addScene(const SceneFiles& files);
    void addObjects(const Node& objects);
    Object& addEmpty(std::string name, const Ref<Object>& parent);
    Object& addInstance(Template& original, const Ref<Object>& parent);
    Object& addCopy(Object& original, const Ref<Object>& parent);

    void readFields();
    /// Reads the fields and brings the objects to life.
    std::vector<Ref<Object>> finish();
    /// Gives the objects up without their ever having been created.
    void discard();

private:
    /// What one scene, or one use of a template, has built: where its references are looked up.
    struct Scope {
        Object* root = nullptr; ///< of a template
        std::size_t begin = 0;
        std::size_t end = SIZE_MAX;
    };

    struct Built {
        Object* object;
        const Scope* scope;
    };

    struct Fields {
        Component* component;
        const Node* node;
        const Scope* scope;
    };

    Object& addChild(Object& parent, std::string name, const Scope& scope);
    void addNamed(const Node& objects, Object* parent, const Scope& scope);
    void applyTemplate(Object& object, Template& original, const Node& use);
    void apply(Object& object, const Node& body, const Scope& scope, bool fresh);
    void applyEntry(Object& object, const Node& entry, const Scope& scope);
    void applyComponent(Object& object, const Node& entry, const Scope& scope);
    void copyInto(Object& copy, Object& original, std::unordered_map<Entity*, Entity*>& copies);

    void link(Value reference, const Node& path, Object& self, const Scope& scope) const;
    Object& findInScope(std::string_view name, const Node& source, const Scope& scope) const;

    int scene_;
    std::vector<Object*> roots_;
    std::vector<Built> built_;
    std::deque<Scope> scopes_{1};
    std::vector<Fields> fields_;
    std::vector<const Template*> templatesOpen_;
};

}
