/*
 * Re-aims a shell at its vehicle on each step and settles what its first contact does. `Init`
 * launches it, the base class calls `Advance` while the flight runs, and `OnTriggerEnter` ends the
 * flight, hands the shell back to its pool and releases a struck vehicle.
 */
#include "battlefield/shots/anti_tank_shell.h"

#include "battlefield/battle_hooks.h"
#include "battlefield/contact_names.h"
#include "core/audio_manager.h"
#include "core/play_controler.h"
#include "platform/physics/collider.h"
#include "platform/timing/clock.h"

namespace skarnwall {

void AntiTankShell::Init(Vehicle& vehicle, Vec2 start, float height) {
    speed = 8;
    target = &vehicle;
    targetX = vehicle.object().position().x;
    startPosition = start;
    maxHeight = height;
    StartFlight();
}

void AntiTankShell::Advance() {
    // Once the target is gone the last x stays, so the shell still completes its lob towards that
    // place.
    if (const Vehicle* vehicle = target.get()) targetX = vehicle->object().position().x;
    const float x = object().position().x + speed * Clock::kStep;
    // From a start at 10 to a target at 30, a shell at 15 gives -5 / -20 = 0.25 of the way. A
    // target that moves changes this share, and with it the height.
    const float t = (startPosition.x - x) / (startPosition.x - targetX);
    MoveTo({x, startPosition.y + trajectoryAnimationCurve(t) * maxHeight});
}

void AntiTankShell::OnTriggerEnter(Collider& other) {
    const std::string_view layer = other.object().layer();
    const bool onVehicle = layer == contact::kTankBody || layer == contact::kRocketArtilleryBody;
    if (destroyed || !(onVehicle || layer == contact::kGround || layer == contact::kEndRight)) return;

    PlayControler& pools = *PlayControler::Instance();
    const Vec2 point = Strike(other);
    if (onVehicle) pools.GetAttackMissileAirEffect(point, dame);
    if (layer == contact::kGround) pools.GetAttackMissileGroundEffect(point, dame);

    auto* struck = other.object().FindInParents<Vehicle>();
    LevelBattle* battle = LevelBattle::Live();
    // Both are null when the target is gone and no vehicle was struck; then there is no lock to
    // lift and no scan to run.
    if (Vehicle* meant = target.get(); meant != struck) {
        if (meant) meant->Unlock();
        // The vehicle that is about to be destroyed must not be given a gun by this scan.
        if (struck) struck->locked = true;
        if (battle) battle->AntiTankScan(true);
    }
    if (battle) battle->RemoveEnemies(object(), false, -1);
    pools.ReturnantiTankShell(object());
    if (!struck) return;

    pools.Release(struck->object());
    if (battle) battle->RemoveTargetEnemies(struck->object(), true);
    AudioManager::Instance()->PlayGun(object().position(), 0.2f);
}

}  // namespace skarnwall
