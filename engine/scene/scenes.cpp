/*
 * Loads and unloads scenes through a queue of requests, and frees the objects and components
 * queued for destruction. advanceRequests works from the front, so a request that has to wait
 * holds up those behind it. Activation clears the old roots for a Single load, then has
 * ObjectBuilder make the new ones. Teardown tells components of their end before it frees
 * anything. The free functions at the end search the tree or make single objects through the same
 * builder.
 */
#include "engine/scene/scenes.hpp"

#include "engine/app/engine.hpp"
#include "engine/content/object_builder.hpp"

namespace engine {

// Shared between the queue and the SceneLoad handles, which cast their state_ back to this type;
// no other kind of state may be put in a SceneLoad.
struct Scenes::Request : Task::State {
    std::string name;
    std::optional<LoadMode> mode; ///< none for an unload
    bool atOnce = false;
    bool activationAllowed = true;
    std::optional<SceneFiles> files;
};

float SceneLoad::progress() const
{
    if (isDone())
        return 1;
    // Files without done means that only activation remains, so progress steps from 0 to 0.9 to 1.
    return static_cast<const Scenes::Request&>(*state_).files ? 0.9f : 0;
}

void SceneLoad::allowActivation(bool allowed)
{
    if (state_)
        static_cast<Scenes::Request&>(*state_).activationAllowed = allowed;
}

Scenes::Scenes()
    : top_(new Object)
{
    // The top has no parent to take activity from. Left inactive, it would keep every root
    // inactive through updateActivity.
    top_->activeInHierarchy_ = true;
}

Scenes::~Scenes() = default;

void Scenes::load(std::string_view name, LoadMode mode)
{
    // Skips the pause between reading and activation. Within a frame the request still waits for
    // the next advance of the queue.
    request(name, mode)->atOnce = true;
    if (!Engine::current().inFrame())
        advanceRequests();
}

SceneLoad Scenes::loadAsync(std::string_view name, LoadMode mode)
{
    return SceneLoad(request(name, mode));
}

SceneLoad Scenes::unload(std::string_view name)
{
    return SceneLoad(request(name, std::nullopt));
}

bool Scenes::isLoaded(std::string_view name) const
{
    return (!name.empty() && current_.name == name)
        || std::ranges::find(additive_, name, &Scene::name) != additive_.end();
}

std::vector<Ref<Object>> Scenes::addObjects(const Node& objects)
{
    ObjectBuilder builder;
    builder.addObjects(objects);
    return builder.finish();
}

std::shared_ptr<Scenes::Request> Scenes::request(std::string_view name, std::optional<LoadMode> mode)
{
    const auto made = requests_.emplace_back(std::make_shared<Request>());
    made->name = name;
    made->mode = mode;
    return made;
}

void Scenes::advanceRequests()
{
    // A callback that loads a scene can lead back here; its request then stays queued instead of
    // running inside another.
    if (std::exchange(advancing_, true))
        return;
    // The count is taken at the start, so requests made along the way wait for the next call: with
    // two queued, a third added by the first is left over.
    for (std::size_t asked = requests_.size(); asked > 0 && advance(*requests_.front()); --asked) {
        requests_.front()->done = true;
        requests_.front()->files.reset();
        requests_.pop_front();
        destroyDoomed();
    }
    advancing_ = false;
}

bool Scenes::advance(Request& request)
{
    if (!request.mode) {
        // Only additive scenes are looked up, so unloading the current or an unknown scene changes
        // nothing and counts as done.
        if (const auto scene = std::ranges::find(additive_, request.name, &Scene::name); scene != additive_.end()) {
            // Copied because the erase invalidates the iterator.
            const int id = scene->id;
            additive_.erase(scene);
            destroyRoots([id](int owner) { return owner == id; });
        }
        return true;
    }

    if (!request.files) {
        // If the files cannot be read, the request ends as done with no scene activated.
        if (!reportingMistakes([&] { request.files = SceneFiles::named(request.name); }))
            return true;
        // An asynchronous load stops here for one round even when activation is allowed.
        if (!request.atOnce)
            return false;
    }
    if (request.activationAllowed)
        activate(request);
    return request.activationAllowed;
}

void Scenes::activate(Request& request)
{
    // A new id for each activation keeps two loads of the same name apart.
    const Scene scene{++lastId_, request.name};
    if (request.mode == LoadMode::Single) {
        // Runs before the new scene is built, so the test cannot catch the new roots.
        destroyRoots([](int owner) { return owner != PersistentScene; });
        additive_.clear();
        current_ = scene;
    } else {
        additive_.push_back(scene);
    }
    history_.push_back(scene.name);

    ObjectBuilder builder(scene.id);
    builder.addScene(*request.files);
    builder.finish();
}

void Scenes::destroyRoots(const std::function<bool(int scene)>& chosen)
{
    // Again and again, since an object may make or set free another as it goes.
    for (;;) {
        // destroy without a delay only queues, so the list does not change during this walk.
        for (const auto& root : top_->children_) {
            if (chosen(root->scene_))
                root->destroy();
        }
        if (doomed_.empty())
            return;
        destroyDoomed();
    }
}

void Scenes::destroyDoomed()
{
    while (!doomed_.empty()) {
        std::vector<Object*> objects;
        std::vector<Ref<Component>> components;
        // The queue is emptied first; whatever callbacks doom from here on forms the next batch of
        // the outer loop.
        for (const Ref<Entity>& entity : std::exchange(doomed_, {})) {
            if (const Ref<Object> object = entity.as<Object>())
                objects.push_back(object.get());
            else if (entity)
                components.push_back(entity.as<Component>());
        }

        for (const Ref<Component>& component : components)
            component->dispose();
        tearDown(objects);
        // A component whose object was just torn down now reads as absent; the others are still in
        // their object's list and are freed here.
        for (const Ref<Component>& component : components) {
            if (component)
                std::erase_if(component->object().components_, [&](const auto& own) { return component == own.get(); });
        }
    }
}

void Scenes::tearDown(std::span<Object* const> objects)
{
    // Everything is told before anything is freed, so references hold in onDisable and onDestroy.
    for (bool told = true; told;) {
        // Callbacks may add components under these objects, so passes repeat until one finds none
        // left to dispose.
        std::vector<Component*> components;
        for (Object* object : objects) {
            object->search(Inactive::Include, [&](Object& under) {
                // Makes updateActivity treat the object as inactive, and setParent refuse to move
                // it out of the branch.
                under.dormant_ = true;
                for (const auto& component : under.components_) {
                    if (!component->disposed_)
                        components.push_back(component.get());
                }
                return false;
            });
        }
        // Comes before dispose, so components learn that they are inactive before they learn of
        // their end.
        Object::refreshActivity(objects);
        for (Component* component : components)
            component->dispose();
        told = !components.empty();
    }

    std::vector<Ref<Object>> parents;
    for (Object* object : objects) {
        // Skips repeats only among neighbours in the list; a parent listed twice merely finds
        // nothing to erase the second time.
        if (parents.empty() || parents.back() != object->parent_)
            parents.emplace_back(object->parent_);
    }
    for (const Ref<Object>& parent : parents) {
        // The parent may have gone with an earlier branch, hence the Ref. A child that is doomed
        // but not dormant belongs to a later batch and has not been told yet.
        if (parent)
            std::erase_if(parent->children_, [](const auto& child) { return child->doomed_ && child->dormant_; });
    }
}

void Scenes::shutDown()
{
    // Never reset here, so no queued load can begin during or after the shutdown.
    advancing_ = true;
    destroyRoots([](int) { return true; });
}

Ref<Object> findObject(std::string_view path, Inactive inactive)
{
    const std::size_t slash = path.find('/');
    Ref<Object> found;
    scenes().search(inactive, [&](Object& object) {
        // A match on the first name whose remaining path fails does not end the search: for
        // "Car/Wheel", a Car without a Wheel is passed over for a later one.
        if (object.name() == path.substr(0, slash))
            found = slash == path.npos ? object : object.findChild(path.substr(slash + 1));
        // findChild ignores activity, so the object it returns needs its own test.
        if (found && inactive == Inactive::Skip && !found->activeInHierarchy())
            found = nullptr;
        return bool(found);
    });
    return found;
}

std::vector<Ref<Object>> findObjectsWithTag(std::string_view tag)
{
    std::vector<Ref<Object>> found;
    scenes().search(Inactive::Skip, [&](Object& object) {
        if (object.hasTag(tag))
            found.emplace_back(object);
        return false;
    });
    return found;
}

Ref<Object> createObject(std::string name, const Ref<Object>& parent)
{
    ObjectBuilder builder;
    builder.addEmpty(std::move(name), parent);
    return builder.finish().front();
}

Ref<Object> instantiate(const Ref<Template>& original, const Ref<Object>& parent)
{
    if (!original)
        return nullptr;
    ObjectBuilder builder;
    builder.addInstance(*original, parent);
    return builder.finish().front();
}

Ref<Object> instantiate(const Ref<Template>& original, Vec3 position, Quat rotation, const Ref<Object>& parent)
{
    if (!original)
        return nullptr;
    ObjectBuilder builder;
    // Position and rotation are in world space even under a parent, and are set before finish.
    builder.addInstance(*original, parent).setPose(position, rotation);
    return builder.finish().front();
}

Ref<Object> duplicate(const Ref<Object>& original, const Ref<Object>& parent)
{
    if (!original)
        return nullptr;
    ObjectBuilder builder;
    builder.addCopy(*original, parent);
    return builder.finish().front();
}

}
