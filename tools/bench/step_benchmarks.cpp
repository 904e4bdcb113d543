// What one fixed step of game time costs, against Box2D alone, and as the missiles grow in number.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/allocations.h"
#include "bench/bare_contacts.h"
#include "bench/live_duel.h"
#include "bench/step_scaling.h"
#include "core/play_controler.h"
#include "platform/engine.h"
#include "platform/ui/label.h"

namespace skarnwall {
namespace {

/// Per missile in flight: a step's processor time divided among them.
void CountMissiles(benchmark::State& state, int missiles) {
    state.counters["missiles"] = missiles;
    state.counters["per_missile"] = benchmark::Counter(
        missiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Steps of the duel for one round of a benchmark; its fill is topped up in between, untimed.
void RunSteps(benchmark::State& state, HeavyDuel& duel, int missiles) {
    const int lowest = missiles - std::max(1, missiles / 20);
    long allocated = 0;
    for ([[maybe_unused]] auto _ : state) {
        const long before = allocations::count();
        duel.engine().RunFrame();
        allocated += allocations::count() - before;
        if (duel.missilesInFlight() < lowest) {
            state.PauseTiming();
            duel.Refill();
            state.ResumeTiming();
        }
    }
    CountMissiles(state, missiles);
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}

void HeavyDuelStep(benchmark::State& state) {
    RunSteps(state, LiveDuel(kHeavyDuelMissiles), kHeavyDuelMissiles);
}

/// Box2D alone with the bodies of the duel with that many missiles.
void BareContactsStep(benchmark::State& state) {
    const int missiles = static_cast<int>(state.range(0));
    BareContacts bare(LiveDuel(missiles).engine());
    for ([[maybe_unused]] auto _ : state) bare.Step();
    state.counters["movers"] = bare.movers();
    state.counters["resting"] = bare.resting();
    state.counters["debris"] = bare.debris();
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(bare.contacts()), benchmark::Counter::kAvgIterations);
    CountMissiles(state, missiles);
}

void MissilesStep(benchmark::State& state) {
    const int missiles = static_cast<int>(state.range(0));
    RunSteps(state, LiveDuel(missiles), missiles);
}

/// What a step could have changed: pooled objects handed out, objects made or gone, layers, activity and the
/// texts of labels.
std::size_t Fingerprint(Engine& engine) {
    std::size_t print = 0;
    const auto mix = [&print](std::size_t value) { print = print * 1'000'003 ^ value; };
    const PlayControler& pools = *PlayControler::Instance();
    for (size_t kind = 0; kind < kPoolKindCount; ++kind)
        mix(pools.pool(static_cast<PoolKind>(kind)).inUse().size());
    mix(static_cast<std::size_t>(engine.world.objectCount()));
    engine.world.ForEachRoot([&](GameObject& root) {
        root.ForEachObject([&](GameObject& object) {
            mix(static_cast<std::size_t>(object.layerId()) * 2 + (object.active() ? 1 : 0));
            if (const auto* label = object.Find<Label>()) mix(std::hash<std::string_view>{}(label->text()));
        });
    });
    return print;
}

/// Sorts steps into those in which nothing was launched, destroyed or relabelled, and the others, and counts
/// the allocations of each.
void QuietStepAllocations(benchmark::State& state) {
    HeavyDuel& duel = LiveDuel();
    long quietSteps = 0;
    long quietAllocations = 0;
    long busySteps = 0;
    long busyAllocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        duel.Refill();
        const std::size_t before = Fingerprint(duel.engine());
        state.ResumeTiming();
        const long made = allocations::count();
        duel.engine().RunFrame();
        const long allocated = allocations::count() - made;
        state.PauseTiming();
        const bool quiet = Fingerprint(duel.engine()) == before;
        (quiet ? quietSteps : busySteps) += 1;
        (quiet ? quietAllocations : busyAllocations) += allocated;
        state.ResumeTiming();
    }
    state.counters["quiet_steps"] = static_cast<double>(quietSteps);
    state.counters["quiet_allocs"] = static_cast<double>(quietAllocations);
    state.counters["busy_steps"] = static_cast<double>(busySteps);
    state.counters["busy_allocs"] = static_cast<double>(busyAllocations);
}

}  // namespace

BENCHMARK(HeavyDuelStep)->Name("Step/HeavyDuel")->Unit(benchmark::kMicrosecond);
BENCHMARK(QuietStepAllocations)
    ->Name("Step/QuietAllocations")
    ->Iterations(2400)
    ->Unit(benchmark::kMicrosecond);

/// The game and Box2D alone at each count in turn, so that the two share a duel and the duel is made once.
[[maybe_unused]] const bool kScaling = [] {
    for (const int missiles : kScalingMissiles) {
        benchmark::RegisterBenchmark("Step/Missiles", MissilesStep)
            ->Arg(missiles)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Step/BareContacts", BareContactsStep)
            ->Arg(missiles)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace skarnwall
