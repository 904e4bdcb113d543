/*
 * Scrolls by changing the content's `localPosition`, kept within limits that are computed afresh
 * from the current layout. Dragging, the wheel and `SetNormalizedPosition` all end in
 * `MoveContentTo`, which clamps to those limits.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/canvas.h"

namespace skarnwall {
namespace {

constexpr float kUnitsPerNotch = 110;

}  // namespace

Rect ScrollView::range() const {
    if (auto* canvas = object().FindInParents<Canvas>()) canvas->LayOut();
    const Rect view = object().Get<RectTransform>().rect();
    const Vec2 anchor = content.object().anchorPoint;
    // At `least` the content's upper right edges meet the view's, at `greatest` the lower left
    // ones. A view from -50 to 50 with content from -150 to 150 and the anchor at 0 allows -100 to
    // 100.
    const Vec2 least = view.max - anchor - content.rect().max;
    const Vec2 greatest = view.min - anchor - content.rect().min;
    // Content that is smaller than the view has nowhere to go.
    const bool wide = least.x < greatest.x;
    const bool tall = least.y < greatest.y;
    // Zeros on a way without room also keep the minimum from exceeding the maximum, which
    // `std::clamp` requires.
    return {{wide ? least.x : 0, tall ? least.y : 0}, {wide ? greatest.x : 0, tall ? greatest.y : 0}};
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect room = range();
    const Vec2 scrolled = room.max - content.object().localPosition;
    return {room.size().x > 0 ? scrolled.x / room.size().x : 0,
            room.size().y > 0 ? scrolled.y / room.size().y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    MoveContentTo(range().at(Vec2{1, 1} - position));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Only the direction is transformed, since a delta has no origin; scale still counts.
    MoveContentTo(content.object().localPosition + object().localToWorld().inverse().direction(event.delta));
}

void ScrollView::OnWheel(float notches) {
    // The wheel runs along whichever way there is more to see.
    const Vec2 room = range().size();
    // A positive turn moves the content down, showing what lies above, or to the right, showing
    // what lies to the left.
    const Vec2 direction = room.x > room.y ? Vec2{1, 0} : Vec2{0, -1};
    MoveContentTo(content.object().localPosition + direction * (notches * kUnitsPerNotch));
}

void ScrollView::MoveContentTo(Vec2 localPosition) {
    const Rect room = range();
    content.object().localPosition = {std::clamp(localPosition.x, room.min.x, room.max.x),
                                      std::clamp(localPosition.y, room.min.y, room.max.y)};
}

}  // namespace skarnwall
