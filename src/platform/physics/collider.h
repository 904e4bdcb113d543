// Trigger shapes. They push nothing; the engine reports when two of them begin to touch.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/game_object.h"

class b2Body;

namespace skarnwall {

/// Hears the contacts of the colliders on and below its object, and says whether they look for contacts.
class Rigidbody : public Component {
public:
    /// Two resting colliders never touch. A collider without a rigid body rests.
    enum class Motion { Resting, Moving };

    explicit Rigidbody(Motion kind) : motion(kind) {}

    const Motion motion;
};

/// A collider's shape where it stands, kept as a value: a circle, or a convex polygon.
struct Outline {
    /// Box2D rounds every polygon by this skin, its polygon radius: a circle touches a polygon's sensor this
    /// far from its corners and edges already.
    static constexpr float kPolygonSkin = 0.01f;

    /// A polygon's, counter-clockwise; none for a circle.
    std::vector<Vec2> corners;
    /// A circle's.
    Vec2 centre;
    float radius = 0;
    Rect bounds;
    /// A polygon that is its bounds: an upright box, which is quicker to test.
    bool boxed = false;

    bool operator==(const Outline&) const = default;

    /// The point of the shape nearest to a point; the point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Whether a circle overlaps it, as two sensors are found to touch: a polygon with its skin.
    bool Touches(Vec2 circleCentre, float circleRadius) const;
};

/// Follows its object's place, scale and layer. Enabling it inside another, or changing its layer there,
/// begins a contact.
class Collider : public Component {
public:
    /// Its shape in the world as it stands now.
    virtual Outline outline() const = 0;
    /// The point of the shape nearest to a world point; the point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const { return outline().ClosestPoint(point); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;

    /// Gives the body this shape at a scale, or rescales the shape it has.
    virtual void Shape(b2Body& target, Vec2 scale) const = 0;

    /// Only while it is in the physics world.
    b2Body* body = nullptr;
    Rigidbody* rigidbody = nullptr;
    /// Where its object was when it was last followed, and the scale that its shape was last made at.
    Affine placed;
    Vec2 shapedScale;
    LayerId layer = 0;
    /// Numbers its present stay in the physics world; 0 while it is out. A pooled object that is returned and
    /// taken again gets a new one, so a contact of its earlier life is not delivered.
    std::uint64_t entry = 0;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float localRadius) : radius(localRadius) {}

    const float radius;

    float worldRadius() const;
    Outline outline() const override;

private:
    void Shape(b2Body& target, Vec2 scale) const override;
};

class PolygonCollider : public Collider {
public:
    /// Convex, counter-clockwise, eight corners at most.
    explicit PolygonCollider(std::vector<Vec2> localCorners) : corners(std::move(localCorners)) {}
    explicit PolygonCollider(Rect box) : corners{box.min, box.at({1, 0}), box.max, box.at({0, 1})} {}

    const std::vector<Vec2> corners;

    Outline outline() const override;

private:
    void Shape(b2Body& target, Vec2 scale) const override;
};

}  // namespace skarnwall
