// Where a battery can meet an attacker: pure geometry, shared by every kind of battle.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/math.h"

namespace skarnwall {

/// The point of the line through A and B that is as far from A as from C; none when there is no such point.
std::optional<Vec2> Intersect_AB_With_Perpendicular(Vec2 a, Vec2 b, Vec2 c);

struct Crossings {
    /// In the order in which they are met on the way from A towards B.
    std::array<Vec2, 2> points;
    int count = 0;
};

/// Where the whole line through A and B crosses the circle round C.
Crossings IntersectSegmentCircle(Vec2 a, Vec2 b, Vec2 c, float radius);

/// Where the line from A through X crosses the line through C that is square to AC; infinite when it does
/// not.
Vec2 FindIntersection(Vec2 a, Vec2 x, Vec2 c);

/// An attacker as the solver sees it.
struct Approach {
    Vec2 position;
    Vec2 impact;
    std::function<float(float x)> heightAt;
};

/// On the straight line to the impact: where an interceptor as fast as the attacker would meet it, or where
/// the attacker enters the battery's range if that comes later. None when the battery cannot reach it.
std::optional<Vec2> PickInterceptPoint(Vec2 position, Vec2 impact, Vec2 battery, float radius);

/// The picked point, moved on to the attacker's true, curved path. None below `minHeight`, or when it is not
/// finite.
std::optional<Vec2> SolveInterceptPoint(const Approach& approach, Vec2 battery, float radius,
                                        float minHeight);

/// How far, in world units, the pick stands from being refused: the depth of the line inside the range, the
/// height of the meeting point above the lower crossing where it lies between them, and of the picked point
/// above `minHeight`. 0 where it is refused.
float PickSlack(Vec2 position, Vec2 impact, Vec2 battery, float radius, float minHeight);

}  // namespace skarnwall
