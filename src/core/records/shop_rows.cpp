/*
 * Builds the price list of a battle in two steps. `PricedRows` fills in what level battles and
 * duels share, and then either `LevelShopRows` adds the limits and gifts of one campaign level, or
 * `DuelShopRows` adds the fixed terms of a duel. The tables are read by level, counted from 1.
 */
#include "core/records/shop_rows.h"

#include "core/records/campaign_data.h"

namespace skarnwall {
namespace {

constexpr ByBuilding<int> kBuildingCost{2, 4, 6, 10, 16, 24, 34, 46, 60};
// Each income is half the cost of the same building: kind 4 costs 10 and brings 5.
constexpr ByBuilding<int> kBuildingIncome{1, 2, 3, 5, 8, 12, 17, 23, 30};
// The 0 for the first kind is what makes it start unlocked in every level battle, through `Grant`.
constexpr ByBuilding<int> kBuildingUnlockCost{0, 8, 10, 12, 16, 22, 28, 36, 46};
constexpr ByLevel<int> kAntiAirCost{18, 25, 35, 50, 70};
constexpr ByLevel<int> kAntiAirUnlockCost{0, 5, 8, 20, 35};
constexpr int kRadarCost = 30;

constexpr ByLevel<Decimal> kLevelInterceptorCost{"0.5"_dec, 1, 2, 3, 4};
constexpr int kAntiTankCost = 18;
constexpr int kAntiTankUnlockCost = 10;
constexpr Decimal kAntiTankShellCost = "0.5"_dec;

constexpr ByBuilding<int> kDuelBuildingLimit{6, 6, 5, 5, 4, 4, 3, 3, 3};
constexpr ByBuilding<int> kDuelBuildingLimitRate{3, 3, 2, 2, 2, 2, 2, 1, 1};
constexpr int kDuelDefenderLimit = 2;
constexpr ByLevel<int> kDuelInterceptorCost{2, 4, 6, 10, 20};
constexpr ByLevel<Decimal> kDuelAttackCost{"1.5"_dec, 4, 8, 15, 30};

/// The prices of buildings, radars and batteries, which every battle shares.
ShopRows PricedRows() {
    ShopRows rows;
    for (int level = 1; level <= kBuildingLevels; ++level) {
        rows.building(level).cost = BuildingCost(level);
        rows.building(level).income = BuildingIncome(level);
        rows.building(level).unlockCost = kBuildingUnlockCost(level);
    }
    for (int level = 1; level <= kMissileLevels; ++level) {
        rows.antiAir(level).cost = kAntiAirCost(level);
        rows.antiAir(level).unlockCost = kAntiAirUnlockCost(level);
    }
    rows.radar.cost = kRadarCost;
    return rows;
}

/// A kind starts unlocked if the level gives some away, or if unlocking it costs nothing.
void Grant(LockableUnitInfo& row, int freePlacements, int limit) {
    // Reads `unlockCost`, so the row must be priced before this call. `Building2` costs 8 to
    // unlock: with no free placements it starts locked, with one it starts unlocked.
    row.aid = freePlacements;
    row.limit = limit;
    row.unlocked = freePlacements > 0 || row.unlockCost == 0;
}

}  // namespace

ShopRows LevelShopRows(const InitData& init) {
    ShopRows rows = PricedRows();
    for (int level = 1; level <= kBuildingLevels; ++level) {
        Grant(rows.building(level), init.building(level), init.buildingLimit(level));
    }
    for (int level = 1; level <= kMissileLevels; ++level) {
        Grant(rows.antiAir(level), init.antiAir(level), init.antiAirLimit(level));
        rows.antiAirMissile(level).cost = kLevelInterceptorCost(level);
    }
    // Radars have no unlock price here, so their gift and limit are set without `Grant`.
    rows.radar.aid = init.radar;
    rows.radar.limit = init.radarLimit;
    rows.antiTank.cost = kAntiTankCost;
    // Must come before `Grant`, which decides from this price whether the gun starts locked.
    rows.antiTank.unlockCost = kAntiTankUnlockCost;
    Grant(rows.antiTank, init.antiTank, init.antiTankLimit);
    rows.antiTankMissile.cost = kAntiTankShellCost;
    return rows;
}

ShopRows DuelShopRows() {
    ShopRows rows = PricedRows();
    for (int level = 1; level <= kBuildingLevels; ++level) {
        // Set directly and not through `Grant`, since the shared rows carry unlock prices that
        // would leave most kinds locked in a duel.
        rows.building(level).unlocked = true;
        rows.building(level).limit = kDuelBuildingLimit(level);
        rows.building(level).limitRate = kDuelBuildingLimitRate(level);
    }
    for (int level = 1; level <= kMissileLevels; ++level) {
        rows.antiAir(level).unlocked = true;
        rows.antiAir(level).limit = kDuelDefenderLimit;
        rows.antiAir(level).limitRate = 1;
        rows.antiAirMissile(level).cost = kDuelInterceptorCost(level);
        rows.attackMissile(level).cost = kDuelAttackCost(level);
    }
    // Each duel list includes one free battery of level 1 and one free radar.
    rows.antiAir(1).aid = 1;
    rows.radar.aid = 1;
    rows.radar.limit = kDuelDefenderLimit;
    rows.radar.limitRate = 1;
    return rows;
}

// A level outside 1 to 9 throws `std::out_of_range` from the table.
Decimal BuildingCost(int level) {
    return kBuildingCost(level);
}

Decimal BuildingIncome(int level) {
    return kBuildingIncome(level);
}

}  // namespace skarnwall
