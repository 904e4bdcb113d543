#include "duel/screen/advice.h"

#include <algorithm>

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
    if (side.income == 0)
        return {side.side == BattleSide::Left ? "duel_advice_build" : "duel_advice_build_left"};
    if (side.antiAirs.empty()) return {"duel_advice_battery"};
    const Verdict& verdict = BattleController::Instance()->FollowCover(side).verdict();
    const Defence defence{side.buildings, side.antiAirs, side.radars};
    // The line speaks of the most pressing gap, and marks every unit that would fall, whatever the cause.
    // Out of reach first: no radar can mend it, and it holds without a radar too.
    if (AnyFalls(verdict, Cover::OutOfReach, defence))
        return {"duel_advice_uncovered", {}, Falling(verdict, defence)};
    if (side.radars.empty()) return {"duel_advice_radar", {}, Falling(verdict, defence)};
    if (AnyFalls(verdict, Cover::Unseen, defence))
        return {"duel_advice_radar_late", {}, Falling(verdict, defence)};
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
