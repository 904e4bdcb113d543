// An enemy shot on its way to a point on the ground. Fire control predicts its path from this.
#pragma once

#include <optional>

#include "battlefield/attackers/breach.h"
#include "battlefield/shots/projectile.h"
#include "platform/curve.h"

namespace skarnwall {

class Attacker : public Projectile {
public:
    /// What its hit, or its blast, takes off a defender.
    int dame = 50;
    /// Along x, in units a second.
    float speed = 0;
    Vec2 endPosition;
    float maxHeight = 0;
    /// The share of `maxHeight` over the share of the way.
    Curve trajectoryAnimationCurve;
    /// A battery has fired at it, so it calls fire control no more.
    bool locked = false;
    /// Why fire control let it through, should it strike; none until fire control has been asked about it.
    std::optional<Breach> breach;

    void Unlock() { locked = false; }
    /// A battery has fired at it, to burst at that point: it calls fire control no more.
    virtual void TakeAim(Vec2 burstPoint);
    /// The height that it will have at that x: the flight's own law.
    virtual float GetNextPositionY(float nextPositionX) const;
    /// Where it is along x, and how fast it goes on from there.
    struct Pace {
        float x = 0;
        float speed = 0;
    };
    /// One step of its motion along x from that pace: the flight's own law, which `Coast` and `Reaching`
    /// alike follow. It reads nothing of the way's height, so the ways of one aim and top speed take the same
    /// steps along x at every apex. Leftwards at its speed, by default.
    virtual Pace Onwards(Pace now) const;
    /// One step of its motion and nothing else: no contact, no end. A flight that is only foreseen uses this
    /// alone, so that it keeps to the same path as a real one.
    void Coast();
    /// The pace at which `Coast` alone would leave it, step by step, once it has reached that x or the end
    /// of its way; it stays where it is. A foreseen flight need not look at the stretch where nothing can
    /// meet it, but must stand on a step of a real one's way after it.
    Pace Reaching(float x) const;
    /// Puts it on its way at that pace, as a step would leave it there.
    void Resume(Pace pace);
    /// The share of its way that lies behind it: 0 at the start, 1 at the aim point.
    float progress() const;

protected:
    /// `muzzleHeight` is taken off evenly along the way, so that a shot from a barrel still ends on the
    /// ground.
    explicit Attacker(float muzzleHeight = 0) : drop(muzzleHeight) {}

    void Launch(Vec2 start, Vec2 end, float height, float launchSpeed);
    /// Sets out its way from `start`, as `Launch` does, but leaves it on the ground.
    void Plan(Vec2 start, Vec2 end, float height, float launchSpeed);
    void Advance() override { Coast(); }
    /// The share of the way that lies behind it at that x.
    float progressAt(float x) const { return (startPosition.x - x) / (startPosition.x - endPosition.x); }

private:
    float drop;
};

}  // namespace skarnwall
