/*
 * Works out where an interceptor can meet a falling missile, in plane geometry with no state kept.
 * The missile's way is first taken as a straight line to its impact, and a point is picked on it
 * within the battery's range. That pick is then bent towards the real flight path, or measured for
 * how narrowly it was allowed.
 */
#include "level_battle/fire_control/intercept_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skarnwall {
namespace {

constexpr int kRefinementPasses = 3;

}  // namespace

// Halving c - a puts the result on the perpendicular bisector of a and c, so it is equally far
// from both: a (0,0), b (8,0), c (4,4) give (4,0), 4 from each. It may lie outside a to b.
std::optional<Vec2> Intersect_AB_With_Perpendicular(Vec2 a, Vec2 b, Vec2 c) {
    const float divisor = Dot(b - a, c - a);
    if (Approximately(divisor, 0)) return std::nullopt;
    return a + (b - a) * (Dot(c - a, (a + c) / 2 - a) / divisor);
}

// Solves for the whole line through a and b, so crossings may lie beyond either end; the first is
// the one further back towards a.
Crossings IntersectSegmentCircle(Vec2 a, Vec2 b, Vec2 c, float radius) {
    const Vec2 along = b - a;
    const Vec2 fromCenter = a - c;
    const float square = Dot(along, along);
    const float linear = 2 * Dot(along, fromCenter);
    const float discriminant = linear * linear - 4 * square * (Dot(fromCenter, fromCenter) - radius * radius);
    if (discriminant < 0) return {};
    const float first = (-linear - std::sqrt(discriminant)) / (2 * square);
    const float second = (-linear + std::sqrt(discriminant)) / (2 * square);
    return {{a + along * first, a + along * second}, Approximately(first, second) ? 1 : 2};
}

Vec2 FindIntersection(Vec2 a, Vec2 x, Vec2 c) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float divisor = Dot(x - a, c - a);
    if (Approximately(divisor, 0)) return {kInfinity, kInfinity};
    return a + (x - a) * (Dot(c - a, c - a) / divisor);
}

std::optional<Vec2> PickInterceptPoint(Vec2 position, Vec2 impact, Vec2 battery, float radius) {
    const std::optional<Vec2> meeting = Intersect_AB_With_Perpendicular(position, impact, battery);
    const auto [points, count] = IntersectSegmentCircle(position, impact, battery, radius);
    if (!meeting || count == 0) return std::nullopt;
    if (count == 1) return meeting->y == points[0].y ? std::optional(points[0]) : std::nullopt;

    const Vec2 higher = points[0].y > points[1].y ? points[0] : points[1];
    // With the battery at (0,0), radius 5 and a missile falling along x = 3 from y = 20, the
    // meeting height 9.775 is out of range, so the entry at (3,4) is taken.
    if (meeting->y > higher.y) return higher;
    return meeting->y >= std::min(points[0].y, points[1].y) ? meeting : std::nullopt;
}

std::optional<Vec2> SolveInterceptPoint(const Approach& approach, Vec2 battery, float radius,
                                        float minHeight) {
    const std::optional<Vec2> picked =
        PickInterceptPoint(approach.position, approach.impact, battery, radius);
    if (!picked || picked->y < minHeight) return std::nullopt;
    Vec2 point = *picked;
    for (int pass = 0; pass < kRefinementPasses; ++pass) {
        point = FindIntersection(approach.impact, {point.x, approach.heightAt(point.x)}, point);
    }
    // A pass without a crossing yields infinity, which ends here as no answer.
    return point.finite() ? std::optional(point) : std::nullopt;
}

float PickSlack(Vec2 position, Vec2 impact, Vec2 battery, float radius, float minHeight) {
    const std::optional<Vec2> picked = PickInterceptPoint(position, impact, battery, radius);
    if (!picked || picked->y < minHeight) return 0;
    const Vec2 along = impact - position;
    const Vec2 toBattery = battery - position;
    // A pick implies that position and impact differ, so the length is not zero.
    const float offLine = std::abs(along.x * toBattery.y - along.y * toBattery.x) / along.length();
    float slack = std::min(radius - offLine, picked->y - minHeight);
    const auto [points, count] = IntersectSegmentCircle(position, impact, battery, radius);
    const std::optional<Vec2> meeting = Intersect_AB_With_Perpendicular(position, impact, battery);
    // Above both crossings the higher one is picked, whatever the meeting point's height.
    if (count == 2 && meeting && meeting->y <= std::max(points[0].y, points[1].y))
        slack = std::min(slack, meeting->y - std::min(points[0].y, points[1].y));
    return std::max(slack, 0.0f);
}

}  // namespace skarnwall
