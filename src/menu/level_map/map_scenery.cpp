/*
 * Lays stones along a smooth curve through the level buttons. `Show` computes the road once, and
 * `Draw` only paints the stored stones.
 */
#include "menu/level_map/map_scenery.h"

#include "platform/engine.h"

namespace skarnwall {
namespace {

/// Fine enough that the stones are evenly spaced to the eye.
constexpr int kSamplesPerLeg = 400;
constexpr float kStoneSpacing = 36;
constexpr Vec2 kStoneSize{18, 18};
constexpr Vec2 kOutlineSize{28, 28};
constexpr Color kOutline = Color::Hex(0x141a2e);
constexpr Color kUntrodden = Color::Hex(0xe9e4d6);

/// The Catmull-Rom curve from `b` to `c`.
Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d) * t + ((b - c) * 3 + d - a) * (t * t)) * (t / 2);
}

}  // namespace

void MapScenery::Show(int mapIndex, std::span<const Vec2> stops, int reached) {
    // The pictures repeat when there are more maps than pictures; there must be at least one.
    terrain.sprite = pictures[static_cast<size_t>(mapIndex) % pictures.size()];

    // With no stop or one, `last` is -1 or 0, so the loop never runs and the road stays empty.
    const int last = static_cast<int>(stops.size()) - 1;
    // Clamping repeats an end stop where the first and last legs lack a neighbour.
    const auto stop = [&](int index) { return stops[std::clamp(index, 0, last)]; };
    road.clear();
    for (int sample = 0; sample < last * kSamplesPerLeg; ++sample) {
        // Sample 450 is leg 1 at t = 50 / 400 = 0.125.
        const auto [leg, within] = std::div(sample, kSamplesPerLeg);
        const float t = static_cast<float>(within) / kSamplesPerLeg;
        const Vec2 point = Spline(stop(leg - 1), stop(leg), stop(leg + 1), stop(leg + 2), t);
        if (road.empty() || (point - road.back().position).length() >= kStoneSpacing) {
            // With `reached` 3, legs 0 and 1 are lit, up to the third stop.
            road.push_back({point, leg + 1 < reached});
        }
    }
}

void MapScenery::Draw(Painter& painter, Rect /*rect*/) {
    const Sprite& disc = engine().sprite("ui/disc");
    for (const auto& [position, lit] : road) {
        painter.DrawSprite(disc, Rect::Around(position, kOutlineSize), kOutline);
        painter.DrawSprite(disc, Rect::Around(position, kStoneSize), lit ? travelled : kUntrodden);
    }
}

}  // namespace skarnwall
