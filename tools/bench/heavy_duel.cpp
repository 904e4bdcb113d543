#include "bench/heavy_duel.h"

#include "battlefield/field.h"
#include "bench/fresh_game.h"
#include "core/play_controler.h"
#include "spar/match.h"

namespace skarnwall {
namespace {

/// The duel's clock levels up every ten minutes; after the sixth the limits stay.
constexpr int kTicksToLastLimits = 6 * 120;
/// Enough for every battery for as long as anything is measured.
constexpr int kInterceptorStock = 100'000;
constexpr int kBalance = 1'000'000;
constexpr int kLaunchesPerStep = 2;
/// Game seconds; one tick of the duel's clock.
constexpr float kRebuildSeconds = 5;

Vec2 Ground(const PlayerState& side, float depth) {
    return {side.side == BattleSide::Left ? depth : field::kDuelWidth - depth, 0};
}

}  // namespace

HeavyDuel::HeavyDuel(int missileCount) : missiles(missileCount), game(OptionsIn(scratch)) {
    RunToMenu(game, driver);
    duel = &StartDuel(engine(), driver, {});
    driver.Wait(1);
    for (int tick = 0; tick < kTicksToLastLimits; ++tick) duel->ExecuteTask();
    Refill();
}

int HeavyDuel::missilesInFlight() const {
    return static_cast<int>(PlayControler::Instance()->pool(PoolKind::AttackMissilePVE).inUse().size());
}

void HeavyDuel::Refill() {
    PlayerState& left = duel->LeftPlayer();
    PlayerState& right = duel->RightPlayer();
    if (left.endGame) throw DriveError("the heavy duel has ended");
    const Clock& clock = engine().clock;
    if (!rebuilt || clock.since(*rebuilt) >= kRebuildSeconds) {
        rebuilt = clock.step();
        FillBase(left);
        FillBase(right);
    }
    // A side's fire loops launch one missile at a time. Many from the same point in the same step would fly
    // as one cluster for the rest of their way.
    for (int launch = 0; launch < kLaunchesPerStep && missilesInFlight() < missiles; ++launch)
        Launch(launches++ % 2 == 0 ? left : right);
}

void HeavyDuel::Settle(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / Clock::kStep); ++frame) {
        engine().RunFrame();
        Refill();
    }
}

void HeavyDuel::FillBase(PlayerState& side) {
    side.balance = kBalance;
    BotController hands(side, kHighestIntelligence, dice);
    for (int level = 1; level <= kBuildingLevels; ++level) {
        while (side.building(level).count < side.building(level).limit)
            side.DragItemEndBuilding(hands.InstanceBuilding(level, Ground(side, dice.Range(1.0f, 39.0f))));
    }
    while (side.radar.count < side.radar.limit)
        side.DragItemEndRadar(hands.InstanceRadar(Ground(side, dice.Range(18.0f, 30.0f))));
    for (int level = 1; level <= kMissileLevels; ++level) {
        while (side.antiAir(level).count < side.antiAir(level).limit)
            side.DragItemEndAntiAir(hands.InstanceAntiAir(level, Ground(side, dice.Range(8.0f, 32.0f))));
        side.antiAirMissile(level).count = kInterceptorStock;
    }
}

void HeavyDuel::Launch(PlayerState& attacker) {
    const int level = launches / 2 % kMissileLevels + 1;
    // Bought as a player buys it, for the game's own speed and apex, and sent off at once. It comes down on
    // the open ground before the enemy's strip, in reach of its radars and batteries: a full base under this
    // much fire would be flat within seconds, and the field would no longer be at its limits.
    attacker.OnAttacks(level, Ground(*attacker.enemy, dice.Range(field::kStripWidth, field::kWidth)));
    std::vector<Attack>& bought = attacker.attackStack.lv(level);
    duel->FireAttack(bought.back(), attacker.side);
    bought.pop_back();
    attacker.attackMissile(level).count = 0;
}

}  // namespace skarnwall
