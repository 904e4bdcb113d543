// An hour of duels, the bot against the sparring partner, as fast as the game runs without a display.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/fresh_game.h"
#include "bench/live_duel.h"
#include "spar/match.h"

namespace skarnwall {
namespace {

constexpr float kHourSeconds = 3600;

void DuelHour(benchmark::State& state) {
    EndLiveDuel();
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder scratch;
        DesktopGame game(OptionsIn(scratch));
        Driver driver(game);
        RunToMenu(game, driver);
        const DuelSetup setup{BattleSide::Left, kBotStrategies.back(), kHighestIntelligence};

        float played = 0;
        int matches = 0;
        const auto start = std::chrono::steady_clock::now();
        // A match that is decided early is followed by another until the hour is full.
        while (played < kHourSeconds) {
            played +=
                PlayMatch(game.engine(), driver, setup, {.minutes = (kHourSeconds - played) / 60}).seconds;
            ++matches;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        state.counters["game_seconds"] = played;
        state.counters["matches"] = matches;
        state.counters["times_real_time"] = played / took.count();
        game.engine().onApplicationQuit.Emit();
    }
}

}  // namespace

BENCHMARK(DuelHour)->Name("Duel/Hour")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace skarnwall
