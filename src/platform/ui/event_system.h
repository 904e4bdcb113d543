// Carries the one pointer, mouse or finger, to the interface elements under it.
#pragma once

#include "platform/scene/game_object.h"

namespace skarnwall {

/// Screen pixels from the bottom left of the view.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
};

// A component takes part by deriving from these. An event goes to the element that was hit, or else to its
// nearest ancestor with such a component, and there to every running one.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown` of an element that is still active, wherever the pointer has gone.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Pressed and released on the element, and not taken away by a drag of another.
    virtual void OnClick() {}
    virtual void OnHover(bool /*inside*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// At every move of a press that has left the place where it began.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// The engine makes one and keeps it across loads. Call it between frames.
class EventSystem : public Component {
public:
    /// Ignored while a press is under way.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Wheel(Vec2 position, float notches);
    /// The mouse has left the window, or the finger the glass.
    void Leave();

private:
    template <typename Handler>
    GameObject* handlerAt(Vec2 position) const;
    template <typename Handler, typename Call>
    void Send(const Handle<GameObject>& target, Call call);
    void Hover(GameObject* target);

    PointerEvent event;
    bool down = false;
    bool dragging = false;
    Handle<GameObject> hovered;
    Handle<GameObject> pressed;
    Handle<GameObject> dragged;
};

}  // namespace skarnwall
