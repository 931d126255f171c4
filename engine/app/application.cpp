/*
 * Focus, pause and quit changes are queued as closures, and deliverNotifications later runs them
 * in order, calling the components of active objects.
 */
#include "engine/app/application.hpp"

#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

template <class Call>
void tellEveryone(const char* callback, Call call)
{
    // Collected first, so that callbacks can change the scene without disturbing the search.
    std::vector<Ref<Object>> objects;
    scenes().search(Inactive::Skip, [&](Object& object) {
        objects.emplace_back(object);
        return false;
    });
    for (const Ref<Object>& object : objects)
        object->dispatch(callback, call);
}

}

Application::Application(Environment environment)
    : environment_(std::move(environment))
{
}

void Application::setFocused(bool focused)
{
    // The new value is stored at once, though components hear of it later; setting the same value
    // again queues nothing.
    if (std::exchange(focused_, focused) == focused)
        return;
    notifications_.emplace_back([focused] {
        tellEveryone("onFocusChanged", [&](Component& component) { component.onFocusChanged(focused); });
    });
}

void Application::setPaused(bool paused)
{
    if (std::exchange(paused_, paused) == paused)
        return;
    notifications_.emplace_back(
        [paused] { tellEveryone("onPauseChanged", [&](Component& component) { component.onPauseChanged(paused); }); });
}

void Application::requestQuit()
{
    notifications_.emplace_back([this] {
        // Each request starts anew, so an earlier refusal does not count.
        quitRefused_ = false;
        tellEveryone("onQuitRequested", [](Component& component) { component.onQuitRequested(); });
        if (!quitRefused_)
            exit();
    });
}

void Application::deliverNotifications()
{
    // Taken out before running, so whatever a callback queues waits for the next delivery.
    for (const auto& notify : std::exchange(notifications_, {}))
        notify();
}

}
