#include "level_battle/advice/advice_line.h"

#include <algorithm>

#include "battlefield/defenders/anti_air.h"

namespace skarnwall {
namespace {

std::string Price(Decimal amount) {
    return "$" + amount.text();
}

/// A placed unit cannot be moved: another of the row is placed where it is needed, or, when none can be now,
/// the stuck line says what to do instead. Both may name the price.
AdviceLine Remedy(std::string_view key, std::string_view stuck, const UnitInfo& row, Decimal balance,
                  std::vector<const Defender*> falling) {
    return {row.CanPlaceAnother(balance) ? key : stuck, {Price(row.nextCost())}, std::move(falling)};
}

int HighestBattery(const Defence& defence) {
    int highest = 0;
    for (const AntiAir* battery : defence.batteries) highest = std::max(highest, battery->level);
    return highest;
}

/// The lowest level from `level` up whose batteries are on sale; none when all are locked.
std::optional<int> BatteryOnSale(const ShopRows& rows, int level) {
    for (int up = std::max(level, 1); up <= kMissileLevels; ++up) {
        if (rows.antiAir(up).unlocked) return up;
    }
    return std::nullopt;
}

}  // namespace

std::vector<const Defender*> Falling(const Verdict& verdict, const Defence& defence) {
    std::vector<const Defender*> found = defence.units();
    std::erase_if(found, [&verdict](const Defender* unit) { return verdict.of(*unit) == Breach::None; });
    return found;
}

bool AnyFalls(const Verdict& verdict, Breach breach, const Defence& defence) {
    return std::ranges::any_of(defence.units(),
                               [&](const Defender* unit) { return verdict.of(*unit) == breach; });
}

std::optional<AdviceLine> BaseGap(const BaseFacts& base, const std::function<const Verdict*()>& judge,
                                  const GapKeys& keys) {
    const Defence& defence = base.defence;
    if (!base.builds) return AdviceLine{keys.building};
    if (defence.batteries.empty()) return AdviceLine{keys.battery};
    const Verdict* judged = judge();
    if (!judged) return AdviceLine{keys.judging};
    const Verdict& verdict = *judged;
    // Only a line that is given marks what would fall: the line is chosen at every picture.
    const auto falling = [&] { return Falling(verdict, defence); };
    const std::optional<int> onSale = BatteryOnSale(base.rows, base.highestThreat);
    if (base.highestThreat > HighestBattery(defence)) {
        const std::string level = std::to_string(base.highestThreat);
        if (!onSale) {
            return AdviceLine{keys.outrankedLocked,
                              {level, Price(base.rows.antiAir(base.highestThreat).unlockCost)},
                              falling()};
        }
        return AdviceLine{keys.outranked, {level, Price(base.rows.antiAir(*onSale).nextCost())}, falling()};
    }
    if (AnyFalls(verdict, Breach::OutOfReach, defence)) {
        if (base.unstocked) return base.unstocked;
        // A battery of a level that stands is on sale.
        return Remedy(keys.outOfReach, keys.outOfReachStuck, base.rows.antiAir(onSale.value_or(1)),
                      base.balance, falling());
    }
    if (defence.radars.empty()) return AdviceLine{keys.radar, {}, falling()};
    if (AnyFalls(verdict, Breach::Unseen, defence)) {
        if (base.unstocked) return base.unstocked;
        RadarInfo radar = base.rows.radar;
        radar.limit = base.mostRadars;
        return Remedy(keys.seenLate, keys.seenLateStuck, radar, base.balance, falling());
    }
    if (AnyFalls(verdict, Breach::Reloading, defence)) {
        return Remedy(keys.salvo, keys.salvoStuck, base.rows.antiAir(onSale.value_or(1)), base.balance,
                      falling());
    }
    return std::nullopt;
}

}  // namespace skarnwall
