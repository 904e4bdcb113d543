#include "battlefield/attackers/attacker.h"

#include "platform/timing/clock.h"

namespace skarnwall {

float Attacker::GetNextPositionY(float nextPositionX) const {
    const float t = progressAt(nextPositionX);
    return startPosition.y - drop * t + trajectoryAnimationCurve(t) * maxHeight;
}

float Attacker::progress() const {
    return progressAt(object().position().x);
}

void Attacker::Launch(Vec2 start, Vec2 end, float height, float launchSpeed) {
    Plan(start, end, height, launchSpeed);
    StartFlight();
}

void Attacker::Plan(Vec2 start, Vec2 end, float height, float launchSpeed) {
    startPosition = start;
    endPosition = end;
    maxHeight = height;
    speed = launchSpeed;
    locked = false;
    breach.reset();
}

void Attacker::TakeAim(Vec2 /*burstPoint*/) {
    locked = true;
    breach = Breach::Missed;
}

void Attacker::SkipTo(float x) {
    object().SetPosition({x, GetNextPositionY(x)});
}

/// Leftwards along the curve.
void Attacker::Coast() {
    const float x = object().position().x - speed * Clock::kStep;
    MoveTo({x, GetNextPositionY(x)});
}

}  // namespace skarnwall
