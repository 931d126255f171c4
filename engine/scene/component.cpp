/*
 * Takes a component through its life: created once, switched live and back as often as its state
 * changes, then disposed of. `refresh` alone decides whether it is live, so whatever changes one
 * of the conditions has to be followed by a call to it. Routines and delayed calls are handed to
 * the scheduler under this component's name.
 */
#include "engine/scene/component.hpp"

#include "engine/content/type.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {

void Component::describe(Type<Component>& type)
{
    type.field("enabled", &Component::enabled_);
    type.readable("object", [](const Component& component) { return Ref<Object>(component.object()); });
}

void Component::setEnabled(bool enabled)
{
    enabled_ = enabled;
    refresh();
}

void Component::remove(float delay)
{
    if (delay > 0) {
        // Owned by the object, so that cancelling this component's calls does not cancel its removal.
        const auto removeNow = [self = Ref<Component>(this)] {
            if (self)
                self->remove();
        };
        scheduler().callLater(*object_, {}, removeNow, delay);
    } else if (!std::exchange(doomed_, true)) {
        scenes().doomed_.emplace_back(this);
    }
}

RoutineHandle Component::start(Routine routine)
{
    if (!object_->activeInHierarchy() || disposed_)
        return {};
    return scheduler().start(*this, std::move(routine));
}

void Component::stopRoutines()
{
    scheduler().stopRoutines(*this);
}

void Component::callLater(std::string_view method, float delay)
{
    scheduler().callLater(*this, method, nullptr, delay);
}

void Component::callLater(std::function<void()> function, float delay)
{
    scheduler().callLater(*this, {}, std::move(function), delay);
}

bool Component::isCallPending(std::string_view method) const
{
    return scheduler().isCallPending(*this, method);
}

void Component::cancelCalls(std::string_view method)
{
    scheduler().cancelCalls(*this, method);
}

void Component::cancelCalls()
{
    scheduler().cancelCalls(*this, std::nullopt);
}

// A component is doomed along with its object or any ancestor of that object, even if its own flag
// is unset.
bool Component::isDoomed() const
{
    for (const Object* object = object_; object; object = object->parent_) {
        if (object->doomed_)
            return true;
    }
    return doomed_;
}

void Component::create()
{
    if (created_ || disposed_ || !object_->activeInHierarchy())
        return;
    // Set before the callback, so a nested call cannot run onCreate twice.
    created_ = true;
    guarded(this, "onCreate", [&] { onCreate(); });
}

void Component::refresh()
{
    const bool live = enabled_ && created_ && !disposed_ && object_->activeInHierarchy();
    // `live_` changes before the callbacks run. If onEnable calls setEnabled(false), the nested
    // refresh sees true turn to false and runs onDisable before onEnable has returned.
    if (std::exchange(live_, live) == live)
        return;
    if (live) {
        scheduler().enlist(*this);
        guarded(this, "onEnable", [&] { onEnable(); });
    } else {
        scheduler().delist(*this);
        guarded(this, "onDisable", [&] { onDisable(); });
    }
}

void Component::dispose()
{
    // Setting `disposed_` first makes `refresh` find the component no longer live, so a live one
    // gets onDisable before onDestroy. One never created gets neither.
    if (std::exchange(disposed_, true))
        return;
    stopRoutines();
    refresh();
    if (created_)
        guarded(this, "onDestroy", [&] { onDestroy(); });
}

}
