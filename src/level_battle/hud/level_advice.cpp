#include "level_battle/hud/level_advice.h"

#include <algorithm>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "level_battle/battle_manager.h"
#include "level_battle/fire_control/magazine.h"

namespace skarnwall {

std::vector<const Defender*> FallingSo(const Verdict& verdict, Cover cover, const Defence& defence) {
    std::vector<const Defender*> found;
    const auto take = [&](const auto& units) {
        for (const Defender* unit : units) {
            if (verdict.of(*unit) == cover) found.push_back(unit);
        }
    };
    take(defence.buildings);
    take(defence.radars);
    take(defence.batteries);
    take(defence.guns);
    return found;
}

AdviceLine LevelAdvice(BattleManager& battle) {
    if (!battle.step || battle.ended || !battle.isPlay) return {};
    if (!battle.isAttack) {
        if (battle.buildings.empty()) return {"advice_building"};
        if (battle.antiAirs.empty()) return {"advice_battery"};
        const Verdict& verdict = battle.FollowCover().verdict();
        const Defence defence{battle.buildings, battle.antiAirs, battle.radars, battle.antiTanks};
        // Out of reach first: no radar can mend it, and it holds without a radar too.
        if (auto falling = FallingSo(verdict, Cover::OutOfReach, defence); !falling.empty())
            return {"advice_uncovered", {}, std::move(falling)};
        if (battle.radars.empty()) return {"advice_radar"};
        if (auto falling = FallingSo(verdict, Cover::Unseen, defence); !falling.empty())
            return {"advice_radar_late", {}, std::move(falling)};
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
