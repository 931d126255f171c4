#pragma once

#include "engine/app/log.hpp"
#include "engine/scene/ref.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Calls its listeners in the order they connected. They may connect and disconnect while it is being raised.
template <class... Arguments>
class Event {
public:
    using Callback = std::function<void(Arguments...)>;

    /// The listener stays until it is disconnected or its owner is destroyed.
    void connect(Entity& owner, Callback callback) { add({owner, true, std::move(callback)}); }
    /// For a listener that lives as long as the event does.
    void connect(Callback callback) { add({nullptr, false, std::move(callback)}); }

    void disconnect(const Entity& owner)
    {
        for (const auto& listener : listeners_) {
            if (listener->owner.get() == &owner)
                listener->owner = nullptr;
        }
    }

    void disconnectAll()
    {
        for (const auto& listener : listeners_) {
            listener->owner = nullptr;
            listener->owned = true;
        }
    }

    void operator()(Arguments... arguments)
    {
        ++raising_;
        for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
            const Listener& listener = *listeners_[i];
            if (!listener.gone())
                guarded(listener.owner.get(), "a listener", [&] { listener.callback(arguments...); });
        }
        if (--raising_ == 0)
            forgetGone();
    }

private:
    struct Listener {
        Ref<Entity> owner;
        bool owned;
        Callback callback;

        bool gone() const { return owned && !owner; }
    };

    void add(Listener listener)
    {
        if (raising_ == 0)
            forgetGone();
        listeners_.push_back(std::make_unique<Listener>(std::move(listener)));
    }

    /// Not while it is being raised, when the listeners are walked by index.
    void forgetGone()
    {
        std::erase_if(listeners_, [](const auto& old) { return old->gone(); });
    }

    std::vector<std::unique_ptr<Listener>> listeners_;
    int raising_ = 0;
};

}
