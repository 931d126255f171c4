/*
 * Turns the input's pointers and actions into events for widgets, once per run of the Interface
 * stage. Each pointer has a track that remembers between frames what it is over, what it pressed
 * and what it may drag; hover() sends the enter and exit events, and press(), drag() and letGo()
 * carry a press to its end. A press or a call to select() moves the selection, to which
 * readActions() then passes submits and moves. Pointer events go to objects with a live listener,
 * found by climbing no further than the canvas.
 */
#include "engine/ui/event_router.hpp"

#include "engine/ui/input_line.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/screens.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine::ui {

namespace {

constexpr float DragDistance = 10; ///< units of the canvas
// A stick gives a direction beyond the first, and is ready for the same again once it is back within the second.
constexpr float Pushed = 0.5f;
constexpr float Returned = 0.1f;

/// The object itself or the nearest above it, on its canvas, that has a live listener of the wanted kind.
template <class Wanted>
Ref<Object> nearest(Ref<Object> object, Wanted wanted)
{
    // The object with the Canvas is tried too, and the climb ends after it.
    for (; object; object = object->get<Canvas>() ? nullptr : object->parent()) {
        for (const auto& component : object->components()) {
            if (auto* listener = dynamic_cast<Listener*>(component.get());
                listener && component->isLive() && wanted(*listener))
                return object;
        }
    }
    return nullptr;
}

Ref<Object> nearestListener(const Ref<Object>& object)
{
    return nearest(object, [](Listener&) { return true; });
}

template <class T>
Ref<T> nearestWidget(const Ref<Object>& object)
{
    const Ref<Object> found = nearest(object, [](Listener& listener) { return dynamic_cast<T*>(&listener); });
    return found ? found->template get<T>() : nullptr;
}

}

EventRouter::EventRouter()
{
    service<Screens>();
    input();
    Engine::current().on(Stage::Interface, [this] { run(); });
}

void EventRouter::run()
{
    // Refreshed first, so that the hit tests and visibility checks below work on current screens.
    // The selection is tended before the actions are read, so that a hidden object has lost it by
    // then.
    service<Screens>().refresh();
    followCapture();
    tendSelection();
    readPointers();
    readActions();
}

void EventRouter::followCapture()
{
    // While wanted, the mouse is captured whenever no screen offers a widget. Once no longer
    // wanted, it is freed a single time, through capturing_, and then left alone.
    const bool wanted = system_ && system_->isLive() && system_->captureMouse;
    if (wanted)
        input().setMouseCaptured(!service<Screens>().offersWidget());
    else if (capturing_)
        input().setMouseCaptured(false);
    capturing_ = wanted;
}

void EventRouter::select(Ref<Object> object)
{
    if (object == selected_)
        return;
    const Ref<Object> old = std::exchange(selected_, object);
    // selectionTold_ records whether Select was sent, so an object that never heard it gets no
    // Deselect. The new selection is already stored, since a listener may call select() itself;
    // the test against selected_ below then keeps this call from announcing an outdated object.
    if (std::exchange(selectionTold_, false))
        send(old, Signal::Deselect);
    if (object && object == selected_ && object->activeInHierarchy() && !std::exchange(selectionTold_, true))
        send(object, Signal::Select);
}

void EventRouter::tendSelection()
{
    if (!selected_)
        return;
    // An object selected while inactive hears of it here once it is shown; if it is still hidden,
    // it loses the selection.
    if (!isShown(*selected_))
        select(nullptr);
    else if (!std::exchange(selectionTold_, true))
        send(selected_, Signal::Select);
}

void EventRouter::readPointers()
{
    const std::span<const Pointer> pointers = input().pointers();
    for (Track& track : tracks_) {
        if (track.id && std::ranges::find(pointers, *track.id, &Pointer::id) == pointers.end()) {
            // A pointer that has gone ends like a release at its last position, but without a
            // click. Its track is then free for another pointer.
            letGo(track, {track.position, {}, *track.id});
            hover(track, nullptr, {track.position, {}, *track.id});
            track.id.reset();
        }
    }
    for (const Pointer& pointer : pointers)
        readPointer(pointer);
}

void EventRouter::readPointer(const Pointer& pointer)
{
    // Looks for the pointer's own track, then for one without an id, and adds a track only if
    // there is neither.
    auto place = std::ranges::find(tracks_, pointer.id, &Track::id);
    const bool isNew = place == tracks_.end();
    if (isNew)
        place = std::ranges::find(tracks_, std::optional<int>(), &Track::id);
    Track& track = place == tracks_.end() ? tracks_.emplace_back() : *place;
    track.id = pointer.id;

    // A new or just pressed pointer has no delta, so a finger that lands far from the last touch
    // does not count as movement.
    const PointerEvent event{
        pointer.position, isNew || pointer.pressed ? Vec2() : pointer.position - track.position, pointer.id};
    const bool moved = event.delta != Vec2();
    track.position = pointer.position;
    Screens& screens = service<Screens>();
    // For a pointer at rest the hit test is skipped until the screens' revision changes.
    if (isNew || moved || pointer.pressed || pointer.released || track.revision != screens.revision()) {
        const Ref<Object> hit = screens.objectAt(pointer.position);
        track.revision = screens.revision();
        hover(track, hit, event);
    }

    // A frame with a press never drags, and a held object that is no longer shown is let go
    // instead of dragged.
    if (pointer.pressed)
        press(track, event);
    else if (const Ref<Object> held = track.pressed ? track.pressed : track.dragged; held && !isShown(*held))
        letGo(track, event);
    else if (moved && track.dragged)
        drag(track, event);

    if (pointer.released) {
        // Copied because letGo() clears it. A click needs the pointer to be still over the pressed
        // listener; a drag that took over from the press has cleared it already, so no click
        // follows.
        const Ref<Object> pressed = track.pressed;
        letGo(track, event);
        if (pressed && nearestListener(track.hit) == pressed)
            send(pressed, Signal::PointerClick, event);
    }
    if (pointer.isMouse() && input().scroll() != 0) {
        if (const Ref<ScrollView> view = nearestWidget<ScrollView>(track.hit))
            view->turnWheel(input().scroll());
    }
}

