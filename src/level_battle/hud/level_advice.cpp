/*
 * Picks one line of advice by testing for gaps in a fixed order and returning at the first one
 * found. Before the attack it looks for buildings, batteries and radar cover, judging the cover
 * from the verdict that the battle supplies; once the attack is on, those tests are skipped.
 * Ammunition is tested in both phases. Lines about cover carry the units that would fall, and
 * SaysReady sorts the resulting keys into ready and not ready.
 */
#include "level_battle/hud/level_advice.h"

#include <algorithm>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "level_battle/battle_manager.h"
#include "level_battle/fire_control/magazine.h"

namespace skarnwall {

namespace {

/// Each unit of the defence, in its order.
template <typename Visit>
void ForEachUnit(const Defence& defence, Visit visit) {
    for (const Defender* unit : defence.buildings) visit(*unit);
    for (const Defender* unit : defence.radars) visit(*unit);
    for (const Defender* unit : defence.batteries) visit(*unit);
    for (const Defender* unit : defence.guns) visit(*unit);
}

}  // namespace

std::vector<const Defender*> Falling(const Verdict& verdict, const Defence& defence) {
    std::vector<const Defender*> found;
    ForEachUnit(defence, [&](const Defender& unit) {
        if (verdict.of(unit) != Cover::Guarded) found.push_back(&unit);
    });
    return found;
}

bool AnyFalls(const Verdict& verdict, Cover cover, const Defence& defence) {
    bool any = false;
    ForEachUnit(defence, [&](const Defender& unit) { any = any || verdict.of(unit) == cover; });
    return any;
}

AdviceLine LevelAdvice(BattleManager& battle) {
    // These cases return the same empty line as a base without gaps, and SaysReady accepts both.
    if (!battle.step || battle.ended || !battle.isPlay) return {};
    if (!battle.isAttack) {
        if (battle.buildings.empty()) return {"advice_building"};
        if (battle.antiAirs.empty()) return {"advice_battery"};
        const Verdict& verdict = battle.FollowCover().verdict();
        const Defence defence{battle.buildings, battle.antiAirs, battle.radars, battle.antiTanks};
        // The line speaks of the most pressing gap, and marks every unit that would fall, whatever the cause.
        // Out of reach first: no radar can mend it, and it holds without a radar too.
        if (AnyFalls(verdict, Cover::OutOfReach, defence))
            return {"advice_uncovered", {}, Falling(verdict, defence)};
        if (battle.radars.empty()) return {"advice_radar", {}, Falling(verdict, defence)};
        if (AnyFalls(verdict, Cover::Unseen, defence))
            return {"advice_radar_late", {}, Falling(verdict, defence)};
    }
    // With only 3 missiles of level 2 ahead, against one round of level 2 and one of level 3, the
    // figures are 3 and 2.
    if (const auto shortfall = FindShortfall(battle.MissilesAhead(), battle.RoundsAtHand())) {
        return {battle.isAttack ? "advice_ammo_wave" : "advice_ammo",
                {shortfall->missiles, shortfall->rounds}};
    }
    // Reached only when the interceptors suffice, so missing shells never hide a shortage of them.
    if (!battle.antiTanks.empty() && battle.rows.antiTankMissile.count == 0) return {"advice_shells"};
    return battle.step->step == 1 && !battle.isAttack ? AdviceLine{"advice_fire"} : AdviceLine{};
}

bool SaysReady(const AdviceLine& line) {
    return line.key.empty() || line.key == "advice_fire" || line.key == "advice_shells";
}

}  // namespace skarnwall
