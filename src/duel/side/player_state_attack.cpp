// A side's attack missiles, from the purchase to the hand-over to the fire loops.
#include "duel/battle_controller.h"
#include "duel/side/player_state.h"

namespace skarnwall {
namespace {

// One row for each missile level. Both ranges rise with the level: level 1 flies at 10 to 12,
// level 5 at 30 to 32.
constexpr ByLevel<FlightRange> kFlights{{{
    {30, 40, 10, 12},
    {40, 50, 14, 16},
    {50, 60, 18, 20},
    {60, 80, 24, 26},
    {80, 120, 30, 32},
}}};

}  // namespace

const FlightRange& AttackFlight(int level) {
    return kFlights(level);
}

void PlayerState::OnAttackMissile(int level) {
    // Choosing the selected level again gives 0, so 3 followed by 3 deselects, while 3 followed by
    // 4 switches.
    attackMissileActive = attackMissileActive == level ? 0 : level;
    NotifyAttacked();
}

bool PlayerState::CheckAttackMissilePoinDown() const {
    return viewsEnemyHalf() && activeMenu == DuelTray::Attack &&
           CheckAtatckMissileBalance(attackMissileActive);
}

// Does not look at the balance or the visible half; CheckAttackMissilePoinDown answers for those.
void PlayerState::OnAttackMissilePoinDown(Vec2 target) {
    if (attackMissileActive == 0 || activeMenu != DuelTray::Attack) return;
    OnAttacks(attackMissileActive, target);
    Notify();
}

void PlayerState::OnAttacks(int level, Vec2 target) {
    if (!IsMissileLevel(level)) return;
    const FlightRange& flight = AttackFlight(level);
    // Apex first, then speed: both draw from the generator handed to the side, so swapping them
    // changes what a given generator state yields.
    const float apex = random.Range(flight.lowestApex, flight.highestApex);
    const float speed = random.Range(flight.slowest, flight.fastest);
    Pay(attackMissile(level).cost, yourResult.attackBudget);
    // Counts what waits in attackStack, which is why OnAttackEnemy resets the two together.
    ++attackMissile(level).count;
    attackStack.lv(level).push_back(
        {.speedFrom = speed, .heightFrom = apex, .mach = level, .position = target});
}

void PlayerState::BotAttack(int level, int count, std::span<const float> xs) {
    // Stops at the shorter of the two, so 5 missiles with 3 positions buys 3. Nothing is notified
    // here; BotAttackNotify does that once for a whole batch.
    for (int i = 0; i < count && i < std::ssize(xs); ++i) OnAttacks(level, {xs[i], 0});
}

void PlayerState::OnAttackEnemy() {
    for (int level = 1; level <= kMissileLevels; ++level) {
        // Appends, because an earlier order of this level may still be launching. With 4 listed
        // and 1 gone, 3 are waiting; ordering 2 more makes 6 listed and 5 waiting.
        std::ranges::copy(attackStack.lv(level), std::back_inserter(attackStackRunning.lv(level)));
        attackStackCounting(level) += attackStack.size(level);
        attackMissile(level).count = 0;
        attackStack.lv(level).clear();
    }
    BattleController::Instance()->OnFireAttack(*this);
    Notify();
}

void PlayerState::OnAttackEnemyUpdateCounting(int level, int launched) {
    // `launched` is the total gone from the current list, not the number since the last call.
    if (IsMissileLevel(level)) attackStackCounting(level) = attackStackRunning.size(level) - launched;
    NotifyAttacked();
}

void PlayerState::OnAttackEnemyEnd(int level) {
    if (IsMissileLevel(level)) {
        attackRunning.lv(level) = false;
        attackStackRunning.lv(level).clear();
    }
    NotifyAttacked();
}

}  // namespace skarnwall
