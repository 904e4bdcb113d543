// skarnwall-bench: the benchmarks, and the ratios of each game figure to its bare yardstick in the same run.
// `skarnwall-bench --window MODE SECONDS` measures processor time and memory in a window instead.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <iostream>
#include <map>

#include "bench/bench_window.h"
#include "bench/live_duel.h"
#include "bench/window_figures.h"

namespace skarnwall {
namespace {

struct Ratio {
    std::string_view game;
    std::string_view bare;
    double most;
};

constexpr Ratio kRatios[]{{"Step/HeavyDuel", "Step/BareContacts", 3},
                          {"Draw/HeavyDuel", "Draw/BareSprites", 2}};

/// Prints as usual, and the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : kRatios) {
            const auto game = seconds.find(std::string(ratio.game));
            const auto bare = seconds.find(std::string(ratio.bare));
            if (game == seconds.end() || bare == seconds.end()) continue;
            const double value = game->second / bare->second;
            GetOutputStream() << fmt::format("{} / {} = {:.2f} (at most {}: {})\n", ratio.game, ratio.bare,
                                             value, ratio.most, value <= ratio.most ? "holds" : "missed");
        }
    }

private:
    std::map<std::string, double> seconds;
};

}  // namespace
}  // namespace skarnwall

int main(int argc, char** argv) try {
    if (argc == 4 && std::string_view(argv[1]) == "--window")
        return skarnwall::RunWindowFigures(argv[2], std::stod(argv[3]));
    // A picture's cost, not the display's rate. The window figures keep the game's own setting.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    skarnwall::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    skarnwall::EndLiveDuel();
    skarnwall::CloseBenchWindow();
    benchmark::Shutdown();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "skarnwall-bench: " << error.what() << '\n';
    return 1;
}
