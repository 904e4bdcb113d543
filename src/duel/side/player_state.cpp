/*
 * Carries one side of a duel through its clock, from the opening to the result. A tick enters
 * through FrameUp, which pays income, passes any level-up to initUp and notifies once after both.
 * Money leaves through SpendGold, or through Pay, which also books it to a tally. The ways to end
 * a duel meet in Conclude, which sets the tallies and the outcome before it notifies.
 */
#include "duel/side/player_state.h"

#include "duel/duel_clock.h"

namespace skarnwall {
namespace {

constexpr ByBuilding<int> kBuildingLimitStep{3, 3, 3, 2, 2, 2, 1, 1, 1};
constexpr Decimal kLateAttackReloadFloor = "0.5"_dec;

}  // namespace

PlayerState::PlayerState(BattleSide ownSide, int startBalance, SystemData& profile, std::string name,
                         bool allow, Random& rules)
    : SideLedger(ownSide, startBalance, profile),
      systemData(profile),
      playerName(std::move(name)),
      allowUpdateUI(allow),
      activeLeftScreen(ownSide == BattleSide::Left),
      random(rules) {}

void PlayerState::initUp(int levelUp) {
    if (levelUp == 0) {
        static_cast<ShopRows&>(*this) = DuelShopRows();
        attackStack = attackStackRunning = {};
        attackRunning = {};
    }
    // Level 0 leaves here after its reset, as does kNoLevelUp, so a plain tick raises no limit.
    if (levelUp < 1 || levelUp > kLastLevelUp) return;

    // The steps add up: after level-ups 1 to 6 the limit of building level 1 has grown by 18, that
    // of level 9 by 6.
    for (int level = 1; level <= kBuildingLevels; ++level) building(level).limit += kBuildingLimitStep(level);
    if (levelUp == kLastLevelUp) {
        for (auto& attack : systemDataUpgrade.attack) attack->maxDelay = kLateAttackReloadFloor;
    } else if (levelUp > 1) {
        // Level-ups 2 to 5 allow one more battery of level 1 to 4 respectively.
        ++antiAir(levelUp - 1).limit;
    }
}

void PlayerState::FrameUp(int levelUp) {
    const Decimal pay = income / kTicksPerIncome;
    balance += pay;
    yourResult.income += pay;
    initUp(levelUp);
    Notify();
}

bool PlayerState::SpendGold(Decimal amount) {
    balance -= amount;
    Notify();
    return true;
}

void PlayerState::Pay(Decimal amount, Decimal& budget) {
    balance -= amount;
    budget += amount;
}

void PlayerState::StartAttack() {
    allowAttack = true;
    Notify();
}

void PlayerState::EndGame(bool win) {
    openMenuInGame = true;
    // Needs setEnemy to have been called. Conclude copies the tally, so later changes to the
    // enemy's do not reach this result.
    Conclude(win, enemy->yourResult);
}

void PlayerState::Conclude(bool win, const ResultLevel& enemyTally) {
    enemyResult = enemyTally;
    endGame = true;
    isWin = win;
    Notify();
}

}  // namespace skarnwall
