/*
 * Decides which weapon answers which enemy and keeps the stock of rounds in step. For missiles and
 * artillery shells it describes the approach together with an estimate of flight time, lets
 * `ChooseBattery` pick, and spends a round of the chosen battery's level. Anti-tank fire works by
 * reservation: a scan pairs unlocked vehicles with free guns, each pairing reserves a round, and
 * the stock falls only when `UseAntiTankMissile` is called.
 */
#include "battlefield/attackers/missile.h"
#include "battlefield/attackers/vehicle_shells.h"
#include "battlefield/contact_names.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "level_battle/base/base_manager.h"

namespace skarnwall {
namespace {

/// From this top speed on, interceptors are hurried.
constexpr float kFastMissile = 23;

}  // namespace

void BaseManager::RemoveEnemies(GameObject& obj, bool isDefenseDestroy, int mach) {
    std::erase(enemies, &obj);
    // The hook runs after the list has shrunk but before the kill is tallied, and it runs even if
    // the object was not listed.
    OnEnemyRemoved();
    if (isDefenseDestroy && IsMissileLevel(mach)) ++resultLevel.missileDestroyCount(mach);
}

void BaseManager::RemoveTargetEnemies(GameObject& obj, bool isDefenseDestroy) {
    std::erase(targetEnemies, &obj);
    OnEnemyRemoved();
    if (isDefenseDestroy && obj.tag == contact::kTank) ++resultLevel.tankDestroyCount;
    if (isDefenseDestroy && obj.tag == contact::kRocketArtillery) ++resultLevel.rocketArtilleryDestroyCount;
}

float BaseManager::fastRate(float topSpeed) const {
    const float excess = std::max(topSpeed - kFastMissile, 0.0f);
    // Up to a top speed of 23 the factor is exactly 1. At 36, with `fps` at 30 and no extra haste,
    // the excess is 13 and the factor 1 - 13 * (0.2 + 0.15) / 13 = 0.65.
    return 1 + excess * ((fps * 0.006666667f + excess * 0.011538462f + extraHaste(topSpeed)) / -13);
}

Engagement BaseManager::MissileEngagement(const Missile& attack) const {
    const auto leadTime = [this, &attack](Vec2 point) {
        const float x = attack.object().position().x;
        const float distance = x - point.x;
        // It is taken to gain on its top speed by the share of its remaining way that lies before the point.
        const float share = distance / (x - attack.endPosition.x);
        // From x 100 to a point at 60, with the end at 20, the share is 40 / 80 = 0.5. Speeds of 8
        // now and 16 at most then average to 12, so the lead time is 40 / 12, about 3.3 seconds,
        // before the factor.
        return distance * fastRate(attack.maxMoveSpeed) / Lerp(attack.speed, attack.maxMoveSpeed, share);
    };
    return {ApproachOf(attack), rows.antiAirMissile, minHeightDefense, leadTime};
}

CorrectAntiAir BaseManager::CheckCorrectMissileAntiAir(std::span<AntiAir* const> batteries,
                                                       const Missile& attack, int lowestLevel) const {
    return ChooseBattery(batteries, MissileEngagement(attack), lowestLevel);
}

CorrectAntiAir BaseManager::CheckCorrectAntiAir(std::span<AntiAir* const> batteries,
                                                const RocketArtilleryShell& attack) const {
    const auto leadTime = [&attack](Vec2 point) {
        // A shell is taken to keep its present speed, so neither a gain in speed nor `fastRate`
        // enters here.
        return (attack.object().position().x - point.x) / attack.speed;
    };
    return ChooseBattery(batteries, {ApproachOf(attack), rows.antiAirMissile, minHeightDefense, leadTime});
}

CorrectAntiAir BaseManager::Engage(const Missile& attack) {
    const CorrectAntiAir match = CheckCorrectMissileAntiAir(antiAirs, attack, attack.mach);
    // The round spent is of the battery's level, which may be above the missile's. It is gone once
    // this returns, so the caller has to fire the match.
    if (match.matchAntiAir) UseAntiAirMissile(match.matchAntiAir->level);
    return match;
}

void BaseManager::MatchWeaponsToRocketArtillerySell(RocketArtilleryShell& attack) {
    const auto [battery, point, rate] = CheckCorrectAntiAir(antiAirs, attack);
    if (!battery) return;
    UseAntiAirMissile(battery->level);
    battery->OnFireRocketArtillery(attack, *point, rate);
}

void BaseManager::UseAntiAirMissile(int lv) {
    if (IsMissileLevel(lv)) --rows.antiAirMissile(lv).count;
    ReloadActiveButton();
}

void BaseManager::AntiTankScan(bool waitting) {
    if (!isAttack) return;
    // Nothing called from this loop may add to or remove from `targetEnemies`, as that would
    // invalidate the iteration.
    for (GameObject* enemy : targetEnemies) {
        if (auto& vehicle = enemy->Get<Vehicle>(); !vehicle.locked) AntiTankFire(vehicle, waitting);
    }
}

void BaseManager::AntiTankFire(Vehicle& target, bool waitting) {
    AntiTankMissileInfo& shells = rows.antiTankMissile;
    const auto gun = std::ranges::find(antiTanks, false, &AntiTank::locked);
    // `readyCount` is the number of rounds promised to guns but not yet fired. With 3 in stock and
    // 3 promised, a free gun still gets no target.
    if (gun == antiTanks.end() || shells.count <= shells.readyCount) return;
    if (std::ranges::count(targetEnemies, &target.object()) == 0) return;
    // Before the shot: it scans again at once, and must find the round taken and the target assigned.
    ++shells.readyCount;
    target.locked = true;
    waitting ? (*gun)->ReadyFire(target) : (*gun)->ReadyFireReplace(target);
}

void BaseManager::UseAntiTankMissile() {
    --rows.antiTankMissile.count;
    // Both counts fall together, so the unpromised rounds stay the same: 5 in stock with 2
    // promised becomes 4 with 1, leaving 3 either way.
    --rows.antiTankMissile.readyCount;
    ReloadActiveButton();
}

}  // namespace skarnwall
