// The interceptor. It flies to a planned point in a planned time and bursts there, whatever became of its
// target.
#pragma once

#include <optional>

#include "battlefield/shots/projectile.h"
#include "core/records/battle_side.h"
#include "platform/curve.h"
#include "platform/decimal.h"

namespace skarnwall {

class DefenseWeapon : public Projectile {
public:
    enum class Mode {
        /// A dash, for less than a second and a half of flight.
        FlyCurve,
        /// An arc on to a low target.
        FlyCurveForMaxTime,
        /// A climb that first swings away from a high target.
        FlyCurveForMaxAndHeightTime,
    };

    // Each curve takes the share of the flight time and gives a share of the way.
    Curve trajectoryAnimationCurve;
    Curve projectileSpeedAnimationCurve;
    Curve trajectoryXForMaxAnimationCurve;
    Curve trajectoryYForMaxAnimationCurve;
    Curve tYForMaxAndHeight05;
    Curve tXInvertForMaxAndHeight05;
    /// The share of the sideways swing.
    Curve tXSubForMaxAndHeight05;
    /// Added to the height of a dash.
    float nextPositionYCorrectionAbsolute = 0;

    /// For show: the motion goes by time alone.
    float speed = 0;
    float maxMoveSpeed = 10;
    Vec2 endPosition;
    /// The flight time in seconds.
    float rate = 1;
    Mode mode = Mode::FlyCurve;
    /// In a duel, the side of the battery.
    std::optional<BattleSide> side;

    void Init(Vec2 start, Vec2 end, float flightTime, Decimal antiAirRadius,
              std::optional<BattleSide> launcherSide = std::nullopt);
    /// Sets it out as `Init` does, without launching it: a flight that is only foreseen, step by step
    /// through `Coast`.
    void Rehearse(Vec2 start, Vec2 end, float flightTime, Decimal antiAirRadius,
                  std::optional<BattleSide> launcherSide = std::nullopt);
    /// One step of its flight and nothing else; true once it bursts, at `endPosition`.
    bool Coast();
    void CalculateNextProjectileSpeed(float nextPositionXNormalized);

private:
    void Advance() override;
    bool arrived() const;
    void FlyAt(float t);

    int stepsFlown = 0;
};

/// Turns a further part of the interceptor along its motion.
class MissileAntiAirVisual : public Component {
public:
    GameObject* projectileVisual = nullptr;
    DefenseWeapon* projectile = nullptr;

    void BeforeDraw() override;
};

}  // namespace skarnwall
