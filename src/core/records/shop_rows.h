// The shop inside a battle: one row for each kind of unit or ammunition, and the rows that battles start
// with.
#pragma once

#include "core/records/by_level.h"
#include "platform/decimal.h"

namespace skarnwall {

struct InitData;

/// What the rows of all placeable units have in common.
struct UnitInfo {
    Decimal cost;
    /// Placed and standing.
    int count = 0;
    /// Free placements left.
    int aid = 0;
    /// The most that may stand at once; 0 is no limit.
    int limit = 0;
    /// The limit for each shop stage of the two-sided battle.
    int limitRate = 0;

    /// What one more costs: nothing while free placements are left.
    Decimal nextCost() const { return aid != 0 ? Decimal() : cost; }
    /// One more is free, or that balance pays for it.
    bool Affords(Decimal balance) const { return aid != 0 || balance >= cost; }
    /// The limit, if any, is reached. A limit can fall below the count in the two-sided battle.
    bool AtLimit() const { return limit != 0 && count >= limit; }
    /// One more can be placed now.
    bool CanPlaceAnother(Decimal balance) const { return Affords(balance) && !AtLimit(); }

    bool operator==(const UnitInfo&) const = default;
};

/// The row of a unit that may have to be unlocked first.
struct LockableUnitInfo : UnitInfo {
    Decimal unlockCost;
    bool unlocked = false;

    bool operator==(const LockableUnitInfo&) const = default;
};

struct BuildingInfo : LockableUnitInfo {
    int hp = 0;
    /// Money that one building yields at each pay-out.
    Decimal income;

    bool operator==(const BuildingInfo&) const = default;
};

using RadarInfo = UnitInfo;
using AntiAirInfo = LockableUnitInfo;
using AntiTankInfo = AntiAirInfo;

/// The row of an interceptor, an attack missile or an anti-tank shell.
struct AntiAirMissileInfo {
    /// The price of one round.
    Decimal cost;
    bool unlocked = false;
    /// Rounds in stock.
    int count = 0;
    /// Free rounds left.
    int aid = 0;
    /// Rounds of the stock that are promised to guns taking aim.
    int readyCount = 0;

    bool operator==(const AntiAirMissileInfo&) const = default;
};

using AntiTankMissileInfo = AntiAirMissileInfo;

/// Every row of one side in one battle. The rows that a kind of battle does not sell stay zero.
struct ShopRows {
    ByBuilding<BuildingInfo> building;
    RadarInfo radar;
    ByLevel<AntiAirInfo> antiAir;
    AntiTankInfo antiTank;
    ByLevel<AntiAirMissileInfo> antiAirMissile;
    AntiTankMissileInfo antiTankMissile;
    ByLevel<AntiAirMissileInfo> attackMissile;

    bool operator==(const ShopRows&) const = default;
};

/// The shop at the start of a campaign level. It sells no attack missiles.
ShopRows LevelShopRows(const InitData& init);

/// The shop at the start of a duel or a two-sided battle. It sells nothing against tanks.
ShopRows DuelShopRows();

/// The rounds that one tap buys go 1, 2, 5, 10 and round again.
constexpr int NextMultiple(int multiple) {
    return multiple == 1 ? 2 : multiple == 2 ? 5 : multiple == 5 ? 10 : 1;
}

/// The price and the income of a building kind, which are the same in every battle.
Decimal BuildingCost(int level);
Decimal BuildingIncome(int level);

}  // namespace skarnwall
