/*
 * Narrows drawing and pointer events to a mask's rectangle, and paints a dark overlay around a
 * soft-edged hole as two rings of triangles.
 */
#include "platform/ui/graphic.h"

#include <array>

namespace skarnwall {

void Mask::Apply(Painter& painter, Rect rect) {
    painter.state.clip = painter.state.clip.clippedTo(painter.state.space(rect));
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint) const {
    return object().localToWorld()(object().Get<RectTransform>().rect()).contains(screenPoint);
}

void HoleOverlay::Draw(Painter& painter, Rect rect) {
    constexpr size_t kSegments = 48;
    constexpr float kSoftEdge = 14;
    const Vec2 middle = rect.at(center);
    const float clear = radius * rect.size().y;

    const auto ring = [&](float inner, Color innerColor, float outer) {
        std::array<Painter::Point, 2 * (kSegments + 1)> strip;
        for (size_t i = 0; i <= kSegments; ++i) {
            // The remainder makes the last pair of points equal the first, so the ring closes
            // without a seam.
            const Vec2 outward = Direction(360.0f * static_cast<float>(i % kSegments) / kSegments);
            strip[2 * i] = {middle + outward * inner, innerColor};
            strip[2 * i + 1] = {middle + outward * outer, color};
        }
        painter.FillStrip(strip);
    };
    ring(clear, color.withAlpha(0), clear + kSoftEdge);
    // No corner is further than the diagonal from a centre inside the rectangle; the extra tenth
    // makes up for the ring's flat segments.
    ring(clear + kSoftEdge, color, clear + 1.1f * rect.size().length());
}

}  // namespace skarnwall
