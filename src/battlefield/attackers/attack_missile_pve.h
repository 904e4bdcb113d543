// The missile of a duel. It flies from either side along a parabola, at one speed along x.
#pragma once

#include "battlefield/attackers/missile.h"

namespace skarnwall {

class AttackMissilePVE : public Missile {
public:
    /// The height of the planned interception. Once locked, it breaks by itself when it is no higher.
    float brokenY = 0;

    /// The parabola through (x0, 0) and (x1, 0) whose apex is `apex` high, and its slope.
    static float ParabolaY(float x, float x0, float x1, float apex);
    static float ParabolaSlope(float x, float x0, float x1, float apex);

    float GetNextPositionY(float nextPositionX) const override;
    /// Also sets `brokenY`.
    void TakeAim(Vec2 burstPoint) override;
    /// Once locked, as soon as it is no higher than the planned burst.
    bool BreaksByItself() const override;
    Ending EndingOn(std::string_view layer) const override;
    /// At its one speed along x, no further than its aim point.
    Pace Onwards(Pace now) const override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Advance() override;
    void End(Ending ending, Vec2 point);
};

}  // namespace skarnwall
