#pragma once

#include "engine/content/template.hpp"
#include "engine/scene/component.hpp"

#include <deque>
#include <optional>

namespace engine {

enum class LoadMode { Single, Additive };

/// A scene on its way in or out; a routine can co_await it.
class SceneLoad : public Task {
public:
    using Task::Task;

    /// 0 at first, 0.9 once the scene is read and only waits to be put in place, then 1.
    float progress() const;
    /// While false, the load stays at 0.9.
    void allowActivation(bool allowed);
};

/// All scene objects, and the loading and unloading of scenes. Scenes change at the end of a frame, or at once when
/// no frame is running. An unknown or unreadable scene is logged and leaves things as they are.
class Scenes {
public:
    Scenes();
    ~Scenes();

    /// Changes scene at the end of this frame.
    void load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Takes a few frames. Loads finish in the order they were asked for.
    SceneLoad loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    SceneLoad unload(std::string_view name);
    bool isLoaded(std::string_view name) const;
    /// The scene that was last loaded alone; new roots belong to it.
    const std::string& currentName() const { return current_.name; }
    /// Every scene loaded so far, in order.
    const std::vector<std::string>& history() const { return history_; }

    /// Adds the objects of a mapping, as written under a scene's "objects", to the current scene.
    std::vector<Ref<Object>> addObjects(const Node& objects);

    /// Visits every object, parents first, until a visit returns true.
    template <class Visit>
    bool search(Inactive inactive, Visit&& visit)
    {
        return top_->search(inactive, [&](Object& object) { return &object != top_.get() && visit(object); });
    }

private:
    friend class Component;
    friend class Engine;
    friend class Object;
    friend class ObjectBuilder;
    friend class SceneLoad;

    static constexpr int PersistentScene = -1;

    struct Scene {
        int id = 0;
        std::string name;
    };

    struct Request;

    std::shared_ptr<Request> request(std::string_view name, std::optional<LoadMode> mode);
    void advanceRequests();
    bool advance(Request& request);
    void activate(Request& request);
    void destroyRoots(const std::function<bool(int scene)>& chosen);
    void destroyDoomed();
    void tearDown(std::span<Object* const> objects);
    void shutDown();

    std::unique_ptr<Object> top_;
    Scene current_;
    std::vector<Scene> additive_;
    int lastId_ = 0;
    std::vector<std::string> history_;
    std::deque<std::shared_ptr<Request>> requests_;
    bool advancing_ = false;
    std::vector<Ref<Entity>> doomed_;
};

Scenes& scenes();

Ref<Object> createObject(std::string name, const Ref<Object>& parent = nullptr);

// Each gives an absent reference for an absent original. The components are created and enabled before it returns.
// Without a pose, the original's local pose is kept.
Ref<Object> instantiate(const Ref<Template>& original, const Ref<Object>& parent = nullptr);
Ref<Object> instantiate(
    const Ref<Template>& original, Vec3 position, Quat rotation, const Ref<Object>& parent = nullptr);
/// Copies the described fields of a live object; references among the copied objects point at the copies.
Ref<Object> duplicate(const Ref<Object>& original, const Ref<Object>& parent = nullptr);

/// The first object of that name, which may be followed by "/child/grandchild".
Ref<Object> findObject(std::string_view path, Inactive inactive = Inactive::Skip);
std::vector<Ref<Object>> findObjectsWithTag(std::string_view tag);

template <class T>
Ref<T> findComponent(Inactive inactive = Inactive::Skip)
{
    Ref<T> found;
    scenes().search(inactive, [&](Object& object) { return bool(found = object.get<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> findComponents(Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> found;
    scenes().search(inactive, [&](Object& object) {
        for (Ref<T>& component : object.getAll<T>())
            found.push_back(std::move(component));
        return false;
    });
    return found;
}

}
