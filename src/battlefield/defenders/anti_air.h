// An anti-air battery. Fire control tells it where to burst an interceptor, and when.
// Child 0 is its body and child 1 its range circle.
#pragma once

#include "battlefield/defenders/defender.h"
#include "core/pools/pooled_units.h"
#include "platform/decimal.h"

namespace skarnwall {

class Attacker;

class AntiAir : public Defender, public UpgradedUnit {
public:
    explicit AntiAir(int batteryLevel) : level(batteryLevel) {}

    Decimal radius = 40;
    /// Reloading.
    bool locked = false;
    /// The reload time in seconds.
    Decimal delay = 5;
    int level;
    BattleSide side = BattleSide::Left;

    void Init(int batteryLevel, Decimal range, Decimal reloadTime);
    void Unlock() { locked = false; }

    void ApplyProfile(const SystemData& profile) override;

    // Each bursts an interceptor at `endPos` in `rate` seconds, unless the battery is reloading.
    void OnFire(AttackMissile& attackMissile, Vec2 endPos, float rate);
    void OnFirePVP(AttackMissilePVE& attackMissile, Vec2 endPos, float rate);
    void OnFireRocketArtillery(RocketArtilleryShell& attackMissile, Vec2 endPos, float rate);

private:
    void Launch(Attacker& target, Vec2 endPos, float rate, std::optional<BattleSide> duelSide);
    Sequence UnlockAfterDelay();
    void OnDestroyed() override;
};

}  // namespace skarnwall
