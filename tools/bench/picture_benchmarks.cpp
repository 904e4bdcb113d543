// The longest picture after a change of a base, while the advice line judges it anew: a battery dropped in
// the fullest duel base, range bought there, and the first build-phase picture after each wave of the
// heaviest campaign level. Each picture is timed as Draw/HeavyDuel times one, with the game's frames between
// them untimed.
#include <benchmark/benchmark.h>

#include "battlefield/defenders/anti_air.h"
#include "bench/bench_window.h"
#include "bench/heavy_level.h"
#include "bench/live_duel.h"
#include "desktop/window/viewport.h"
#include "duel/battle_controller.h"
#include "level_battle/battle_manager.h"

namespace skarnwall {
namespace {

/// At speed 1 and 60 pictures a second.
constexpr int kFramesPerPicture = 2;

/// Seconds of the longest picture from now until `settled`, taking one at least.
template <typename Settled>
double LongestPictureUntil(Engine& engine, DesktopGame& desktop, Window& window, Settled settled) {
    Presenter& output = window.presenter();
    const Rect area = FitView(window.viewSize(), output.outputSize());
    DrawList list;
    double longest = 0;
    do {
        for (int frame = 0; frame < kFramesPerPicture; ++frame) engine.RunFrame();
        const auto start = std::chrono::steady_clock::now();
        SDL_PumpEvents();
        engine.Draw(list, area.size());
        output.Show(list, desktop.graphics.textures(), area);
        desktop.graphics.EndPicture();
        longest = std::max(longest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    } while (!settled());
    return longest;
}

void WorstPictureAfterChange(benchmark::State& state) {
    Window* window = BenchWindow();
    if (!window) return state.SkipWithError("no display");
    for ([[maybe_unused]] auto _ : state) {
        double worst = 0;
        {
            // The fullest base, without the missiles in flight that make the heaviest picture.
            HeavyDuel& duel = LiveDuel(0);
            BattleController& battle = *BattleController::Instance();
            PlayerState& side = battle.LocalPlayer();
            const auto settled = [&] { return battle.coverWatch(side).settled(); };
            LongestPictureUntil(duel.engine(), duel.desktop(), *window, settled);
            Random dice(5);
            BotController hands(side, kHighestIntelligence, dice);
            side.DragItemEndAntiAir(
                hands.InstanceAntiAir(1, {side.side == BattleSide::Left ? 20.0f : 180.0f, 0}));
            worst = std::max(worst, LongestPictureUntil(duel.engine(), duel.desktop(), *window, settled));
            side.balance = 1'000'000;
            side.OnUpgradeAntiAirRadius(1);
            worst = std::max(worst, LongestPictureUntil(duel.engine(), duel.desktop(), *window, settled));
            EndLiveDuel();
        }
        HeavyLevel level;
        const auto settled = [] { return HeavyLevel::battle().coverWatch().settled(); };
        LongestPictureUntil(level.engine(), level.desktop(), *window, settled);
        while (level.PlayWave())
            worst = std::max(worst, LongestPictureUntil(level.engine(), level.desktop(), *window, settled));
        state.SetIterationTime(worst);
    }
}

}  // namespace

BENCHMARK(WorstPictureAfterChange)
    ->Name("Picture/WorstAfterChange")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace skarnwall
