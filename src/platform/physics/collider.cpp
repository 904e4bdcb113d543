#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include <array>

#include "platform/engine.h"

namespace skarnwall {
namespace {

/// The body's one shape, made on first use.
template <typename BoxShape>
void SetSensor(b2Body& body, const BoxShape& shape) {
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
    return from + edge * Clamp01(Dot(point - from, edge) / Dot(edge, edge));
}

}  // namespace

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
    return radius * std::max(scale.x, scale.y);
}

Vec2 CircleCollider::ClosestPoint(Vec2 point) const {
    const Vec2 center = object().position();
    const float distance = (point - center).length();
    const float reach = worldRadius();
    return distance <= reach ? point : Lerp(center, point, reach / distance);
}

void CircleCollider::Shape(b2Body& target, Vec2 scale) const {
    b2CircleShape circle;
    circle.m_radius = radius * std::max(scale.x, scale.y);
    SetSensor(target, circle);
}

Vec2 PolygonCollider::ClosestPoint(Vec2 point) const {
    const Affine toWorld = object().localToWorld();
    Vec2 closest = toWorld(corners.front());
    bool inside = true;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = toWorld(corners[i]);
        const Vec2 to = toWorld(corners[(i + 1) % corners.size()]);
        const Vec2 inward{from.y - to.y, to.x - from.x};
        inside = inside && Dot(point - from, inward) >= 0;
        const Vec2 candidate = ClosestOnSegment(from, to, point);
        if ((candidate - point).length() < (closest - point).length()) closest = candidate;
    }
    return inside ? point : closest;
}

void PolygonCollider::Shape(b2Body& target, Vec2 scale) const {
    std::array<b2Vec2, b2_maxPolygonVertices> points{};
    for (size_t i = 0; i < corners.size(); ++i)
        points.at(i) = {corners[i].x * scale.x, corners[i].y * scale.y};
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(corners.size()));
    SetSensor(target, polygon);
}

}  // namespace skarnwall
