// What one whole judgement of cover costs: every foreseen missile flown across its ranges at the fullest
// base.
#include <benchmark/benchmark.h>

#include "battlefield/attackers/attack_missile.h"
#include "bench/heavy_level.h"
#include "bench/live_duel.h"
#include "core/play_controler.h"
#include "duel/battle_controller.h"
#include "level_battle/battle_manager.h"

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

/// What a missile that no ring saw costs as it strikes, when the level judges why it got through: one
/// foreseen flight at the fullest level base, in the contact's own frame.
void UnsightedStrike(benchmark::State& state) {
    HeavyLevel level;
    BattleManager& battle = HeavyLevel::battle();
    GameObject& body = PlayControler::Instance()->Get();
    auto& missile = body.Get<AttackMissile>();
    // The fastest of the highest level, aimed into the middle of the buildings.
    missile.Init(BattleManager::kMissileOrigin, {9, 0}, 44, 29, 5);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(battle.WhyUnsighted(missile));
    PlayControler::Instance()->Return(body);
}

}  // namespace

BENCHMARK(UnsightedStrike)->Name("Cover/UnsightedStrike")->Unit(benchmark::kMicrosecond);
BENCHMARK(HeavyBaseCover)->Name("Cover/HeavyDuel")->Unit(benchmark::kMillisecond);
BENCHMARK(FollowSettled)->Name("Cover/FollowSettled")->Unit(benchmark::kMicrosecond);

}  // namespace skarnwall
