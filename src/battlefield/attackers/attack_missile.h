// The missile of a level battle. It comes in from the right along its height curve, gathering speed.
#pragma once

#include "battlefield/attackers/missile.h"

namespace skarnwall {

class AttackMissile : public Missile {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
    /// Leftwards, gathering speed along its way.
    Pace Onwards(Pace now) const override;
    Ending EndingOn(std::string_view layer) const override;
};

/// Turns a further part of a missile along its motion, when asked to.
class ProjectileVisual : public Component {
public:
    GameObject* projectileVisual = nullptr;
    AttackMissile* projectile = nullptr;

    void UpdateProjectileRotation() const;
};

}  // namespace skarnwall
