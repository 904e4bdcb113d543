#include "battlefield/attackers/attacker.h"

#include <algorithm>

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

Attacker::Pace Attacker::Onwards(Pace now) const {
    return {now.x - now.speed * Clock::kStep, now.speed};
}

void Attacker::Coast() {
    const Pace next = Onwards({object().position().x, speed});
    speed = next.speed;
    MoveTo({next.x, GetNextPositionY(next.x)});
}

Attacker::Pace Attacker::Reaching(float x) const {
    // By its own steps, not straight to x: a point between them is one that no real flight stands on, and
    // from there a ring or a battery's reach is met a step sooner or later than a real one meets it.
    const bool leftwards = endPosition.x < startPosition.x;
    const float until = leftwards ? std::max(x, endPosition.x) : std::min(x, endPosition.x);
    Pace pace{object().position().x, speed};
    while (leftwards ? pace.x > until : pace.x < until) {
        const Pace next = Onwards(pace);
        if (next.x == pace.x) break;
        pace = next;
    }
    return pace;
}

void Attacker::Resume(Pace pace) {
    speed = pace.speed;
    object().SetPosition({pace.x, GetNextPositionY(pace.x)});
}

}  // namespace skarnwall
