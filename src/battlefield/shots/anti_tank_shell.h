// The anti-tank gun's shell. Its lob stretches to follow the target, and it destroys any vehicle that it
// strikes.
#pragma once

#include "battlefield/attackers/vehicles.h"
#include "battlefield/shots/projectile.h"
#include "platform/curve.h"

namespace skarnwall {

class AntiTankShell : public Projectile {
public:
    int dame = 50;
    /// The share of `maxHeight` over the share of the way to the target.
    Curve trajectoryAnimationCurve;
    float speed = 0;
    VehicleRef target;
    float maxHeight = 0;

    void Init(Vehicle& vehicle, Vec2 start, float height);
    void OnTriggerEnter(Collider& other) override;

private:
    void Advance() override;

    /// Where the target was last seen.
    float targetX = 0;
};

}  // namespace skarnwall
