#include "duel/screen/advice.h"

#include "duel/battle_controller.h"

namespace skarnwall {
namespace {

bool CanIntercept(const PlayerState& side) {
    for (int level = 1; level <= kMissileLevels; ++level) {
        if (side.antiAir(level).count > 0 && side.antiAirMissile(level).count > 0) return true;
    }
    return false;
}

}  // namespace

AdviceLine BaseAdvice(PlayerState& side) {
    if (side.viewsEnemyHalf() || side.openMenuInGame || side.activeMenu == DuelTray::Upgrades) return {};
    // The first line says whence the enemy fires.
    const GapKeys gaps{
        .building = side.side == BattleSide::Left ? "duel_advice_build" : "duel_advice_build_left",
        .battery = "duel_advice_battery",
        .outOfReach = "duel_advice_uncovered",
        .radar = "duel_advice_radar",
        .seenLate = "duel_advice_radar_late"};
    const Defence defence = side.defence();
    const auto judge = [&side]() -> const Verdict& {
        return BattleController::Instance()->FollowCover(side).verdict();
    };
    // Buildings earn a duel's money, so a side without income still lacks them.
    if (auto gap = BaseGap(side.income != 0, defence, judge, gaps)) return *std::move(gap);
    if (!CanIntercept(side)) return {"duel_advice_interceptors"};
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
