#pragma once

#include "engine/input/input.hpp"
#include "engine/ui/events.hpp"

namespace engine::ui {

/// Turns pointers and actions into the interface's events, and holds the selection.
class EventRouter : public Service {
public:
    EventRouter();

    const Ref<Object>& selected() const { return selected_; }
    void select(Ref<Object> object);
    void follow(EventSystem& system) { system_ = system; }

private:
    /// What one pointer is doing.
    struct Track {
        std::optional<int> id; ///< empty while the track is free
        Vec2 position;
        Vec2 pressPosition;
        unsigned revision = 0; ///< of the screens, when `hit` was found
        Ref<Object> hit;
        std::vector<Ref<Object>> entered;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool dragging = false;
    };

    void run();
    void followCapture();
    void tendSelection();
    void readPointers();
    void readPointer(const Pointer& pointer);
    void hover(Track& track, const Ref<Object>& hit, const PointerEvent& event);
    void press(Track& track, const PointerEvent& event);
    void drag(Track& track, const PointerEvent& event);
    void letGo(Track& track, const PointerEvent& event);
    void readActions();
    /// Zero but in the frames where a direction is pressed or repeats.
    Vec2 readDirection(const EventSystem& system);

    Ref<Object> selected_;
    bool selectionTold_ = false; ///< one that is selected while inactive hears of it in the next frame
    Ref<EventSystem> system_;
    EventSystem defaults_;
    std::vector<Track> tracks_;
    bool capturing_ = false; ///< the event system has the mouse captured or free as the screens want
    Vec2 heldDirection_;
    double repeatAt_ = 0;
};

}
