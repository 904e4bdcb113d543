#include "duel/screen/advice.h"

#include <algorithm>

#include "duel/battle_controller.h"

namespace skarnwall {
namespace {

/// Some battery that stops the highest level of the enemy's missiles has rounds of its own level; with none
/// unlocked, any battery.
bool CanIntercept(const PlayerState& side, int highestThreat) {
    for (int level = std::max(highestThreat, 1); level <= kMissileLevels; ++level) {
        if (side.antiAir(level).count > 0 && side.antiAirMissile(level).count > 0) return true;
    }
    return false;
}

/// The highest level that the side has unlocked: it can fire no other.
int HighestAttack(const PlayerState& enemy) {
    for (int level = kMissileLevels; level >= 1; --level) {
        if (!enemy.attackData(level).locked) return level;
    }
    return 0;
}

}  // namespace

AdviceLine BaseAdvice(PlayerState& side) {
    if (side.viewsEnemyHalf() || side.openMenuInGame || side.activeMenu == DuelTray::Upgrades) return {};
    // The first line says whence the enemy fires. A duel sells every battery level, so none is locked.
    const GapKeys gaps{
        .building = side.side == BattleSide::Left ? "duel_advice_build" : "duel_advice_build_left",
        .battery = "duel_advice_battery",
        .outranked = "duel_advice_outranked",
        .outrankedLocked = "duel_advice_outranked",
        .outOfReach = "duel_advice_uncovered",
        .outOfReachStuck = "duel_advice_uncovered_wait",
        .radar = "duel_advice_radar",
        .seenLate = "duel_advice_radar_late",
        .seenLateStuck = "duel_advice_radar_late_wait"};
    // Buildings earn a duel's money, so a side without income still lacks them.
    const BaseFacts base{.builds = side.income != 0,
                         .defence = side.defence(),
                         .highestThreat = HighestAttack(*side.enemy),
                         .rows = side,
                         .balance = side.balance,
                         .mostRadars = side.radar.limit};
    const auto judge = [&side]() -> const Verdict& {
        return BattleController::Instance()->FollowCover(side).verdict();
    };
    std::optional<AdviceLine> gap = BaseGap(base, judge, gaps);
    const bool intercepts = CanIntercept(side, base.highestThreat);
    // Without rounds of the level that the enemy fires, no layout holds: they come before the cover's gaps.
    const bool lacksUnit = gap && (gap->key == gaps.building || gap->key == gaps.battery ||
                                   gap->key == gaps.outranked || gap->key == gaps.radar);
    if (gap && (lacksUnit || intercepts)) return *std::move(gap);
    if (!intercepts) {
        if (base.highestThreat <= 1) return {"duel_advice_interceptors"};
        return {"duel_advice_interceptors_level", {std::to_string(base.highestThreat)}};
    }
    if (side.allowAttack && side.yourResult.attackBudget == 0) return {"duel_advice_attack"};
    return {};
}

std::string_view AttackAdvice(const PlayerState& side) {
    if (!side.allowAttack) return "duel_guide_truce";
    if (!side.attackStack.empty()) return "duel_guide_fire";
    if (side.attackMissileActive == 0) return "duel_guide_pick";
    return side.CheckAtatckMissileBalance(side.attackMissileActive) ? "duel_guide_aim" : "duel_guide_money";
}

}  // namespace skarnwall
