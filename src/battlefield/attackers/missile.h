// What the missiles of levels and of duels share: the mach level, its damage, and the three ways to end.
#pragma once

#include "battlefield/attackers/attacker.h"

namespace skarnwall {

class CircleCollider;
class DefenderOwner;

class Missile : public Attacker {
public:
    /// 1 to 5.
    int mach = 1;
    float maxMoveSpeed = 10;
    /// The share of `maxMoveSpeed` over the share of the way.
    Curve projectileSpeedAnimationCurve;

    /// How a contact with a collider of that layer ends its flight, if it does.
    enum class Ending { None, Intercepted, OnDefender, OnGround };

    static int getDame(int machLevel);
    virtual Ending EndingOn(std::string_view layer) const = 0;
    /// It has broken up by itself, without waiting for the interceptor's blast.
    virtual bool BreaksByItself() const { return false; }
    /// The collider that meets rings, blasts and targets.
    const CircleCollider& warhead() const;

    /// Launches it from where it stands, which need not be `start`: `Rehearse`, then the flight.
    void Init(Vec2 start, Vec2 end, float height, float topSpeed, int machLevel);
    /// Sets out the way that `Init` gives it, from where it stands, without launching it: a flight that is
    /// only foreseen, step by step through `Coast`. Set it down where a launched one stands first.
    void Rehearse(Vec2 start, Vec2 end, float height, float topSpeed, int machLevel);
    /// Its speed at that share of its way.
    float SpeedAt(float share) const;

    void CreateEffectBroken(Vec2 point) const;
    void CreateEffectAir(Vec2 point) const;
    void CreateEffectGround(Vec2 point) const;

protected:
    /// The blast, the sound and, on a defender, the battle's vibration.
    void Explode(Ending ending, Vec2 point, DefenderOwner* battle) const;
};

}  // namespace skarnwall
