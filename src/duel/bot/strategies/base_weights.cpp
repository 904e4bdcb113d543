/*
 * Ranks the first needs far above the rest and leaves what remains to chance. Missing income, a
 * first radar, a first level-1 battery and its first three interceptors carry 800 to 1000 and so
 * decide the choice outright. Attacks, unlocks and upgrades stay below 100 and win only by
 * lottery. BaseWeights lists the cells in BotSlot order without the idle slot, which stays at 0.
 */
#include "duel/bot/strategies/strategies.h"

namespace skarnwall {
namespace {

Weight Buildings(const Situation& now) {
    if (!now.room()) return 0;
    // Up to tick 23 income outranks a first radar at 950 and a first battery at 900; the 800 from
    // tick 25 on ranks below both.
    if (now.belowTarget() && now.tick <= 23) return 1000;
    if (now.belowTarget() && now.tick >= 25) return 800;
    return 20;
}

Weight Radars(const Situation& now) {
    if (!now.radarPlaceable()) return 0;
    if (now.side.radar.count == 0) return 950;
    return now.tick < 61 ? 0 : 100;
}

Weight Battery1(const Situation& now) {
    if (!now.batteryPlaceable(1)) return 0;
    if (now.batteries(1) == 0) return 900;
    if (now.batteries(1) == 1 && now.tick <= 23) return 100;
    return now.tick < 41 ? 5 : 100;
}

/// Batteries 2 to 5 differ only in their figures.
struct BatteryRule {
    int level;
    /// For the first of its level, from tick 13.
    int first;
    /// From tick 51, while the side has fewer than two batteries of level 2.
    int thinDefence;
    int lateFrom;
    int early;
    int late;
};

constexpr BatteryRule kBattery2{2, 100, 100, 71, 9, 100};
constexpr BatteryRule kBattery3{3, 100, 50, 71, 7, 50};
constexpr BatteryRule kBattery4{4, 90, 40, 71, 5, 50};
constexpr BatteryRule kBattery5{5, 90, 30, 81, 4, 50};

// Before tick 13 even a first battery gets only `early`. At tick 60, with one level-2 battery
// standing, a second level-4 battery gets 40.
Weight Battery(const Situation& now, const BatteryRule& rule) {
    if (!now.batteryPlaceable(rule.level)) return 0;
    if (now.tick >= 13 && now.batteries(rule.level) == 0) return rule.first;
    if (now.tick >= 51 && now.batteries(2) < 2) return rule.thinDefence;
    return now.tick < rule.lateFrom ? rule.early : rule.late;
}

/// From a tick on, a stock below `stock` is topped up to it.
struct TopUp {
    int fromTick;
    int stock;
    int weight;
};

// The first matching row wins, so rows must rise in stock or a later one is never reached. For
// level 1 at tick 60, four in stock fail the first row and match the second: weight 100, two to
// buy.
Weight Interceptors(const Situation& now, int level, std::initializer_list<TopUp> topUps, int oneMore) {
    if (!now.canRestock(level)) return 0;
    const int n = now.stock(level);
    for (const TopUp& topUp : topUps) {
        if (now.tick >= topUp.fromTick && n < topUp.stock) return {topUp.weight, topUp.stock - n};
    }
    return {oneMore, 1};
}

}  // namespace

RandomAI BaseWeights(const Situation& now) {
    return {
        Buildings(now),
        Radars(now),
        Battery1(now),
        Interceptors(now, 1, {{0, 3, 900}, {51, 6, 100}, {81, 15, 80}, {101, 24, 80}}, 20),
        Battery(now, kBattery2),
        Interceptors(now, 2, {{13, 2, 100}, {51, 8, 80}, {71, 15, 80}}, 18),
        Battery(now, kBattery3),
        Interceptors(now, 3, {{13, 1, 100}, {51, 3, 80}, {101, 8, 80}}, 15),
        Battery(now, kBattery4),
        Interceptors(now, 4, {{13, 1, 100}, {101, 3, 80}, {251, 8, 80}}, 15),
        Battery(now, kBattery5),
        Interceptors(now, 5, {{13, 1, 30}, {101, 2, 80}, {251, 8, 80}}, 12),
        now.tick >= 13 ? now.Draw(60, 84) : 0,  // attack
        now.unlockAffordable() ? 80 : 0,
        now.radiusAffordable() ? 40 : 0,
        now.reloadAffordable() ? 40 : 0,
    };
}

}  // namespace skarnwall
