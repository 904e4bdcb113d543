// skarnwall-bench: the benchmarks, and the ratios of each game figure to its bare yardstick in the same run.
// `skarnwall-bench --window MODE SECONDS` measures processor time and memory in a window instead.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <optional>

#include "bench/bench_window.h"
#include "bench/live_duel.h"
#include "bench/step_scaling.h"
#include "bench/window_figures.h"

namespace skarnwall {
namespace {

struct Ratio {
    std::string_view game;
    std::string_view bare;
    /// None where the figure has no bound to keep.
    std::optional<double> most;
};

const std::string kHeavyBare = fmt::format("Step/BareContacts/{}", kHeavyDuelMissiles);
const Ratio kRatios[]{{"Step/HeavyDuel", kHeavyBare, 3},
                      {"Draw/HeavyDuel", "Draw/BareSprites", 2},
                      {"Picture/WorstWhileJudging", "Picture/WorstSettled", 1.1}};
/// The benchmark that counts the pictures of a judgement, and its counter.
constexpr std::string_view kJudging = "Picture/WorstWhileJudging";
constexpr std::string_view kJudgingPictures = "pictures";
constexpr std::string_view kTellingPictures = "until_told";

/// The name and the argument, if any; not how the time was taken.
std::string Key(const benchmark::BenchmarkReporter::Run& run) {
    const auto& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

/// Prints as usual, and the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for them.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
            const std::string key = Key(run);
            seconds[key] = run.GetAdjustedRealTime();
            const auto pictures = run.counters.find(std::string(kJudgingPictures));
            if (key == kJudging && pictures != run.counters.end()) judgingPictures = pictures->second.value;
            const auto told = run.counters.find(std::string(kTellingPictures));
            if (key == kJudging && told != run.counters.end()) tellingPictures = told->second.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : kRatios) {
            const auto game = seconds.find(std::string(ratio.game));
            const auto bare = seconds.find(std::string(ratio.bare));
            if (game == seconds.end() || bare == seconds.end()) continue;
            const double value = game->second / bare->second;
            std::string line = fmt::format("{} / {} = {:.2f}", ratio.game, ratio.bare, value);
            if (ratio.most)
                line +=
                    fmt::format(" (at most {}: {})", *ratio.most, value <= *ratio.most ? "holds" : "missed");
            GetOutputStream() << line << '\n';
        }
        if (judgingPictures)
            GetOutputStream() << fmt::format("pictures to settle the fullest duel base = {}\n",
                                             *judgingPictures);
        if (tellingPictures)
            GetOutputStream() << fmt::format("pictures until the line tells of the fullest duel base = {}\n",
                                             *tellingPictures);
        ReportScaling();
    }

private:
    /// A step's cost per missile, in the game and in Box2D alone, and how much it grows from the fewest
    /// missiles to the most: above 1 is faster than their number.
    void ReportScaling() {
        const auto perMissile = [this](std::string_view family, int missiles) -> std::optional<double> {
            const auto found = seconds.find(fmt::format("{}/{}", family, missiles));
            if (found == seconds.end()) return std::nullopt;
            return found->second / missiles;
        };
        for (const std::string_view family : {"Step/Missiles", "Step/BareContacts"}) {
            std::string line = fmt::format("{} per missile:", family);
            for (const int missiles : kScalingMissiles) {
                if (const auto cost = perMissile(family, missiles))
                    line += fmt::format(" {:.3f} us at {},", *cost, missiles);
            }
            if (line.back() == ':') continue;
            const auto fewest = perMissile(family, kScalingMissiles.front());
            const auto most = perMissile(family, kScalingMissiles.back());
            if (fewest && most) {
                line += fmt::format(" growth {:.2f} ({})", *most / *fewest,
                                    *most <= *fewest ? "no faster than the count" : "faster than the count");
            }
            GetOutputStream() << line << '\n';
        }
    }

    std::map<std::string, double> seconds;
    /// Of the judgement of the fullest duel base, from a battery's drop until the line has judged.
    std::optional<double> judgingPictures;
    std::optional<double> tellingPictures;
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
