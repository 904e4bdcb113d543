/*
 * Weighs each slot for one decision from the tick, the income, the stocks and the locks. Figures
 * of 100 or more work as a ranking, since Choose then takes the heaviest slot; smaller ones are
 * lottery shares. Buildings weigh either 0 or at least 350, so the lottery is reached only when no
 * building has room. The cells in Advance2Weights must stay in BotSlot order, because position
 * alone ties a weight to its slot.
 */
#include "duel/bot/strategies/strategies.h"

namespace skarnwall {
namespace {

constexpr int kIdleWeight = 30;

bool BelowHalfTarget(const Situation& now) {
    return now.side.income < now.point * "0.5"_dec;
}

Weight Buildings(const Situation& now) {
    if (!now.room()) return 0;
    if (!now.belowTarget()) return 350;
    if (now.tick <= 11) return 950;
    if (BelowHalfTarget(now)) return 850;
    return now.tick >= 18 && now.tick <= 29 ? 450 : 500;
}

Weight Radars(const Situation& now) {
    if (!now.radarPlaceable() || now.tick < 14) return 0;
    if (now.side.radar.count == 0) return 900;
    return now.tick < 41 ? 0 : 80;
}

Weight Battery1(const Situation& now) {
    if (!now.batteryPlaceable(1) || now.tick < 14) return 0;
    if (now.batteries(1) == 0) return 880;
    if (now.batteries(1) == 1 && now.tick >= 21) return 100;
    return now.tick < 41 ? 0 : 60;
}

Weight Interceptors1(const Situation& now) {
    if (!now.canRestock(1) || now.tick < 14) return 0;
    const int n = now.stock(1);
    // One in stock at tick 20 asks for two more at 750. From tick 24 to 30 the stock no longer
    // matters and the weight stays at 40.
    if (now.tick <= 23 && n <= 2) return {750, 3 - n};
    if (now.tick >= 31 && n <= 7) return {80, 2};
    return {40, 1};
}

Weight Battery2(const Situation& now) {
    if (!now.batteryPlaceable(2) || now.tick < 18) return 0;
    // 150 is urgent, yet below the least that buildings weigh while they have room, so a level-2
    // battery waits until they are full.
    return now.batteries(2) == 0 ? 150 : 60;
}

Weight Interceptors2(const Situation& now) {
    if (!now.canRestock(2) || now.tick < 20) return 0;
    return {now.stock(2) < 5 ? 70 : 30, 2};
}

Weight Battery3(const Situation& now) {
    if (!now.batteryPlaceable(3) || now.tick < 20) return 0;
    return now.batteries(3) == 0 ? 120 : 50;
}

Weight Interceptors3(const Situation& now) {
    if (!now.canRestock(3) || now.tick < 22) return 0;
    return {now.stock(3) < 4 ? 60 : 25, 2};
}

Weight Battery4(const Situation& now) {
    if (!now.batteryPlaceable(4) || now.tick < 16) return 0;
    if (now.batteries(4) == 0) return 700;
    if (now.batteries(4) == 1 && now.tick >= 25) return 100;
    return now.tick < 41 ? 0 : 50;
}

Weight Interceptors4(const Situation& now) {
    if (!now.canRestock(4) || now.tick < 16) return 0;
    const int n = now.stock(4);
    if (n < 2) return {600, 2 - n};
    if (n < 5) return {80, 2};
    return {30, 1};
}

Weight Battery5(const Situation& now) {
    if (!now.batteryPlaceable(5) || now.tick < 24) return 0;
    // 750 puts the first battery ahead of buildings, except while the income is below half the
    // target and they weigh 850.
    if (now.batteries(5) == 0 && now.tick >= 26) return 750;
    if (now.batteries(5) == 1 && now.tick >= 36) return 120;
    return now.tick < 51 ? 0 : 60;
}

Weight Interceptors5(const Situation& now) {
    if (!now.canRestock(5) || now.tick < 26) return 0;
    const int n = now.stock(5);
    if (n < 2) return {500, 2 - n};
    if (n < 5) return {90, 2};
    return {40, 1};
}

Weight Attacks(const Situation& now) {
    if (now.tick < 12 || !now.side.allowAttack) return 0;
    if (!now.locked(3) || !now.locked(4)) return now.tick > 23 ? 350 : 380;
    if (!now.locked(1) && now.locked(2)) return BelowHalfTarget(now) ? 200 : 60;
    return 280;
}

// While one of levels 3 and 4 is open and the other locked, this equals the weight of a permitted
// attack: 380 up to tick 23, 350 after it. Choose then draws evenly between the two if nothing is
// heavier.
Weight Unlock(const Situation& now) {
    if (now.tick < 14 || !now.unlockAffordable()) return 0;
    if (now.locked(3) || now.locked(4)) return now.tick > 23 ? 350 : 380;
    return 300;
}

}  // namespace

RandomAI Advance2Weights(const Situation& now) {
    return {
        Buildings(now),
        Radars(now),
        Battery1(now),
        Interceptors1(now),
        Battery2(now),
        Interceptors2(now),
        Battery3(now),
        Interceptors3(now),
        Battery4(now),
        Interceptors4(now),
        Battery5(now),
        Interceptors5(now),
        Attacks(now),
        Unlock(now),
        now.tick > 25 && now.radiusAffordable() && !now.room() ? now.Draw(50, 199) : 0,
        now.tick >= 31 && now.reloadAffordable() && !now.room() ? now.Draw(60, 199) : 0,
        kIdleWeight,
    };
}

}  // namespace skarnwall
