// A window on a larger child, moved by dragging and by the wheel. Add a `Mask` to hide what sticks out.
#pragma once

#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace skarnwall {

class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(RectTransform& scrolled) : content(scrolled) {}

    RectTransform& content;

    /// 0 shows the content's left or bottom edge, 1 its right or top. Both need the view to be active.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    /// The least and the greatest `localPosition` of the content that leave no gap.
    Rect range() const;
    void MoveContentTo(Vec2 localPosition);
};

}  // namespace skarnwall
