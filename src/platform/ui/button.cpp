/*
 * Emits clicks only while usable, and shows its condition by changing the painter state that its
 * whole branch is drawn with.
 */
#include "platform/ui/button.h"

namespace skarnwall {

void Button::OnClick() {
    if (usable()) onClick.Emit();
}

void Button::Apply(Painter& painter, Rect rect) {
    Painter::State& state = painter.state;
    if (!usable()) {
        state.saturation *= 0.3f;
        state.tint = state.tint.shaded(0.58f);
    } else if (pressed) {
        constexpr float kShrink = 0.95f;
        // Shrinks about the centre: a centre at x = 100 maps to 95 + 5 = 100.
        state.space = state.space * Affine::Of(rect.center() * (1 - kShrink), 0, {kShrink, kShrink});
        state.tint = state.tint.shaded(0.85f);
    } else if (hovered) {
        state.tint = state.tint.shaded(1.22f);
    }
}

}  // namespace skarnwall
