// The figures of one duel side, without its units on the field: money, shop rows and upgrades, and what
// they allow it to buy. This is all that the bot's strategies look at.
#pragma once

#include "core/records/attack_stack.h"
#include "core/records/shop_rows.h"
#include "core/records/system_data.h"

namespace skarnwall {

struct SideLedger : ShopRows {
    SideLedger(BattleSide ownSide, int startBalance, const SystemData& profile);

    BattleSide side;
    /// May fall below zero: the bot's multi-step upgrade takes its first step on credit.
    Decimal balance;
    /// Of the standing buildings.
    Decimal income;
    /// The battle copy of the side's profile. Upgrades change only this, so none outlasts the duel.
    SystemData systemDataUpgrade;
    /// Bought, and not yet ordered to launch.
    AttackStack attackStack;
    /// The opening countdown is over.
    bool allowAttack = false;

    static SystemData cloneSystemData(const SystemData& profile) { return profile; }

    AntiAirData& attackData(int level) { return systemDataUpgrade.attack(level).value(); }
    const AntiAirData& attackData(int level) const { return systemDataUpgrade.attack(level).value(); }
    bool affords(Decimal price) const { return price <= balance; }

    /// 0 for a level that does not exist.
    Decimal GetBuildingIncome(int level) const;
    bool CheckAtatckMissileBalance(int level) const;

    // Whether, or how often, the side could make a purchase now. A level that does not exist is refused.

    ByBuilding<bool> CanActionBuyBuilding() const;
    bool CanActionBuyRadar() const;
    bool CanActionBuyAntiAir(int level) const;
    int CanActionBuyAntiAirMissile(int level) const;
    int CanActionBuyAttackMissile(int level) const;
    bool CanActionUpdateRadar() const;
    bool CanActionUpdateRadiusAntiAir(int level) const;
    bool CanActionUpdateDelayAntiAir(int level) const;
    bool CanActionUpdateDelayAttack(int level) const;

private:
    bool canShortenReload(const AntiAirData& record) const;
};

/// A radar earns its second and third ring by its range alone in a duel.
int RadarRingsFor(Decimal radius);

/// Whether one more reload upgrade would leave any reload time.
inline bool HasReloadStepLeft(const AntiAirData& record) {
    return record.delay > record.updateDelayUnit;
}

}  // namespace skarnwall
