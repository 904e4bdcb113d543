/*
 * Flies an interceptor along curves whose input is the share of its flight time. `Rehearse` resets
 * the flight and picks one of three paths, and `Init` adds the launch. `Advance` wraps `Coast`
 * with the burst effect and the return to the pool, so a foreseen flight takes the same steps as a
 * real one.
 */
#include "battlefield/shots/defense_weapon.h"

#include "core/play_controler.h"
#include "platform/timing/clock.h"

namespace skarnwall {
namespace {

constexpr float kLongestDash = 1.5f;
/// A target below this share of the battery's range is low.
constexpr float kLowShare = 0.8f;
constexpr float kSwing = 6;

}  // namespace

void DefenseWeapon::Init(Vec2 start, Vec2 end, float flightTime, Decimal antiAirRadius,
                         std::optional<BattleSide> launcherSide) {
    Rehearse(start, end, flightTime, antiAirRadius, launcherSide);
    StartFlight();
}

void DefenseWeapon::Rehearse(Vec2 start, Vec2 end, float flightTime, Decimal antiAirRadius,
                             std::optional<BattleSide> launcherSide) {
    startPosition = start;
    endPosition = end;
    rate = flightTime;
    side = launcherSide;
    speed = 5;
    stepsFlown = 0;
    // Gives the visual a heading, straight up, before the first step has set one.
    projectileMoveDir = {0, 1};
    // Time is judged before height: 1.4 seconds is a dash at any height. For a longer flight and a
    // radius of 50 the limit is 40, so an end at 39 takes the arc and one at 40 the climb.
    if (rate < kLongestDash) {
        mode = Mode::FlyCurve;
    } else if (end.y < kLowShare * antiAirRadius.toFloat()) {
        mode = Mode::FlyCurveForMaxTime;
    } else {
        mode = Mode::FlyCurveForMaxAndHeightTime;
    }
    object().SetPosition(start);
}

void DefenseWeapon::CalculateNextProjectileSpeed(float nextPositionXNormalized) {
    speed = projectileSpeedAnimationCurve(nextPositionXNormalized) * maxMoveSpeed;
}

bool DefenseWeapon::arrived() const {
    const bool timeIsUp = static_cast<float>(stepsFlown) * Clock::kStep >= rate;
    // A dash may reach the end's height early and bursts then; the other modes end by time alone.
    return timeIsUp || (mode == Mode::FlyCurve && object().position().y >= endPosition.y);
}

bool DefenseWeapon::Coast() {
    if (arrived()) return true;
    // The last step can overrun the flight time, so the share is held at 1.
    FlyAt(Clamp01(static_cast<float>(++stepsFlown) * Clock::kStep / rate));
    return false;
}

void DefenseWeapon::Advance() {
    if (!Coast()) return;
    StopFlight();
    PlayControler::Instance()->GetDefenseEffect(endPosition);
    PlayControler::Instance()->ReturnDefenseWeapon(object());
}

void DefenseWeapon::FlyAt(float t) {
    const Vec2 way = endPosition - startPosition;
    float along = t;
    Vec2 offset;
    switch (mode) {
        case Mode::FlyCurve:
            offset = {t * way.x,
                      trajectoryAnimationCurve(t) * endPosition.y + nextPositionYCorrectionAbsolute};
            break;
        case Mode::FlyCurveForMaxTime:
            along = trajectoryXForMaxAnimationCurve(t);
            offset = way * Vec2{along, trajectoryYForMaxAnimationCurve(t)};
            break;
        case Mode::FlyCurveForMaxAndHeightTime: {
            along = tXInvertForMaxAndHeight05(t);
            // For a battery that is not on the right, a way of 10 to the right gives a bend of 16,
            // subtracted from x; a way to the left gives just 6. The right side's sign turns the
            // swing round.
            const float bend = (kSwing + std::max(way.x, 0.0f)) * (side == BattleSide::Right ? -1.0f : 1.0f);
            offset = {along * way.x - tXSubForMaxAndHeight05(t) * bend, tYForMaxAndHeight05(t) * way.y};
        }
    }
    CalculateNextProjectileSpeed(along);
    MoveTo(startPosition + offset);
}

void MissileAntiAirVisual::BeforeDraw() {
    if (projectileVisual) projectileVisual->localRotation = projectile->projectileMoveDir.angle() - 90;
}

}  // namespace skarnwall
