/*
 * Picks one line of advice from the state of a level battle, by asking a fixed chain of questions
 * and returning at the first that has an answer. Before a wave the base's gaps are asked first,
 * through `BaseGap` and the keys below; then, wave or not, missing rounds and empty guns.
 * `SaysReady` reads the outcome back from the key alone, so the two functions must agree on the
 * keys.
 */
#include "level_battle/advice/level_advice.h"

#include "battlefield/field.h"
#include "level_battle/battle_manager.h"
#include "level_battle/fire_control/magazine.h"

namespace skarnwall {
namespace {

// A stuck key left empty here would yield a line with an empty key, which `SaysReady` takes for
// ready.
constexpr GapKeys kGaps{.judging = "advice_judging",
                        .building = "advice_building",
                        .battery = "advice_battery",
                        .outranked = "advice_outranked",
                        .outrankedLocked = "advice_outranked_locked",
                        .outOfReach = "advice_uncovered",
                        .outOfReachStuck = "advice_uncovered_restart",
                        .radar = "advice_radar",
                        .radarStuck = "advice_radar_restart",
                        .seenLate = "advice_radar_late",
                        .seenLateStuck = "advice_radar_late_restart",
                        .salvo = "advice_salvo",
                        .salvoStuck = "advice_salvo_restart"};

/// The missiles that the rounds fall short of, counted from the level at which they do.
AdviceLine AmmoLine(const Shortfall& shortfall, bool waveRuns) {
    const std::string missiles = std::to_string(shortfall.missiles);
    const std::string rounds = std::to_string(shortfall.rounds);
    if (shortfall.level == 1) return {waveRuns ? "advice_ammo_wave" : "advice_ammo", {missiles, rounds}};
    // The figures fill the blanks in order: level 2 with 5 missiles and 3 rounds gives "2", "5",
    // "3".
    return {waveRuns ? "advice_ammo_wave_level" : "advice_ammo_level",
            {std::to_string(shortfall.level), missiles, rounds}};
}

}  // namespace

AdviceLine LevelAdvice(BattleManager& battle) {
    if (!battle.step || battle.ended || !battle.isPlay) return {};
    const ByLevel<int> ahead = battle.MissilesAhead();
    if (!battle.isAttack) {
        // `unstocked` stays unset, so a gap in the cover is told before any want of rounds.
        const BaseFacts base{.builds = !battle.buildings.empty(),
                             .defence = battle.defence(),
                             .highestThreat = HighestLevel([&ahead](int level) { return ahead(level) > 0; }),
                             .rows = battle.rows,
                             .balance = battle.balance,
                             .mostRadars = BaseManager::kMostRadars,
                             .strip = {0, field::kStripWidth},
                             .mend = [&battle](const MendAsk& ask) { return &battle.WatchMend(ask); }};
        // Null while nothing is known yet; `BaseGap` then answers with the judging line, which
        // holds back the ammunition advice below.
        const auto judge = [&battle]() -> const Verdict* { return battle.WatchCover().known(); };
        if (auto gap = BaseGap(base, judge, kGaps)) return *std::move(gap);
    }
    if (const auto shortfall = FindShortfall(ahead, battle.RoundsAtHand())) {
        return AmmoLine(*shortfall, battle.isAttack);
    }
    if (!battle.antiTanks.empty() && battle.rows.antiTankMissile.count == 0) return {"advice_shells"};
    // Before every wave, once the base is judged.
    return battle.isAttack ? AdviceLine{} : AdviceLine{"advice_fire"};
}

bool SaysReady(const AdviceLine& line) {
    // An empty key also comes from a battle that is not in play, so true alone does not prove that
    // a base was judged.
    return line.key.empty() || line.key == "advice_fire" || line.key == "advice_shells";
}

}  // namespace skarnwall
