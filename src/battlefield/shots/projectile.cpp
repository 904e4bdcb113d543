/*
 * Runs a flight as a sequence that calls the derived class's `Advance` in each frame that counts.
 * `StartFlight` and `StopFlight` control that sequence, and `Strike` ends it on a contact.
 */
#include "battlefield/shots/projectile.h"

#include "battlefield/battle_hooks.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace skarnwall {

bool FlightTimeRuns(const Engine& engine) {
    const LevelBattle* battle = LevelBattle::Live();
    return engine.clock.delta() > 0 && (!battle || battle->isPlay);
}

void Projectile::StartFlight() {
    // A relaunch must end the old sequence first, or two would move the object in each frame.
    StopFlight();
    live = true;
    destroyed = false;
    flight = StartSequence(Fly());
}

void Projectile::StopFlight() {
    live = false;
    StopSequence(flight);
}

Sequence Projectile::Fly() {
    // Read once: it lies on a cache line of the object that a step otherwise leaves alone.
    const Engine& home = engine();
    while (live) {
        co_await NextFrame();
        if (FlightTimeRuns(home)) Advance();
    }
}

void Projectile::MoveTo(Vec2 position) {
    projectileMoveDir = position - object().position();
    object().SetPosition(position);
    // A step without displacement has no direction, so the nose keeps its last one.
    if (baseTransfom && projectileMoveDir != Vec2{})
        baseTransfom->localRotation = projectileMoveDir.angle() - 90;
}

Vec2 Projectile::Strike(const Collider& other) {
    destroyed = true;
    StopFlight();
    return other.ClosestPoint(object().position());
}

}  // namespace skarnwall
