// An anti-tank gun, and the zone that brings vehicles to the notice of fire control.
#pragma once

#include "battlefield/attackers/vehicles.h"
#include "battlefield/defenders/defender.h"
#include "core/pools/pooled_units.h"
#include "platform/signal.h"

namespace skarnwall {

/// Whoever assigns it a target has reserved a round and locked the target beforehand.
class AntiTank : public Defender, public UpgradedUnit {
public:
    /// Taking aim.
    bool locked = false;
    /// The seconds that it aims before each shot.
    float delay = 5;
    Signal<> onShot;

    void Init(float reloadTime) { delay = reloadTime; }
    void Unlock() { locked = false; }
    void ApplyProfile(const SystemData& profile) override;

    void OnFire(Vehicle& target);
    /// Aims, then fires if the target is still there.
    Sequence LockTarget(Vehicle& target);
    void ReadyFire(Vehicle& target) { StartSequence(LockTarget(target)); }
    void ReadyFireReplace(Vehicle& target) { OnFire(target); }
    Sequence ScanNext();

private:
    void OnDestroyed() override;
    /// Gives back the round and the target of a shot that will not be fired.
    void AbandonAim();

    VehicleRef aim;
};

class TargetDetected : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace skarnwall
