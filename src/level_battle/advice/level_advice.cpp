#include "level_battle/advice/level_advice.h"

#include "level_battle/battle_manager.h"
#include "level_battle/fire_control/magazine.h"

namespace skarnwall {
namespace {

constexpr GapKeys kGaps{.building = "advice_building",
                        .battery = "advice_battery",
                        .outOfReach = "advice_uncovered",
                        .radar = "advice_radar",
                        .seenLate = "advice_radar_late"};

}  // namespace

AdviceLine LevelAdvice(BattleManager& battle) {
    if (!battle.step || battle.ended || !battle.isPlay) return {};
    if (!battle.isAttack) {
        const Defence defence = battle.defence();
        const auto judge = [&battle]() -> const Verdict& { return battle.FollowCover().verdict(); };
        if (auto gap = BaseGap(!battle.buildings.empty(), defence, judge, kGaps)) return *std::move(gap);
    }
    if (const auto shortfall = FindShortfall(battle.MissilesAhead(), battle.RoundsAtHand())) {
        return {battle.isAttack ? "advice_ammo_wave" : "advice_ammo",
                {shortfall->missiles, shortfall->rounds}};
    }
    if (!battle.antiTanks.empty() && battle.rows.antiTankMissile.count == 0) return {"advice_shells"};
    return battle.step->step == 1 && !battle.isAttack ? AdviceLine{"advice_fire"} : AdviceLine{};
}

bool SaysReady(const AdviceLine& line) {
    return line.key.empty() || line.key == "advice_fire" || line.key == "advice_shells";
}

}  // namespace skarnwall
