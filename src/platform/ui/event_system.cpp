/*
 * Turns pointer input into calls on the handler components of the elements under it. A raycast
 * finds the element, the climb through its parents finds the target, and the call goes to that
 * target's running handlers. A press fixes its press and drag targets where it begins, while the
 * hover target follows the pointer. Outside a press, a move changes only the hover and a release
 * does nothing.
 */
#include "platform/ui/event_system.h"

#include "platform/engine.h"
#include "platform/ui/graphic.h"

namespace skarnwall {
namespace {

/// How far a press may wander before it is a drag, as a share of the screen's width.
constexpr float kDragThreshold = 10 / Canvas::kReferenceSize.x;

}  // namespace

template <typename Handler>
GameObject* EventSystem::handlerAt(Vec2 position) const {
    const Graphic* hit = engine().canvases.Raycast(position);
    GameObject* object = hit ? &hit->object() : nullptr;
    while (object && !object->Find<Handler>()) object = object->parent();
    return object;
}

template <typename Handler, typename Call>
void EventSystem::Send(const Handle<GameObject>& target, Call call) {
    // A handler may destroy the target or change its components, so the handle and the count are
    // tested anew on every pass.
    for (size_t i = 0; target && i < target->components().size(); ++i) {
        Component& component = *target->components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.running()) engine().Guarded([&] { call(*handler); });
    }
}

void EventSystem::Press(Vec2 position) {
    if (down) return;
    down = true;
    dragging = false;
    event = {position, position, {}};
    pressed = handlerAt<PressHandler>(position);
    dragged = handlerAt<DragHandler>(position);
    Hover(pressed.get());
    Send<PressHandler>(pressed, [this](PressHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::Move(Vec2 position) {
    Hover(handlerAt<PressHandler>(position));
    if (!down || position == event.position) return;
    // Below the threshold `event.position` stays at the press point, so the first drag carries the
    // whole way. On a screen 1920 wide, a press at x 100 ignores 106, and 112 then gives a delta
    // of 12.
    if (!dragging && (position - event.pressPosition).length() < kDragThreshold * engine().screenSize().x)
        return;

    event.delta = position - event.position;
    event.position = position;
    // The exchange comes first so that `dragging` is set even if nothing takes the drag. Emptying
    // `pressed` keeps `Release` from sending a second `OnPointerUp` or a click.
    if (!std::exchange(dragging, true) && dragged && pressed != dragged.get()) {
        // A list that is being scrolled takes the press away from the button that it began on.
        Send<PressHandler>(std::exchange(pressed, {}),
                           [this](PressHandler& handler) { handler.OnPointerUp(event); });
    }
    Send<DragHandler>(dragged, [this](DragHandler& handler) { handler.OnDrag(event); });
}

void EventSystem::Release(Vec2 position) {
    if (!down) return;
    // Must run while `down` is still set, so that the last stretch is dragged and the hover is
    // current for the click test.
    Move(position);
    down = false;
    event.position = position;
    const bool clicked = pressed && pressed == hovered.get();
    Send<PressHandler>(pressed, [this](PressHandler& handler) { handler.OnPointerUp(event); });
    if (clicked) Send<PressHandler>(pressed, [](PressHandler& handler) { handler.OnClick(); });
    if (dragging) Send<DragHandler>(dragged, [this](DragHandler& handler) { handler.OnEndDrag(event); });
}

void EventSystem::Wheel(Vec2 position, float notches) {
    Send<WheelHandler>(handlerAt<WheelHandler>(position),
                       [notches](WheelHandler& handler) { handler.OnWheel(notches); });
}

void EventSystem::Leave() {
    Hover(nullptr);
}

void EventSystem::Hover(GameObject* target) {
    if (hovered == target) return;
    Send<PressHandler>(std::exchange(hovered, target), [](PressHandler& handler) { handler.OnHover(false); });
    Send<PressHandler>(hovered, [](PressHandler& handler) { handler.OnHover(true); });
}

}  // namespace skarnwall
