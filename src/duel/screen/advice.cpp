#include "duel/screen/advice.h"

#include <algorithm>

#include "battlefield/field.h"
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

/// The line that asks for rounds of the enemy's highest level, when no battery that stops it has any.
std::optional<AdviceLine> Unstocked(const PlayerState& side, int highestThreat) {
    if (CanIntercept(side, highestThreat)) return std::nullopt;
    if (highestThreat <= 1) return AdviceLine{"duel_advice_interceptors"};
    return AdviceLine{"duel_advice_interceptors_level", {std::to_string(highestThreat)}};
}

}  // namespace

AdviceLine BaseAdvice(PlayerState& side) {
    if (side.viewsEnemyHalf() || side.openMenuInGame || side.activeMenu == DuelTray::Upgrades) return {};
    // The first line says whence the enemy fires. A duel sells every battery level, so none is locked.
    const GapKeys gaps{
        .judging = "advice_judging",
        .building = side.side == BattleSide::Left ? "duel_advice_build" : "duel_advice_build_left",
        .battery = "duel_advice_battery",
        .outranked = "duel_advice_outranked",
        .outrankedLocked = "duel_advice_outranked",
        .outOfReach = "duel_advice_uncovered",
        .outOfReachStuck = "duel_advice_uncovered_wait",
        .radar = "duel_advice_radar",
        .radarStuck = "duel_advice_radar_wait",
        .seenLate = "duel_advice_radar_late",
        .seenLateStuck = "duel_advice_radar_late_wait",
        // The enemy's launches are not known ahead, so no salvo is judged.
        .salvo = "duel_advice_uncovered",
        .salvoStuck = "duel_advice_uncovered_wait"};
    // The enemy can fire no level that it has not unlocked.
    const int highestThreat =
        HighestLevel([&enemy = *side.enemy](int level) { return !enemy.attackData(level).locked; });
    // Buildings earn a duel's money, so a side without income still lacks them.
    const BaseFacts base{
        .builds = side.income != 0,
        .defence = side.defence(),
        .highestThreat = highestThreat,
        .rows = side,
        .balance = side.balance,
        .mostRadars = side.radar.limit,
        .unstocked = Unstocked(side, highestThreat),
        .strip = {field::StripStart(side.side), field::StripStart(side.side) + field::kStripWidth},
        .side = side.side,
        .profile = &side.systemDataUpgrade,
        .mend = [&side](const MendAsk& ask) { return &BattleController::Instance()->WatchMend(side, ask); }};
    const auto judge = [&side]() -> const Verdict* {
        return BattleController::Instance()->WatchCover(side).known();
    };
    if (auto gap = BaseGap(base, judge, gaps)) return *std::move(gap);
    if (base.unstocked) return *base.unstocked;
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
