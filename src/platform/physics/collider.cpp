/*
 * Gives each collider its shape in two forms: an `Outline` in world space for direct geometric
 * tests, and a Box2D sensor on its body for contacts. The two must agree, so both apply the same
 * scale rules and `Touches` allows for Box2D's polygon skin. Enabling and disabling enter and
 * withdraw a collider from the engine's physics, and destruction frees a body that is still there.
 */
#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <limits>

#include "platform/engine.h"

namespace skarnwall {
namespace {

static_assert(Outline::kPolygonSkin == b2_polygonRadius);

/// The body's one shape, made on first use.
template <typename BoxShape>
void SetSensor(b2Body& body, const BoxShape& shape) {
    // Rescaling overwrites the shape in place. The cast holds because each collider class passes
    // one shape type for its own body.
    if (b2Fixture* fixture = body.GetFixtureList()) {
        *static_cast<BoxShape*>(fixture->GetShape()) = shape;
        return;
    }
    b2FixtureDef sensor;
    sensor.shape = &shape;
    sensor.isSensor = true;
    body.CreateFixture(&sensor);
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 edge = to - from;
    // The ends must differ, or this divides by zero. From (0, 0) to (4, 0), the point (6, 3) gives
    // 24 / 16 = 1.5, clamped to 1, hence the end (4, 0).
    return from + edge * Clamp01(Dot(point - from, edge) / Dot(edge, edge));
}

}  // namespace

Vec2 Outline::ClosestPoint(Vec2 point) const {
    if (corners.empty()) {
        const float distance = (point - centre).length();
        return distance <= radius ? point : Lerp(centre, point, radius / distance);
    }
    Vec2 closest = corners.front();
    float nearest = std::numeric_limits<float>::infinity();
    bool inside = true;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        // The edge turned a quarter left, which points inside because the corners run
        // counter-clockwise. For the edge (0, 0) to (4, 0) it is (0, 4), and the point (1, -2)
        // gives -8: outside.
        const Vec2 inward{from.y - to.y, to.x - from.x};
        inside = inside && Dot(point - from, inward) >= 0;
        const Vec2 candidate = ClosestOnSegment(from, to, point);
        const Vec2 apart = candidate - point;
        if (const float distance = Dot(apart, apart); distance < nearest) {
            nearest = distance;
            closest = candidate;
        }
    }
    return inside ? point : closest;
}

bool Outline::Touches(Vec2 circleCentre, float circleRadius) const {
    if (corners.empty()) {
        const Vec2 apart = circleCentre - centre;
        const float reach = radius + circleRadius;
        return Dot(apart, apart) < reach * reach;
    }
    const float reach = circleRadius + kPolygonSkin;
    if (boxed) {
        const Vec2 beyond{std::max({bounds.min.x - circleCentre.x, 0.0f, circleCentre.x - bounds.max.x}),
                          std::max({bounds.min.y - circleCentre.y, 0.0f, circleCentre.y - bounds.max.y})};
        // Corners count as round. For a box up to (4, 2) and a circle of radius 0.5 at (4.3, 2.4),
        // the gap is (0.3, 0.4): 0.25 < 0.51 squared, so the skin alone makes them touch.
        return Dot(beyond, beyond) < reach * reach;
    }
    const Vec2 apart = ClosestPoint(circleCentre) - circleCentre;
    return Dot(apart, apart) < reach * reach;
}

void Collider::OnEnable() {
    rigidbody = object().FindInParents<Rigidbody>();
    engine().physics.colliders.Add(*this);
}

void Collider::OnDisable() {
    engine().physics.colliders.Remove(*this);
    engine().physics.Withdraw(*this);
}

void Collider::OnDestroy() {
    if (body) engine().physics.triggerWorld->DestroyBody(std::exchange(body, nullptr));
}

float CircleCollider::worldRadius() const {
    const Vec2 scale = object().localToWorld().scale();
    // A circle stays a circle under uneven scale and takes the larger one: radius 2 at scale (1,
    // 3) becomes 6.
    return radius * std::max(scale.x, scale.y);
}

Outline CircleCollider::outline() const {
    const Vec2 centre = object().position();
    const float reach = worldRadius();
    return {.centre = centre, .radius = reach, .bounds = Rect::Around(centre, {2 * reach, 2 * reach})};
}

void CircleCollider::Shape(b2Body& target, Vec2 scale) const {
    b2CircleShape circle;
    circle.m_radius = radius * std::max(scale.x, scale.y);
    SetSensor(target, circle);
}

Outline PolygonCollider::outline() const {
    const Affine toWorld = object().localToWorld();
    Outline shape;
    for (const Vec2 corner : corners) shape.corners.push_back(toWorld(corner));
    // Taken from the mapped corners, since mapping a local box is exact only without a turn. There
    // must be at least one corner.
    shape.bounds = {shape.corners.front(), shape.corners.front()};
    for (const Vec2 corner : shape.corners) {
        shape.bounds.min = {std::min(shape.bounds.min.x, corner.x), std::min(shape.bounds.min.y, corner.y)};
        shape.bounds.max = {std::max(shape.bounds.max.x, corner.x), std::max(shape.bounds.max.y, corner.y)};
    }
    shape.centre = shape.bounds.center();
    shape.boxed =
        std::ranges::all_of(shape.corners,
                            [&shape](Vec2 corner) {
                                // Exact comparison is enough: a box that rounding keeps from
                                // matching merely takes the slower path through its edges.
                                return (corner.x == shape.bounds.min.x || corner.x == shape.bounds.max.x) &&
                                       (corner.y == shape.bounds.min.y || corner.y == shape.bounds.max.y);
                            }) &&
        shape.corners.size() == 4;
    return shape;
}

void PolygonCollider::Shape(b2Body& target, Vec2 scale) const {
    // Only scale is applied to these points, not place or turn. A ninth corner would make `at`
    // throw.
    std::array<b2Vec2, b2_maxPolygonVertices> points{};
    for (size_t i = 0; i < corners.size(); ++i)
        points.at(i) = {corners[i].x * scale.x, corners[i].y * scale.y};
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(corners.size()));
    SetSensor(target, polygon);
}

}  // namespace skarnwall
