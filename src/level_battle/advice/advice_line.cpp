#include "level_battle/advice/advice_line.h"

#include <algorithm>

#include "battlefield/defenders/anti_air.h"

namespace skarnwall {
namespace {

std::string Price(Decimal amount) {
    return "$" + amount.text();
}

/// The price of one more unit of the row, and whether it can be placed now.
struct Offer {
    std::string price;
    bool open = false;
};

Offer OfferOf(const UnitInfo& row, Decimal balance, int limit) {
    const Decimal price = row.aid != 0 ? Decimal() : row.cost;
    return {Price(price), balance >= price && (limit == 0 || row.count < limit)};
}

/// A placed unit cannot be moved: another is placed where it is needed, or, when none can be now, the stuck
/// line says what to do instead. Both may name the price.
AdviceLine Remedy(std::string_view key, std::string_view stuck, const Offer& offer,
                  std::vector<const Defender*> falling) {
    return {offer.open ? key : stuck, {offer.price}, std::move(falling)};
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

std::optional<AdviceLine> BaseGap(const BaseFacts& base, const std::function<const Verdict&()>& judge,
                                  const GapKeys& keys) {
    const Defence& defence = base.defence;
    if (!base.builds) return AdviceLine{keys.building};
    if (defence.batteries.empty()) return AdviceLine{keys.battery};
    const Verdict& verdict = judge();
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
        return AdviceLine{
            keys.outranked, {level, OfferOf(base.rows.antiAir(*onSale), base.balance, 0).price}, falling()};
    }
    if (AnyFalls(verdict, Breach::OutOfReach, defence)) {
        if (base.unstocked) return base.unstocked;
        // A battery of a level that stands is on sale.
        const AntiAirInfo& row = base.rows.antiAir(onSale.value_or(1));
        return Remedy(keys.outOfReach, keys.outOfReachStuck, OfferOf(row, base.balance, row.limit),
                      falling());
    }
    if (defence.radars.empty()) return AdviceLine{keys.radar, {}, falling()};
    if (AnyFalls(verdict, Breach::Unseen, defence)) {
        if (base.unstocked) return base.unstocked;
        return Remedy(keys.seenLate, keys.seenLateStuck,
                      OfferOf(base.rows.radar, base.balance, base.mostRadars), falling());
    }
    return std::nullopt;
}

}  // namespace skarnwall
