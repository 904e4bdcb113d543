// A value from 0 to 1, set by pressing or dragging along the element's width.
#pragma once

#include "platform/signal.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace skarnwall {

class Slider : public Component, public PressHandler, public DragHandler {
public:
    /// `fill` stretches from the left up to the value, and `knob` sits on it.
    Slider(RectTransform& fill, RectTransform& knob) : fillRect(fill), knobRect(knob) { SetValue(0); }

    /// Raised for the player's changes only.
    Signal<> onValueChanged;

    float value() const { return fillRect.anchorMax.x; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    RectTransform& fillRect;
    RectTransform& knobRect;
};

}  // namespace skarnwall
