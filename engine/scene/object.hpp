#pragma once

#include "engine/app/log.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/ref.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Component;

template <class T>
const TypeInfo& typeOf();

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };
/// Which pose stays as it is when an object changes parent.
enum class Keep { WorldPose, LocalPose };
enum class Space { Local, World };

/// A place in the scene with a pose, children and components. Made by createObject and instantiate.
class Object final : public Entity {
public:
    ~Object() override;
    static void describe(Type<Object>& type);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from its root down, joined by slashes.
    std::string path() const;
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Destroys it and its children at the end of the frame in which the delay runs out.
    void destroy(float delay = 0);
    /// Lets this object's root, and so all under it, outlive scene changes.
    void keepAcrossScenes();

    Ref<Object> parent() const;
    Object& root();
    /// An absent parent makes it a root. An object cannot go under itself.
    void setParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
    /// True for the ancestor itself, too.
    bool isUnder(const Object& ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Absent when the index is out of range.
    Ref<Object> child(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// By names joined with slashes, active or not.
    Ref<Object> findChild(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    Ref<Object> findDescendant(std::string_view name) const;

    /// Visits this object and those under it, parents first, until a visit returns true. Visits must not re-parent.
    template <class Visit>
    bool search(Inactive inactive, Visit&& visit)
    {
        if (inactive == Inactive::Skip && !activeInHierarchy_)
            return false;
        if (visit(*this))
            return true;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (children_[i]->search(inactive, visit))
                return true;
        }
        return false;
    }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(world().matrix[3]); }
    Quat rotation() const { return world().rotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    /// The scale along its own axes, which cannot tell of any shear.
    Vec3 scale() const;
    const Mat4& matrix() const { return world().matrix; }
    Vec3 right() const { return rotation() * Right; }
    Vec3 up() const { return rotation() * Up; }
    Vec3 forward() const { return rotation() * Forward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void setPose(Vec3 position, Quat rotation);
    /// Takes the other's world position and rotation.
    void matchPose(const Object& other) { setPose(other.position(), other.rotation()); }

    void translate(Vec3 offset, Space space = Space::Local);
    void rotate(Vec3 eulerDegrees, Space space = Space::Local);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when the point is its own position.
    void lookAt(Vec3 point, Vec3 up = Up);

    Vec3 toWorldPoint(Vec3 local) const;
    Vec3 toLocalPoint(Vec3 world) const;
    Vec3 toWorldDirection(Vec3 local) const { return rotation() * local; }
    Vec3 toLocalDirection(Vec3 world) const { return glm::conjugate(rotation()) * world; }

    /// Adds a component; on an active object it is created and enabled before this returns.
    template <class T>
    Ref<T> add()
    {
        return add<T>([](T&) {});
    }

    /// As add, with the fields set before the component is created.
    template <class T, class SetUp>
    Ref<T> add(SetUp setUp)
    {
        T& component = static_cast<T&>(attach(typeOf<T>()));
        setUp(component);
        wake(component);
        return component;
    }

    /// The first component that is a T or derives from it.
    template <class T>
    Ref<T> get() const;

    template <class T>
    std::vector<Ref<T>> getAll() const
    {
        std::vector<Ref<T>> found;
        collect(found);
        return found;
    }

    /// On this object, even when it is inactive, or under it.
    template <class T>
    Ref<T> getInChildren(Inactive inactive = Inactive::Skip)
    {
        Ref<T> found = get<T>();
        if (!found)
            search(inactive, [&](Object& object) { return bool(found = object.get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> getAllInChildren(Inactive inactive = Inactive::Skip)
    {
        std::vector<Ref<T>> found;
        collect(found);
        search(inactive, [&](Object& object) {
            if (&object != this)
                object.collect(found);
            return false;
        });
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> getInParent(Inactive inactive = Inactive::Skip) const
    {
        for (const Object* object = this; object; object = object->parent_) {
            if (inactive == Inactive::Skip && !object->activeInHierarchy_)
                continue;
            if (Ref<T> found = object->get<T>())
                return found;
        }
        return nullptr;
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// Calls the method on each component that has it. An inactive object gets no messages.
    void send(std::string_view method, const Argument& argument = {});
    /// Whether any of its components has such a method.
    bool understands(std::string_view method, const Argument& argument = {}) const;

    /// Makes a callback on each component, enabled or not, for as long as the object stays active.
    template <class Call>
    void dispatch(const char* callback, Call call);

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Scenes;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
    };

    Object();

    template <class T>
    void collect(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        }
    }

    const WorldPose& world() const
    {
        if (poseStale_)
            updateWorld();
        return world_;
    }

    Vec3 scaleAlong(Quat localAxes) const;
    void updateWorld() const;
    void invalidatePose();
    Component& attach(const TypeInfo& type);
    void wake(Component& component);
    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> release(Object& child);
    void updateActivity(std::vector<Ref<Component>>& changed);
    static void refreshActivity(std::span<Object* const> objects);
    void announceHierarchyChange();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    int scene_ = 0; ///< only a root's counts
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false; ///< still being built, or being torn down
    bool doomed_ = false;
    mutable bool poseStale_ = true;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable WorldPose world_;
    Object* parent_ = nullptr; ///< of a root: the unseen object that holds all roots
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}
