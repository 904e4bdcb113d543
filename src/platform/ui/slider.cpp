/*
 * Keeps the slider's value in the anchors of its fill and knob, so that layout moves them with it.
 */
#include "platform/ui/slider.h"

namespace skarnwall {

void Slider::SetValue(float value) {
    fillRect.anchorMax.x = knobRect.anchorMin.x = knobRect.anchorMax.x = Clamp01(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = object().Get<RectTransform>().screenRect();
    const float before = value();
    SetValue((event.position.x - track.min.x) / track.size().x);
    // Compares clamped values, so dragging on past an end raises nothing more.
    if (value() != before) onValueChanged.Emit();
}

}  // namespace skarnwall
