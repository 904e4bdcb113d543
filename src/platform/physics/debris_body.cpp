/*
 * Ties a game object to a Box2D body that exists only while the debris is simulated.
 * `SetSimulated` makes the body where the object stands, and from then on `MoveObject` copies the
 * body's place and turn back to the object.
 */
#include "platform/physics/debris_body.h"

#include <box2d/box2d.h>

#include "platform/engine.h"

namespace skarnwall {

void DebrisBody::SetSimulated(bool simulate) {
    Physics& physics = engine().physics;
    if (body && !simulate) {
        physics.debris.Remove(*this);
        physics.debrisWorld->DestroyBody(std::exchange(body, nullptr));
    }
    // A repeated start keeps the present body and its motion. A start while not running is
    // dropped, not remembered.
    if (body || !simulate || !running()) return;

    const Affine place = object().localToWorld();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {place.origin.x, place.origin.y};
    definition.angle = Radians(place.xAxis.angle());
    definition.angularDamping = 0.4f;
    body = physics.debrisWorld->CreateBody(&definition);

    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    b2FixtureDef solid;
    solid.shape = &box;
    solid.friction = 0.8f;
    solid.restitution = 0.15f;
    // Fragments pass through each other: it looks the same and costs far less.
    solid.filter.groupIndex = -1;
    body->CreateFixture(&solid);

    // The fixture has no density, so mass and inertia come from here, about the box's centre.
    const b2MassData massData{mass, b2Vec2_zero, inertia};
    body->SetMassData(&massData);
    physics.debris.Add(*this);
}

void DebrisBody::AddImpulse(Vec2 impulse) {
    // The `true` wakes a body that has gone to sleep.
    if (body) body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void DebrisBody::AddAngularImpulse(float impulse) {
    if (body) body->ApplyAngularImpulse(impulse, true);
}

void DebrisBody::MoveObject() {
    const GameObject* parent = object().parent();
    object().SetPosition({body->GetPosition().x, body->GetPosition().y});
    // The body's angle is in world space: 50 degrees under a parent turned by 20 leaves a local
    // 30.
    object().localRotation = Degrees(body->GetAngle()) - (parent ? parent->localToWorld().xAxis.angle() : 0);
}

}  // namespace skarnwall
