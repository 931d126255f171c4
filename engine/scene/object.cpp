/*
 * Keeps the object tree: a parent owns its children and an object its components, while a raw
 * pointer leads back up. Roots hang under one hidden top object, so a parent_ that has no parent_
 * itself marks a root. Re-parenting moves ownership through release and adopt, then brings poses
 * and activity up to date, and tells the components last. Destruction is only queued here; Scenes
 * carries it out.
 */
#include "engine/scene/object.hpp"

#include "engine/content/type.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {

Object::Object()
{
    type_ = &typeOf<Object>();
}

Object::~Object() = default;

void Object::describe(Type<Object>& type)
{
    type.readable("name", &Object::name_);
    type.readable("tag", &Object::tag_);
    type.readable("active", &Object::activeInHierarchy_);
    type.readable("activeSelf", &Object::activeSelf_);
    type.readable("parent", &Object::parent);
    type.readable("childCount", &Object::childCount);
    type.readable("position", &Object::position);
    type.readable("euler", &Object::euler);
    type.readable("forward", &Object::forward);
    type.readable("localPosition", &Object::localPosition_);
    type.readable("localEuler", &Object::localEuler);
    type.readable("localScale", &Object::localScale_);
}

std::string Object::path() const
{
    return parent() ? parent_->path() + '/' + name_ : name_;
}

void Object::setLayer(int layer)
{
    // A number outside 0 to 31 leaves the old layer in place, because the exchange runs only after
    // both range checks pass.
    if (layer >= 0 && layer < LayerCount && std::exchange(layer_, layer) != layer)
        announceHierarchyChange();
}

void Object::setActive(bool active)
{
    if (std::exchange(activeSelf_, active) != active)
        refreshActivity(std::array{this});
}

void Object::destroy(float delay)
{
    // When the delay runs out, destroy is called again without one and so reaches the queue.
    // doomed_ lets an object into that queue only once, however often it is destroyed.
    if (delay > 0)
        scheduler().callLater(
            *this, {}, [this] { destroy(); }, delay);
    else if (!std::exchange(doomed_, true))
        scenes().doomed_.emplace_back(this);
}

void Object::keepAcrossScenes()
{
    // Only a root's scene_ is read when scenes are cleared, so the mark has to go on the root.
    root().scene_ = Scenes::PersistentScene;
}

Ref<Object> Object::parent() const
{
    // Hides the top object from callers: for a root, parent_ is set but this returns an absent
    // Ref.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

Object& Object::root()
{
    return parent() ? parent_->root() : *this;
}

void Object::setParent(const Ref<Object>& parent, Keep keep)
{
    Object& next = parent ? *parent : *scenes().top_;
    // Moving under itself or a descendant would cut the branch off in a cycle of owners. Dormant
    // objects stay put, since building or teardown is still working on them.
    if (&next == parent_ || next.isUnder(*this) || dormant_)
        return;

    // These are derived from the parent chain, so they must be read before the parent changes.
    const Vec3 worldPosition = position(), worldScale = scale();
    const Quat worldRotation = rotation();
    // Taken from the old root while still attached; should this object become a root, it then
    // belongs to the scene it came from.
    scene_ = root().scene_;
    // release looks the child up through the old parent_, which stays set until adopt replaces it.
    next.adopt(parent_->release(*this));
    invalidatePose();
    if (keep == Keep::WorldPose) {
        const Vec3 inherited = next.scale();
        // A world scale of 6 under an inherited 3 becomes a local 2. An inherited 0 cannot be
        // divided by, so that axis keeps its local scale.
        for (int axis = 0; axis < 3; ++axis)
            localScale_[axis] = inherited[axis] == 0 ? localScale_[axis] : worldScale[axis] / inherited[axis];
        setPose(worldPosition, worldRotation);
    }
    refreshActivity(std::array{this});
    announceHierarchyChange();
}

bool Object::isUnder(const Object& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

Ref<Object> Object::child(int index) const
{
    return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::children() const
{
    std::vector<Ref<Object>> copy;
    for (const auto& child : children_)
        copy.emplace_back(child.get());
    return copy;
}

int Object::siblingIndex() const
{
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index)
{
    std::unique_ptr<Object> self = parent_->release(*this);
    // The object is already out of the list here, so the upper bound means last place: with three
    // siblings, index 9 is clamped to 2.
    parent_->children_.insert(
        parent_->children_.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
    announceHierarchyChange();
}

Ref<Object> Object::findChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // The first child with the matching name decides. If the rest of the path is missing under
        // it, a later sibling of the same name is not tried.
        if (child->name_ == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->findChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Object> Object::findDescendant(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
        if (Ref<Object> found = child->findDescendant(name))
            return found;
    }
    return nullptr;
}

void Object::send(std::string_view method, const Argument& argument)
{
    // Not dispatch: a receiver that deactivates the object does not take the message from the others.
    for (std::size_t i = 0, count = activeInHierarchy_ ? components_.size() : 0; i < count; ++i)
        components_[i]->call(method, argument);
}

bool Object::understands(std::string_view method, const Argument& argument) const
{
    return std::ranges::any_of(
        components_, [&](const auto& component) { return component->typeInfo().understands(method, argument); });
}

Component& Object::attach(const TypeInfo& type)
{
    std::unique_ptr<Entity> made = type.create();
    if (!made)
        throw std::logic_error(type.name() + " cannot be made");
    Component& component = *components_.emplace_back(static_cast<Component*>(made.release()));
    // Set before the caller's set-up and before create, so both can reach the object.
    component.object_ = this;
    return component;
}

void Object::wake(Component& component)
{
    component.create();
    component.refresh();
}

Object& Object::adopt(std::unique_ptr<Object> child)
{
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::release(Object& child)
{
    const auto place = children_.begin() + child.siblingIndex();
    std::unique_ptr<Object> released = std::move(*place);
    children_.erase(place);
    return released;
}

void Object::updateActivity(std::vector<Ref<Component>>& changed)
{
    // Needs a parent_, so it must not be called on the top object. A dormant object counts as
    // inactive whatever its own switch says.
    const bool active = activeSelf_ && !dormant_ && parent_->activeInHierarchy_;
    // Those below depend on this object only through this flag, so when it is unchanged the walk
    // can stop here.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;
    for (const auto& component : components_) {
        if (!active)
            component->stopRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : children_)
        child->updateActivity(changed);
}

void Object::refreshActivity(std::span<Object* const> objects)
{
    std::vector<Ref<Component>> changed;
    for (Object* object : objects)
        object->updateActivity(changed);
    // The flags of the whole subtree are settled before the first callback, and create has been
    // called on all changed components before any is refreshed.
    for (const Ref<Component>& component : changed)
        component->create();
    for (const Ref<Component>& component : changed)
        component->refresh();
}

void Object::announceHierarchyChange()
{
    dispatch("onHierarchyChanged", [](Component& component) { component.onHierarchyChanged(); });
    // Walks by index and rereads the size, because a callback may change the list of children.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->announceHierarchyChange();
}

}
