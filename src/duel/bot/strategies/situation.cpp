/*
 * Answers what the side could buy at this moment from its counts, limits, locks and prices,
 * without changing the side.
 */
#include "duel/bot/strategies/situation.h"

namespace skarnwall {

bool Situation::room() const {
    return std::ranges::any_of(side.building, [](const BuildingInfo& row) { return row.count < row.limit; });
}

// Asks the price of a single interceptor; AntiAirMissileAction cuts a larger count to what can be
// paid.
bool Situation::canRestock(int level) const {
    return batteries(level) > 0 && side.affords(side.antiAirMissile(level).cost);
}

bool Situation::radiusAffordable() const {
    const SystemData& upgrades = side.systemDataUpgrade;
    return side.affords(upgrades.radarData.updatePrice) ||
           AnyLevel([&](int level) { return side.affords(upgrades.antiAir(level).updatePrice); });
}

// Looks at prices and locks alone; whether a reload step is left is tested in DelayAction.
bool Situation::reloadAffordable() const {
    return AnyLevel([&](int level) {
        return side.affords(side.systemDataUpgrade.antiAir(level).updateDelayPrice) ||
               (!locked(level) && side.affords(side.attackData(level).updateDelayPrice));
    });
}

bool Situation::unlockAffordable() const {
    return AnyLevel(
        [&](int level) { return locked(level) && side.affords(side.attackData(level).unlockPrice); });
}

// Aid above 0 replaces the price, but not the limit.
bool Situation::placeable(const UnitInfo& row) const {
    return row.count < row.limit && (side.affords(row.cost) || row.aid > 0);
}

}  // namespace skarnwall
