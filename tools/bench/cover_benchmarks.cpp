// What one judgement of cover costs: every foreseen missile flown at every building of the fullest base.
#include <benchmark/benchmark.h>

#include "battlefield/attackers/attack_missile_pve.h"
#include "bench/live_duel.h"
#include "core/play_controler.h"
#include "duel/battle_controller.h"

namespace skarnwall {
namespace {

void HeavyBaseCover(benchmark::State& state) {
    LiveDuel();
    BattleController& duel = *BattleController::Instance();
    PlayerState& side = duel.LocalPlayer();
    const std::vector<Threat> threats = duel.ThreatsTo(side);
    auto& stand_in = PlayControler::Instance()->Spare(PoolKind::AttackMissilePVE).Get<AttackMissilePVE>();
    const FireControlProbe probe{stand_in, [&](const Missile& missile) {
                                     return duel.MissileEngagement(
                                         static_cast<const AttackMissilePVE&>(missile), side);
                                 }};
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(JudgeCover({side.buildings, side.antiAirs, side.radars}, threats, probe));
    }
    state.counters["buildings"] = static_cast<double>(side.buildings.size());
    state.counters["batteries"] = static_cast<double>(side.antiAirs.size());
    state.counters["threats"] = static_cast<double>(threats.size());
}

}  // namespace

BENCHMARK(HeavyBaseCover)->Name("Cover/HeavyDuel")->Unit(benchmark::kMillisecond);

}  // namespace skarnwall
