/*
 * Places its weights closely around 100, where Choose stops drawing lots. Buildings at an income
 * below 80 get 102 and beat everything, a first radar or level-1 battery gets 101, and the 99 of
 * buildings at higher incomes only takes part in the lottery. A rich side raises missing batteries
 * and empty stocks above level 1 to 100. Advance3Weights gathers the cells in BotSlot order and
 * lists no idle slot, so that slot is never picked.
 */
#include "duel/bot/strategies/strategies.h"

namespace skarnwall {
namespace {

bool Rich(const Situation& now) {
    return now.side.income > 300;
}

bool AllFull(const Situation& now) {
    return std::ranges::all_of(now.side.building,
                               [](const BuildingInfo& row) { return row.count == row.limit; });
}

bool HeavyAttacksLocked(const Situation& now) {
    return now.locked(3) && now.locked(4) && now.locked(5);
}

Weight Buildings(const Situation& now) {
    if (AllFull(now)) return 0;
    return now.side.income < 80 ? 102 : 99;
}

/// Asks neither the price nor the limit; a radar that cannot be had costs the decision.
Weight Radars(const Situation& now) {
    if (now.tick < 13) return 0;
    if (now.side.radar.count == 0) return 101;
    if (now.tick <= 60) return 0;
    return now.side.radar.count == 1 ? 50 : 10;
}

Weight Battery1(const Situation& now) {
    const AntiAirInfo& row = now.side.antiAir(1);
    if (now.tick < 15 || !now.side.affords(row.cost)) return 0;
    if (row.count == 0) return 101;
    if (row.count == 1) return now.tick < 41 ? 0 : 50;
    return now.tick < 61 || row.count >= row.limit ? 0 : 50;
}

/// Batteries 2 to 5. It takes them in the order 3, 5, 2, 4, which is what `due` says.
Weight Battery(const Situation& now, int level, bool due) {
    const AntiAirInfo& row = now.side.antiAir(level);
    // Comes before `due` and the price, so a rich side gives a missing battery 100 at any tick and
    // outside the usual order.
    if (Rich(now) && row.count == 0) return 100;
    if (!due || !now.side.affords(row.cost)) return 0;
    if (row.count == 0) return 60;
    if (row.count == 1 && now.tick > 60) return 50;
    if (row.count >= row.limit) return 0;
    return now.tick < 81 ? 10 : 50;
}

/// A rich side refills an empty battery without asking the price.
bool RichAndEmpty(const Situation& now, int level) {
    return level > 1 && Rich(now) && now.batteries(level) > 0 && now.stock(level) == 0;
}

/// Levels 1 and 2.
Weight LightInterceptors(const Situation& now, int level, int lateStock) {
    if (RichAndEmpty(now, level)) return {100, 3};
    if (!now.canRestock(level)) return 0;
    const int n = now.stock(level);
    if (n < 3) return {100, 3 - n};
    // At tick 60 four in stock pass the test above and ask for two more here. Stocks below 3 never
    // get this far, so they are first filled to 3 and only then to 6.
    if (now.tick >= 51 && n < 6) return {100, 6 - n};
    if (now.tick > 80 && n < lateStock) return {20, lateStock - n};
    return {10, 1};
}

/// Levels 3 to 5.
Weight HeavyInterceptors(const Situation& now, int level) {
    if (RichAndEmpty(now, level)) return {100, 3};
    if (!now.canRestock(level)) return 0;
    const int n = now.stock(level);
    if (n == 0) return {100, 1};
    if (now.tick >= 51 && n < 3) return {80, 3 - n};
    // Stocks below 3 were caught a line earlier, so this fills 3 to 7 up to 8: five in stock at
    // tick 101 ask for three.
    if (level == 3 && now.tick > 100 && n < 8) return {80, 8 - n};
    return {10, 1};
}

// Measures the attack stack against a quota that grows with the clock. The division drops
// fractions: at tick 20 levels 1 to 5 call for 20, 6, 4, 3 and 2 missiles.
bool NeedsMissiles(const Situation& now, int level) {
    constexpr ByLevel<int> kTicksPerMissile{1, 3, 5, 6, 8};
    return now.side.attackStack.size(level) < now.tick / kTicksPerMissile(level) &&
           now.side.balance > now.side.attackMissile(level).cost && (level == 1 || !now.locked(level));
}

Weight Attacks(const Situation& now) {
    int urge = 0;
    if (now.tick >= 15 && now.tick <= 17 && !HeavyAttacksLocked(now)) urge = now.Draw(50, 99);
    if (now.tick >= 19 && Rich(now)) urge = now.Draw(40, 99);
    // With no level in need the urge is halved, 99 becoming 49. Even the full urge stays below
    // 100, so an attack wins only through the lottery.
    return AnyLevel([&](int level) { return NeedsMissiles(now, level); }) ? urge : urge / 2;
}

// The price is not asked here; UnlockAction checks it and buys nothing when no locked level is
// affordable.
Weight Unlock(const Situation& now) {
    if (now.tick >= 15 && now.tick <= 23 && HeavyAttacksLocked(now)) return 50;
    if (!AnyLevel([&](int level) { return now.locked(level); }, 2)) return 0;
    return now.tick >= 25 ? 30 : 20;
}

}  // namespace

RandomAI Advance3Weights(const Situation& now) {
    return {
        Buildings(now),
        Radars(now),
        Battery1(now),
        LightInterceptors(now, 1, 15),
        Battery(now, 2, now.tick >= 25 && now.batteries(3) > 0),
        LightInterceptors(now, 2, 10),
        Battery(now, 3, now.tick >= 17),
        HeavyInterceptors(now, 3),
        Battery(now, 4, now.tick >= 33 && now.batteries(5) > 0),
        HeavyInterceptors(now, 4),
        Battery(now, 5, now.tick >= 19),
        HeavyInterceptors(now, 5),
        Attacks(now),
        Unlock(now),
        AllFull(now) && now.radiusAffordable() ? now.Draw(40, 69) : 0,
        AllFull(now) && now.reloadAffordable() ? now.Draw(50, 79) : 0,
    };
}

}  // namespace skarnwall
