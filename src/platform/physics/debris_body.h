// A solid box that falls, tumbles and lands on the ground line. It is decoration: no trigger notices it.
#pragma once

#include "platform/scene/game_object.h"

class b2Body;

namespace skarnwall {

class DebrisBody : public Component {
public:
    DebrisBody(Vec2 boxSize, float boxMass, float boxInertia)
        : size(boxSize), mass(boxMass), inertia(boxInertia) {}

    /// While simulated it moves its object. It starts at rest, and deactivation ends the simulation.
    void SetSimulated(bool simulate);
    bool simulated() const { return body != nullptr; }

    /// Both do nothing unless it is simulated.
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);

    void OnDisable() override { SetSimulated(false); }

private:
    friend class Physics;

    void MoveObject();

    Vec2 size;
    float mass;
    float inertia;
    b2Body* body = nullptr;
};

}  // namespace skarnwall
