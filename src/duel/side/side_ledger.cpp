/*
 * Sets up the figures a side starts a duel with and answers what it may buy. The constructor takes
 * fresh shop rows and a battle copy of the profile, in which duel prices replace the profile's
 * own. The CanAction queries then read rows, upgrades and balance without changing them, so they
 * can be asked at any time. They reserve nothing: each answer holds for the present balance, and
 * two purchases allowed separately may be too dear together.
 */
#include "duel/side/side_ledger.h"

namespace skarnwall {
namespace {

/// Every upgrade of a defender starts at this price in a duel, and gets dearer by as much each time.
constexpr int kUpgradePrice = 5;
constexpr int kDisplayRadiusRate = 20;
constexpr int kSecondRingRadius = 25;
constexpr int kThirdRingRadius = 35;

// Level 1 starts open and the others locked. Level 4, for example, costs 80 to unlock, then 8 for
// its first reload step and 12 more for each later one. From 5 down to 1 in steps of 0.1 makes 40
// steps.
AntiAirData StartingAttack(int level) {
    constexpr ByLevel<int> kPrice{5, 6, 7, 8, 9};
    constexpr ByLevel<float> kPriceGrowth{5, 8, 10, 12, 14};
    constexpr ByLevel<int> kUnlockPrice{0, 10, 30, 80, 120};
    return {.delay = 5,
            .level = level,
            .updateDelayUnit = "0.1"_dec,
            .maxDelay = 1,
            .updateDelayPrice = kPrice(level),
            .updateDelayPriceRate = kPriceGrowth(level),
            .locked = level > 1,
            .unlockPrice = kUnlockPrice(level)};
}

/// Ranges and reload times stay the profile's; the prices become those of a duel.
SystemData BattleCopy(const SystemData& profile, BattleSide side) {
    // A copy by value, so the prices set below never reach the profile.
    SystemData copy = SideLedger::cloneSystemData(profile);
    copy.side = side;
    copy.radarData.updatePrice = kUpgradePrice;
    copy.radarData.updatePriceRate = kUpgradePrice;
    copy.radarData.displayRadiusRate = kDisplayRadiusRate;
    // Worked out from the profile's range, so a radar that enters with a range of 30 has two rings
    // from the start.
    copy.radarData.superLevel = RadarRingsFor(copy.radarData.radius);
    for (int level = 1; level <= kMissileLevels; ++level) {
        AntiAirData& battery = copy.antiAir(level);
        battery.updatePrice = battery.updateDelayPrice = kUpgradePrice;
        battery.updatePriceRate = battery.updateDelayPriceRate = kUpgradePrice;
        battery.displayRadiusRate = kDisplayRadiusRate;
        // Replaces the record outright, so no attack upgrade carries over from the profile. It
        // also fills each level, which attackData relies on when it calls value().
        copy.attack(level) = StartingAttack(level);
    }
    return copy;
}

}  // namespace

int RadarRingsFor(Decimal radius) {
    // Both bounds are exclusive: 25 gives one ring, 26 and 35 give two, 36 gives three.
    if (radius > kThirdRingRadius) return 3;
    return radius > kSecondRingRadius ? 2 : 1;
}

SideLedger::SideLedger(BattleSide ownSide, int startBalance, const SystemData& profile)
    : ShopRows(DuelShopRows()),
      side(ownSide),
      balance(startBalance),
      systemDataUpgrade(BattleCopy(profile, ownSide)) {}

Decimal SideLedger::GetBuildingIncome(int level) const {
    return IsBuildingLevel(level) ? building(level).income : 0;
}

bool SideLedger::CheckAtatckMissileBalance(int level) const {
    return IsMissileLevel(level) && affords(attackMissile(level).cost);
}

ByBuilding<bool> SideLedger::CanActionBuyBuilding() const {
    ByBuilding<bool> buyable;
    for (int level = 1; level <= kBuildingLevels; ++level) {
        buyable(level) = building(level).count < building(level).limit && affords(building(level).cost);
    }
    return buyable;
}

bool SideLedger::CanActionBuyRadar() const {
    // A free radar makes up for a short balance, but not for a full limit.
    return radar.count < radar.limit && (affords(radar.cost) || radar.aid > 0);
}

bool SideLedger::CanActionBuyAntiAir(int level) const {
    if (!IsMissileLevel(level)) return false;
    return antiAir(level).count < antiAir(level).limit && affords(antiAir(level).cost);
}

int SideLedger::CanActionBuyAntiAirMissile(int level) const {
    // Interceptors need a battery: without one of this level the answer is 0, however much money
    // there is.
    if (!IsMissileLevel(level) || antiAir(level).count == 0) return 0;
    return (balance / antiAirMissile(level).cost).toInt();
}

int SideLedger::CanActionBuyAttackMissile(int level) const {
    // A locked level yields 0 whatever the balance, until OnUpgradeMultiAttackReload has opened
    // it.
    if (!IsMissileLevel(level) || attackData(level).locked) return 0;
    return (balance / attackMissile(level).cost).toInt();
}

bool SideLedger::CanActionUpdateRadar() const {
    const RadarData& record = systemDataUpgrade.radarData;
    // This test is what ends the range upgrades, since ExtendRange applies its step without
    // looking at radiusMax.
    return record.radius < record.radiusMax && affords(record.updatePrice);
}

bool SideLedger::CanActionUpdateRadiusAntiAir(int level) const {
    if (!IsMissileLevel(level)) return false;
    const AntiAirData& record = systemDataUpgrade.antiAir(level);
    return record.radius < record.radiusMax && affords(record.updatePrice);
}

bool SideLedger::CanActionUpdateDelayAntiAir(int level) const {
    return IsMissileLevel(level) && canShortenReload(systemDataUpgrade.antiAir(level));
}

bool SideLedger::CanActionUpdateDelayAttack(int level) const {
    return IsMissileLevel(level) && canShortenReload(attackData(level));
}

bool SideLedger::canShortenReload(const AntiAirData& record) const {
    // maxDelay is the shortest reload allowed, despite its name. When initUp lowers it from 1 to
    // 0.5 for attack missiles, a level that had reached 1 can be upgraded again, by 5 steps of
    // 0.1.
    return record.delay > record.maxDelay && affords(record.updateDelayPrice);
}

}  // namespace skarnwall
