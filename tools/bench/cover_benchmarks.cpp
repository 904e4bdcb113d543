// What one whole judgement of cover costs: every foreseen missile flown across its ranges at the fullest
// base.
#include <benchmark/benchmark.h>

#include "bench/live_duel.h"
#include "duel/battle_controller.h"

namespace skarnwall {
namespace {

void HeavyBaseCover(benchmark::State& state) {
    LiveDuel();
    BattleController& duel = *BattleController::Instance();
    PlayerState& side = duel.LocalPlayer();
    const std::vector<Threat> threats = duel.ThreatsTo(side);
    const FireControlProbe probe = duel.CoverProbe(side);
    long long steps = 0;
    for ([[maybe_unused]] auto _ : state) {
        CoverWatch watch;
        benchmark::DoNotOptimize(watch.Settle(side.defence(), threats, probe));
        steps += watch.stepsFlown();
    }
    state.counters["buildings"] = static_cast<double>(side.buildings.size());
    state.counters["batteries"] = static_cast<double>(side.antiAirs.size());
    state.counters["threats"] = static_cast<double>(threats.size());
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

/// What a picture pays to find that the judgement in hand still holds for the fullest base.
void FollowSettled(benchmark::State& state) {
    LiveDuel();
    BattleController& duel = *BattleController::Instance();
    const PlayerState& side = duel.LocalPlayer();
    duel.CoverOf(side);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(duel.FollowCover(side));
}

}  // namespace

BENCHMARK(HeavyBaseCover)->Name("Cover/HeavyDuel")->Unit(benchmark::kMillisecond);
BENCHMARK(FollowSettled)->Name("Cover/FollowSettled")->Unit(benchmark::kMicrosecond);

}  // namespace skarnwall
