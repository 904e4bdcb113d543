/*
 * Draws a range as half a circle, either dashed or as a rim with a glow inside it. A unit half
 * circle is computed once and scaled by the object's reach at every draw.
 */
#include "scenes/templates/range_renderer.h"

#include <array>

#include "scenes/templates/parts.h"

namespace skarnwall {
namespace {

constexpr size_t kSegments = 63;
/// How deep the glow of a dome reaches inwards, in world units. A filled dome would cost a whole screen of
/// blending.
constexpr float kGlowDepth = 5;

const std::array<Vec2, kSegments + 1> kHalfCircle = [] {
    std::array<Vec2, kSegments + 1> points;
    for (size_t i = 0; i <= kSegments; ++i) points[i] = Direction(180.0f * static_cast<float>(i) / kSegments);
    return points;
}();

}  // namespace

RangeRenderer::RangeRenderer(Style look, float localRadius, Color tint) : style(look), radius(localRadius) {
    order = kRangeOrder;
    color = tint;
}

void RangeRenderer::Draw(Painter& painter) {
    const Affine place = object().localToWorld();
    const float reach = radius * place.scale().x;
    // The test covers the whole circle, so it may keep a hidden arc but never drops a visible one.
    if (painter.hides(Rect::Around(place.origin, Vec2{reach, reach} * 2))) return;

    std::array<Painter::Point, kSegments + 1> rim;
    for (size_t i = 0; i <= kSegments; ++i) rim[i] = {place.origin + kHalfCircle[i] * reach, kWhite, 0.08f};
    if (style == Style::Dashes) {
        // Every second segment is drawn. As 63 is odd, this gives 32 dashes and 31 gaps, and both
        // ends finish with a dash.
        for (size_t i = 0; i < kSegments; i += 2) painter.DrawLine(std::span(rim).subspan(i, 2));
        return;
    }
    std::array<Painter::Point, 2 * rim.size()> glow;
    for (size_t i = 0; i <= kSegments; ++i) {
        // Inner and outer points alternate, as the strip needs. With a reach of 20 the glow fades
        // out at 15.
        glow[2 * i] = {rim[i].position - kHalfCircle[i] * kGlowDepth, kTransparent};
        glow[2 * i + 1] = {rim[i].position, kWhite.withAlpha(0.3f)};
    }
    painter.FillStrip(glow);
    painter.DrawLine(rim);
}

}  // namespace skarnwall