void EventRouter::hover(Track& track, const Ref<Object>& hit, const PointerEvent& event)
{
    track.hit = hit;
    for (std::size_t i = 0; i < track.entered.size();) {
        const Ref<Object> old = track.entered[i];
        if (old && hit && hit->isUnder(*old) && canvasOf(*old) == canvasOf(*hit)) {
            // The index moves on only when an entry stays, as erase() shifts the next one into its
            // place.
            ++i;
        } else {
            track.entered.erase(track.entered.begin() + i);
            send(old, Signal::PointerExit, event);
        }
    }
    // Climbs from the innermost listener outward, so an inner object gets PointerEnter before
    // those around it.
    for (Ref<Object> object = nearestListener(hit); object;) {
        if (std::ranges::find(track.entered, object) == track.entered.end()) {
            track.entered.push_back(object);
            send(object, Signal::PointerEnter, event);
        }
        object = object->get<Canvas>() ? nullptr : nearestListener(object->parent());
    }
}

void EventRouter::press(Track& track, const PointerEvent& event)
{
    // Ends a press that is still held, so that its PointerUp comes before the new PointerDown.
    letGo(track, event);
    track.pressPosition = event.position;
    track.pressed = nearestListener(track.hit);
    // This may be another object than the pressed one, such as an area around it that takes drags.
    track.dragged = nearest(track.hit, [](Listener& listener) { return listener.takesDrag(); });

    // A stray press leaves the selection to the keys, but it does end the editing of a line.
    const Ref<Selectable> selectable = nearestWidget<Selectable>(track.hit);
    if (selectable && selectable->isUsable() && selectable->navigates())
        select(selectable->object());
    else if (selected_ && selected_->get<InputLine>() && !track.dragged)
        select(nullptr);
    send(track.pressed, Signal::PointerDown, event);
}

void EventRouter::drag(Track& track, const PointerEvent& event)
{
    // When the dragged object is not the pressed one, the pointer must first cover a distance: 10
    // units at a scale of 1.5 are 15 pixels. Then the pressed object gets its PointerUp, and the
    // drag goes on without the test. An object that was itself pressed is dragged from the first
    // movement.
    if (!track.dragging && track.dragged != track.pressed) {
        const Ref<Canvas> canvas = canvasOf(*track.dragged);
        if (!canvas || distance(event.position, track.pressPosition) < DragDistance * Layout::scale(*canvas))
            return;
        send(std::exchange(track.pressed, nullptr), Signal::PointerUp, event);
    }
    track.dragging = true;
    send(track.dragged, Signal::Drag, event);
}

void EventRouter::letGo(Track& track, const PointerEvent& event)
{
    track.dragged = nullptr;
    track.dragging = false;
    send(std::exchange(track.pressed, nullptr), Signal::PointerUp, event);
}

void EventRouter::readActions()
{
    const EventSystem& system = system_ && system_->isLive() ? *system_ : defaults_;
    // Read with nothing selected, too: the press on which a screen selects its first entry must not move on from it.
    const Vec2 direction = readDirection(system);
    const Ref<Object> object = selected_;
    if (!object || !isShown(*object))
        return;

    // While a line is being edited it gets the keys, and neither submit nor moves act.
    if (const Ref<InputLine> line = object->get<InputLine>(); line && line->isEditing()) {
        line->readKeys();
    } else if (input().pressed(system.submitAction)) {
        send(object, Signal::Submit);
    } else if (direction != Vec2()) {
        if (const Ref<Selectable> selectable = object->get<Selectable>())
            selectable->onMove(direction);
    }
}

Vec2 EventRouter::readDirection(const EventSystem& system)
{
    const Vec2 axes(input().axis(system.horizontalAction), input().axis(system.verticalAction));
    // Equal strengths go to the vertical axis.
    const int stronger = std::abs(axes.x) > std::abs(axes.y) ? 0 : 1;
    Vec2 direction;
    // With nothing selected any tilt counts, so it is already noted as held when a selection
    // appears. With (1, 0) held and something selected, a stick at 0.3 returns early and stays
    // held; at 0.05 it falls through and the held direction is cleared.
    if (std::abs(axes[stronger]) > (selected_ ? Pushed : 0))
        direction[stronger] = glm::sign(axes[stronger]);
    else if (dot(axes, heldDirection_) > Returned)
        return {};

    // A changed direction acts at once, an unchanged one waits for repeatAt_. With a delay of 0.5
    // and an interval of 0.1, a direction held from 2.0 moves at 2.0, about 2.5 and about 2.6.
    const bool fresh = std::exchange(heldDirection_, direction) != direction;
    if (!fresh && clock().realTime() < repeatAt_)
        return {};
    repeatAt_ = clock().realTime() + (fresh ? system.repeatDelay : system.repeatInterval);
    return direction;
}

}
