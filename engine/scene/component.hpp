#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/routine.hpp"

#include <functional>

namespace engine {

class Collider;
struct Collision;

/// A behaviour or a part of a scene object. Override the callbacks that matter; the others cost nothing.
class Component : public Entity {
public:
    static void describe(Type<Component>& type);

    Object& object() const { return *object_; }
    bool hasTag(std::string_view tag) const { return object_->hasTag(tag); }

    /// Another component of the same object.
    template <class T>
    Ref<T> get() const
    {
        return object_->get<T>();
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True for a component that builds children of its object when it is created, which content cannot yet show.
    virtual bool buildsChildren() const { return false; }
    /// True from onEnable to onDisable: it is enabled and its object is active in the hierarchy.
    bool isLive() const { return live_; }

    /// Removes this component, not its object, at the end of the frame in which the delay runs out.
    void remove(float delay = 0);

    /// Runs the routine up to its first wait. It ends with this component, or when the object is deactivated; on an
    /// inactive object it does not begin.
    RoutineHandle start(Routine routine);
    void stopRoutines();

    /// Calls a described method after the delay, and never before this call returns. The call survives deactivation.
    void callLater(std::string_view method, float delay);
    void callLater(std::function<void()> function, float delay);
    bool isCallPending(std::string_view method) const;
    void cancelCalls(std::string_view method);
    void cancelCalls();

    /// Posts a sound event on this component's object.
    void postSound(std::string_view event) const;

    /// Once, when the object is first active in the hierarchy, enabled or not. All fields are set by then.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first of the steps below; not for a component that is about to be destroyed.
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    /// The immediate-mode pass, twice a frame: once to lay out and once to paint.
    virtual void onOverlay() {}
    virtual void onDisable() {}
    /// Only after onCreate.
    virtual void onDestroy() {}

    // A disabled component on an active object still gets all of the following.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onAnimatorIk(int /*layer*/) {}
    virtual void onFocusChanged(bool /*focused*/) {}
    virtual void onPauseChanged(bool /*paused*/) {}
    /// The application is asked to quit; Application::refuseQuit keeps it running.
    virtual void onQuitRequested() {}
    /// The object's world pose went stale. Sent once until the pose is next read: take a note, change nothing.
    virtual void onPoseChanged() {}
    /// The object or one of its ancestors got another parent, place among its siblings or layer.
    virtual void onHierarchyChanged() {}

private:
    friend class Object;
    friend class Scenes;
    friend class Scheduler;

    bool isDoomed() const;
    void create();
    void refresh();
    void dispose();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool disposed_ = false;
    bool hasRunRoutines_ = false; ///< so that stopping the routines of one that never ran any costs nothing
};

template <class T>
Ref<T> Object::get() const
{
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <class Call>
void Object::dispatch(const char* callback, Call call)
{
    for (std::size_t i = 0, count = components_.size(); i < count && activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        if (component.created_)
            guarded(&component, callback, [&] { call(component); });
    }
}

}
