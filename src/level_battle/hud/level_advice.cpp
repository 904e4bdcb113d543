#include "level_battle/hud/level_advice.h"

#include <algorithm>

#include "level_battle/battle_manager.h"
#include "level_battle/fire_control/magazine.h"

namespace skarnwall {
namespace {

bool Any(const std::vector<Cover>& covers, Cover wanted) {
    return std::ranges::find(covers, wanted) != covers.end();
}

}  // namespace

std::vector<Building*> CoveredSo(std::span<Building* const> buildings, const std::vector<Cover>& covers,
                                 Cover wanted) {
    std::vector<Building*> found;
    for (size_t at = 0; at < buildings.size() && at < covers.size(); ++at) {
        if (covers[at] == wanted) found.push_back(buildings[at]);
    }
    return found;
}

AdviceLine LevelAdvice(BattleManager& battle) {
    if (!battle.step || battle.ended || !battle.isPlay) return {};
    if (!battle.isAttack) {
        if (battle.buildings.empty()) return {"advice_building"};
        if (battle.antiAirs.empty()) return {"advice_battery"};
        const std::vector<Cover>& covers = battle.BaseCover();
        // Out of reach first: no radar can mend it, and it holds without a radar too.
        if (Any(covers, Cover::OutOfReach))
            return {"advice_uncovered", {}, CoveredSo(battle.buildings, covers, Cover::OutOfReach)};
        if (battle.radars.empty()) return {"advice_radar"};
        if (Any(covers, Cover::Unseen))
            return {"advice_radar_late", {}, CoveredSo(battle.buildings, covers, Cover::Unseen)};
    }
    if (const auto shortfall = FindShortfall(battle.MissilesAhead(), battle.RoundsAtHand())) {
        return {battle.isAttack ? "advice_ammo_wave" : "advice_ammo",
                {shortfall->missiles, shortfall->rounds}};
    }
    if (!battle.antiTanks.empty() && battle.rows.antiTankMissile.count == 0) return {"advice_shells"};
    return battle.step->step == 1 && !battle.isAttack ? AdviceLine{"advice_fire"} : AdviceLine{};
}

}  // namespace skarnwall
