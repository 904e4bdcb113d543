// What vehicles fire. Both go by the tags of what they touch.
#pragma once

#include "battlefield/attackers/attacker.h"

namespace skarnwall {

class PolygonCollider;

/// A tank's shell. It damages only what it strikes, and nothing can intercept it.
class ArtilleryShell : public Attacker {
public:
    ArtilleryShell();

    PolygonCollider* polygonCollider2D = nullptr;

    void Init(Vec2 start, Vec2 end, float height) { Launch(start, end, height, 5); }
    void OnTriggerEnter(Collider& other) override;

private:
    void Hit(GameObject& hitBox, Vec2 point) const;
};

/// An artillery rocket. It does its damage by a blast, and batteries treat it as a mach-1 missile.
class RocketArtilleryShell : public Attacker {
public:
    RocketArtilleryShell();

    void Init(Vec2 start, Vec2 end, float height) { Launch(start, end, height, 6); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace skarnwall
