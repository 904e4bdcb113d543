/*
 * Weighs the slots in two phases. Up to kOpeningEnd, buildings below the income target dominate
 * with 950; afterwards they drop to 80 until Defended holds, then shift with what Lacks reports
 * about levels 4 and 5. Choose lets the heaviest weight of 100 or more win outright, so the
 * relative size of the figures sets the order of purchases. AdvanceWeights lists the cells in
 * BotSlot order and leaves out the idle slot, which stays at 0.
 */
#include "duel/bot/strategies/strategies.h"

namespace skarnwall {
namespace {

/// Until this tick it buys nothing but buildings, a radar and level-1 batteries.
constexpr int kOpeningEnd = 13;

// Adds up all levels, so two interceptors of different levels are enough, and they need not match
// the battery that stands.
bool Defended(const Situation& now) {
    int batteries = 0;
    int stock = 0;
    for (int level = 1; level <= kMissileLevels; ++level) {
        batteries += now.batteries(level);
        stock += now.stock(level);
    }
    return batteries > 0 && now.side.radar.count > 0 && stock > 1;
}

bool Lacks(const Situation& now, int level) {
    return now.batteries(level) < 1 || now.stock(level) < 2;
}

bool WantsBattery(const Situation& now, int level) {
    return now.tick > kOpeningEnd && now.batteryPlaceable(level);
}

bool WantsInterceptors(const Situation& now, int level) {
    return now.tick > kOpeningEnd && now.canRestock(level);
}

Weight Buildings(const Situation& now) {
    if (!now.room()) return 0;
    if (now.tick <= kOpeningEnd) return now.belowTarget() ? 950 : 100;
    if (!Defended(now)) return 80;
    if (!now.belowTarget()) return 180;

    const bool lacks4 = Lacks(now, 4);
    const bool lacks5 = Lacks(now, 5);
    // Keeps buildings behind the missing defence. Lacking level 4 at tick 16 they weigh 280, below
    // the 400 of a first level-4 battery and the 350 of its interceptors while fewer than two are
    // in stock.
    if (now.tick < 18) return lacks4 ? 280 : lacks5 ? 350 : 420;
    if (now.tick < 24) return !lacks5 ? 400 : lacks4 ? 300 : 350;
    return !lacks5 ? 450 : lacks4 ? 350 : 400;
}

Weight Radars(const Situation& now) {
    if (!now.radarPlaceable()) return 0;
    if (now.side.radar.count == 0) return now.tick > kOpeningEnd ? 420 : 80;
    return now.tick < 61 ? 0 : 180;
}

Weight Battery1(const Situation& now) {
    if (!now.batteryPlaceable(1)) return 0;
    if (now.tick <= kOpeningEnd) return 80;
    if (now.batteries(1) == 0) return 420;
    if (now.tick >= 19 && now.batteries(1) == 1) return 220;
    return now.tick < 41 ? 80 : 180;
}

/// Batteries 2 to 5 differ only in their figures.
struct BatteryRule {
    int level;
    /// For the first of its level.
    int first;
    /// From `thinFrom`, while the side has fewer than two batteries of `watchedLevel`.
    int thinFrom;
    // The level whose batteries are counted from `thinFrom` on: rule 3 watches level 2, the other
    // rules their own level.
    int watchedLevel;
    int thinDefence;
    int lateFrom;
    int early;
    int late;
};

constexpr BatteryRule kBattery2{2, 280, 51, 2, 200, 71, 120, 160};
constexpr BatteryRule kBattery3{3, 260, 51, 2, 180, 71, 110, 150};
constexpr BatteryRule kBattery4{4, 400, 25, 4, 220, 51, 100, 150};
constexpr BatteryRule kBattery5{5, 380, 25, 5, 200, 71, 90, 140};

// With kBattery4, one battery standing at tick 25 gives 220 and two give 100; from tick 51 two
// give 150. The first of a level is settled before any of these ticks is compared.
Weight Battery(const Situation& now, const BatteryRule& rule) {
    if (!WantsBattery(now, rule.level)) return 0;
    if (now.batteries(rule.level) == 0) return rule.first;
    if (now.tick >= rule.thinFrom && now.batteries(rule.watchedLevel) < 2) return rule.thinDefence;
    return now.tick < rule.lateFrom ? rule.early : rule.late;
}

Weight Interceptors1(const Situation& now) {
    if (!WantsInterceptors(now, 1)) return 0;
    const int n = now.stock(1);
    if (now.tick <= 23 && n < 3) return {380, 3 - n};
    if (now.tick <= 39 && n < 6) return {200, 6 - n};
    if (now.tick >= 51 && n < 15) return {180, 15 - n};
    return {60, 1};
}

Weight Interceptors2(const Situation& now) {
    if (!WantsInterceptors(now, 2)) return 0;
    const int n = now.stock(2);
    if (n < 3) return {240, 3 - n};
    // At tick 80 eight in stock ask for two at 170. Only a stock of ten or more gets to the next
    // line, where ten ask for five at 130.
    if (now.tick >= 51 && n < 10) return {170, 10 - n};
    if (now.tick >= 71 && n < 15) return {130, 15 - n};
    return {90, 1};
}

Weight Interceptors3(const Situation& now) {
    if (!WantsInterceptors(now, 3)) return 0;
    const int n = now.stock(3);
    if (n < 2) return {220, 2};
    if (now.tick > 40 && n == 2) return {180, 2};
    // A stock of exactly 2 has already been answered with two more, so this starts from 3: four in
    // stock at tick 101 ask for four.
    if (now.tick > 100 && n < 8) return {130, 8 - n};
    return {85, 1};
}

Weight Interceptors4(const Situation& now) {
    if (!WantsInterceptors(now, 4)) return 0;
    const int n = now.stock(4);
    if (n < 2) return {350, 2 - n};
    if (now.tick > 15 && n == 2) return {280, 1};
    if (now.tick >= 25 && n < 5) return {180, 5 - n};
    if (now.tick > 80 && n < 8) return {120, 8 - n};
    return {80, 1};
}

Weight Interceptors5(const Situation& now) {
    if (!WantsInterceptors(now, 5)) return 0;
    const int n = now.stock(5);
    if (n < 2) return {320, 2 - n};
    if (now.tick > 17 && n == 2) return {250, 1};
    if (now.tick >= 31 && n < 5) return {160, 5 - n};
    if (now.tick > 100 && n < 8) return {110, 8 - n};
    return {70, 1};
}

Weight Attacks(const Situation& now) {
    if (now.tick < 12) return 0;
    // Tested before levels 3 and 4, so with level 1 open a locked level 2 keeps attacks below 100
    // even if one of those is open.
    if (!now.locked(1) && now.locked(2)) return now.Draw(60, 79);
    if (!now.locked(3) || !now.locked(4)) return now.Draw(100, 149);
    return now.Draw(70, 129);
}

Weight Unlock(const Situation& now) {
    // Asks the price but not the tick. At tick 5 an affordable unlock gives 380 while level 3 or 4
    // is locked, more than the 100 of buildings that have met the target.
    if (!now.unlockAffordable()) return 0;
    return now.locked(3) || now.locked(4) ? 380 : 220;
}

}  // namespace

RandomAI AdvanceWeights(const Situation& now) {
    return {
        Buildings(now),
        Radars(now),
        Battery1(now),
        Interceptors1(now),
        Battery(now, kBattery2),
        Interceptors2(now),
        Battery(now, kBattery3),
        Interceptors3(now),
        Battery(now, kBattery4),
        Interceptors4(now),
        Battery(now, kBattery5),
        Interceptors5(now),
        Attacks(now),
        Unlock(now),
        now.radiusAffordable() ? now.Draw(10, 29) : 0,
        now.reloadAffordable() ? now.Draw(30, 49) : 0,
    };
}

}  // namespace skarnwall
