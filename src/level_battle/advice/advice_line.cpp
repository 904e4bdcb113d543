#include "level_battle/advice/advice_line.h"

#include <algorithm>
#include <cmath>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"

namespace skarnwall {
namespace {

std::string Price(Decimal amount) {
    return "$" + amount.text();
}

/// Nearer than this to a unit, a spot is beside it.
constexpr float kBeside = 2.5f;

/// The words for where a spot lies: beside the unit nearest to it, or where it lies against the base, toward
/// the enemy or away from it.
std::string_view WhereKey(const Defence& defence, float x, std::optional<BattleSide> side) {
    const std::vector<const Defender*> units = defence.units();
    if (units.empty()) return "advice_where_between";
    const Defender* nearest = *std::ranges::min_element(
        units, {}, [x](const Defender* unit) { return std::abs(unit->object().position().x - x); });
    if (std::abs(nearest->object().position().x - x) <= kBeside) {
        if (dynamic_cast<const AntiAir*>(nearest)) return "advice_where_beside_battery";
        if (dynamic_cast<const Radar*>(nearest)) return "advice_where_beside_radar";
        if (dynamic_cast<const Building*>(nearest)) return "advice_where_beside_buildings";
    }
    // The enemy fires from the right, but at the right side of a duel from the left.
    const float forward = side == BattleSide::Right ? -1.0f : 1.0f;
    const auto ahead = [&](const Defender* unit) { return (x - unit->object().position().x) * forward > 0; };
    if (std::ranges::all_of(units, ahead)) return "advice_where_front";
    if (std::ranges::none_of(units, ahead)) return "advice_where_behind";
    return "advice_where_between";
}

/// What the search may try: a battery of each level on sale, and a radar, within their rows' limits.
MendAsk AskOf(const BaseFacts& base) {
    MendAsk ask{.strip = base.strip, .side = base.side, .profile = base.profile};
    const auto offer = [&](UnitChoice unit, const UnitInfo& row) {
        if (!row.AtLimit()) ask.options.push_back({unit, row.nextCost(), row.Affords(base.balance)});
    };
    for (int level = 1; level <= kMissileLevels; ++level) {
        const LockableUnitInfo& row = base.rows.antiAir(level);
        if (row.unlocked) offer({UnitKind::AntiAir, level}, row);
    }
    // The battle, not the row, says how many radars may stand.
    UnitInfo radar = base.rows.radar;
    radar.limit = base.mostRadars;
    offer({UnitKind::Radar, 0}, radar);
    return ask;
}

/// Whether a radar can be placed now: one is left under the limit, and the money in hand pays for it.
bool RadarPlaceable(const BaseFacts& base) {
    return std::ranges::any_of(AskOf(base).options, [](const MendOption& option) {
        return option.unit.kind == UnitKind::Radar && option.affordable;
    });
}

/// The line of a gap in the cover, with the mend that the search found for it, or while it searches; the
/// stuck line where nothing that may be placed clears a unit.
AdviceLine WithMend(AdviceLine line, std::string_view stuck, const BaseFacts& base) {
    const MendSearch* search = base.mend ? base.mend(AskOf(base)) : nullptr;
    if (!search || !search->done()) {
        line.mendKey = "advice_mend_searching";
        return line;
    }
    const std::optional<Mend>& mend = search->found();
    if (!mend) {
        line.key = stuck;
        return line;
    }
    const MendOption& option = mend->option;
    const bool radar = option.unit.kind == UnitKind::Radar;
    line.spot = AdviceSpot{option.unit, mend->x};
    line.mendFigures = {std::string(WhereKey(base.defence, mend->x, base.side))};
    if (!radar) line.mendFigures.push_back(std::to_string(option.unit.level));
    line.mendFigures.push_back(Price(option.price));
    if (option.affordable) {
        line.mendKey = radar ? "advice_mend_radar" : "advice_mend_battery";
    } else {
        line.mendKey = radar ? "advice_mend_radar_short" : "advice_mend_battery_short";
        line.mendFigures.push_back(Price(option.price - base.balance));
    }
    return line;
}

/// The lowest level from `level` up whose batteries are on sale; none when all are locked.
std::optional<int> BatteryOnSale(const ShopRows& rows, int level) {
    for (int up = std::max(level, 1); up <= kMissileLevels; ++up) {
        if (rows.antiAir(up).unlocked) return up;
    }
    return std::nullopt;
}

}  // namespace

std::vector<MarkedUnit> Marked(const Verdict& verdict, const Defence& defence) {
    std::vector<MarkedUnit> marked;
    for (const Defender* unit : defence.units()) {
        if (const Breach cause = verdict.of(*unit); cause != Breach::None) marked.push_back({unit, cause});
    }
    return marked;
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
    const auto falling = [&] { return Marked(verdict, defence); };
    const std::optional<int> onSale = BatteryOnSale(base.rows, base.highestThreat);
    if (base.highestThreat > defence.highestBattery()) {
        const std::string level = std::to_string(base.highestThreat);
        if (!onSale) {
            return AdviceLine{keys.outrankedLocked,
                              {level, Price(base.rows.antiAir(base.highestThreat).unlockCost)},
                              falling()};
        }
        return AdviceLine{keys.outranked, {level, Price(base.rows.antiAir(*onSale).nextCost())}, falling()};
    }
    // Nothing is seen without a radar, whatever else the base lacks; but where no radar clears a unit, what
    // falls is out of reach of every battery as it stands.
    const bool blind = defence.radars.empty();
    if (blind) {
        AdviceLine line = WithMend({keys.radar, {}, falling()}, {}, base);
        if (!line.key.empty()) return line;
    }
    if (AnyFalls(verdict, Breach::OutOfReach, defence)) {
        if (base.unstocked) return base.unstocked;
        return WithMend({keys.outOfReach, {}, falling()}, keys.outOfReachStuck, base);
    }
    // A radar that can be placed is still the first need where none alone clears a unit: asked for without a
    // spot, it is not called out of reach.
    if (blind) return AdviceLine{RadarPlaceable(base) ? keys.radar : keys.radarStuck, {}, falling()};
    if (AnyFalls(verdict, Breach::Unseen, defence)) {
        if (base.unstocked) return base.unstocked;
        return WithMend({keys.seenLate, {}, falling()}, keys.seenLateStuck, base);
    }
    if (AnyFalls(verdict, Breach::Reloading, defence)) {
        return WithMend({keys.salvo, {}, falling()}, keys.salvoStuck, base);
    }
    return std::nullopt;
}

}  // namespace skarnwall
