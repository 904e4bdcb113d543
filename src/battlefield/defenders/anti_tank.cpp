/*
 * Runs an anti-tank gun's cycle of aiming, firing and asking the level battle for the next target.
 * LockTarget waits out the aim, then either fires or gives the shot up, and both ways end in a
 * scan. TargetDetected starts the cycle from outside, by reporting vehicles that enter the zone.
 */
#include "battlefield/defenders/anti_tank.h"

#include "battlefield/contact_names.h"
#include "battlefield/shots/anti_tank_shell.h"
#include "core/play_controler.h"
#include "platform/drawing/particles.h"
#include "platform/physics/collider.h"

namespace skarnwall {
namespace {

constexpr Vec2 kMuzzle{1, 1};
constexpr Vec2 kCurveStart{0.5f, 0.5f};
constexpr float kLobHeight = 6.8f;

}  // namespace

void AntiTank::ApplyProfile(const SystemData& profile) {
    delay = profile.antiTank.delay.toFloat();
    hp = profile.antiTank.hp;
    locked = false;
}

// The shell flies even when no level battle is live; only the round count and the scan are left
// out then.
void AntiTank::OnFire(Vehicle& target) {
    LevelBattle* battle = LevelBattle::Live();
    if (battle) battle->UseAntiTankMissile();
    const Vec2 gun = object().position();
    PlayControler::Instance()
        ->GetantiTankShell(gun + kMuzzle)
        .Get<AntiTankShell>()
        .Init(target, gun + kCurveStart, kLobHeight);
    PlayParticles(object());
    onShot.Emit();
    if (battle) battle->AntiTankScan(true);
}

Sequence AntiTank::LockTarget(Vehicle& target) {
    locked = true;
    aim = &target;
    co_await Seconds(delay);
    // Unlocked before OnFire, so that the gun is already free when the scan at the end of OnFire
    // runs. After the wait only `aim` may be used, since the vehicle behind `target` can be gone.
    locked = false;
    if (Vehicle* vehicle = aim.get()) {
        OnFire(*vehicle);
    } else {
        AbandonAim();
        if (LevelBattle* battle = LevelBattle::Live()) battle->AntiTankScan(false);
    }
}

Sequence AntiTank::ScanNext() {
    co_await Seconds(delay);
    locked = true;
}

// If the vehicle is gone there is nothing to unlock, but the reserved round still goes back.
void AntiTank::AbandonAim() {
    if (Vehicle* vehicle = aim.get()) vehicle->Unlock();
    if (LevelBattle* battle = LevelBattle::Live()) battle->ReleaseAntiTankMissile();
}

void AntiTank::OnDestroyed() {
    const bool wasAiming = locked;
    if (wasAiming) AbandonAim();
    PlayControler::Instance()->ReturnantiTank(object());
    ReturnSmokes();
    if (LevelBattle* battle = LevelBattle::Live()) {
        // The gun is removed before the scan, so that the target it gave up is offered with this
        // gun already reported lost.
        battle->RemoveAntiTank(*this);
        if (wasAiming) battle->AntiTankScan(true);
    }
}

void TargetDetected::OnTriggerEnter(Collider& other) {
    const GameObject& body = other.object();
    if (body.tag != contact::kTankBody && body.tag != contact::kRocketArtilleryBody) return;
    auto* vehicle = body.FindInParents<Vehicle>();
    // Even one that a scan has given a gun already: a second gun that is free takes aim at it too.
    if (LevelBattle* battle = LevelBattle::Live(); battle && vehicle) battle->AntiTankFire(*vehicle, true);
}

}  // namespace skarnwall
