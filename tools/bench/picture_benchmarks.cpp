// The longest picture of the heaviest duel while the advice line judges a base anew, and the longest of as
// many pictures once it has: a battery dropped in the fullest duel base with 200 missiles in flight. A
// picture is timed whole, as a player waits for it at speed 1 and 60 pictures a second: its game frames and
// its drawing, in which the line judges on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "bench/bench_window.h"
#include "bench/live_duel.h"
#include "bench/step_scaling.h"
#include "duel/battle_controller.h"

namespace skarnwall {
namespace {

/// A minute of play: a base that the line has not judged by then is never judged under this fire.
constexpr int kMostPictures = 3600;
/// Each figure is the median of that many drops, each in a duel of its own, so that a hitch of the machine in
/// one of them does not stand for the game.
constexpr int kDrops = 9;

/// Pictures of the heaviest duel, shown as the game shows them, with the missiles that ended topped up after
/// each, untimed.
class Pictures {
public:
    Pictures(HeavyDuel& duel, Window& window) : duel(duel), window(window) {}

    /// The seconds of one picture: its frames and its drawing.
    double Take() {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerPicture; ++frame) duel.engine().RunFrame();
        SDL_PumpEvents();
        window.Show(duel.desktop());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fewestInFlight = std::min(fewestInFlight, duel.missilesInFlight());
        duel.Refill();
        return seconds;
    }

    /// The fewest missiles in flight after any picture so far.
    int fewestInFlight = kHeavyDuelMissiles;

private:
    HeavyDuel& duel;
    Window& window;
};

const CoverWatch& LocalWatch() {
    BattleController& battle = *BattleController::Instance();
    return battle.coverWatch(battle.LocalPlayer());
}

struct Judging {
    double longest = 0;
    int pictures = 0;
    /// Those until the line told something of the base as it stands: a unit that falls, or the whole verdict.
    int untilTold = 0;
};

/// The watch of the local side's base as the line reads it in the next picture, untimed: the line shows what
/// was judged before the picture, and judges on after it.
const CoverWatch& AsTheLineReadsIt() {
    BattleController& battle = *BattleController::Instance();
    return battle.WatchCover(battle.LocalPlayer());
}

/// Takes pictures until one shows the line judging the local side's base as it stands: their count and the
/// longest of them, none if it never did.
std::optional<Judging> UntilJudged(Pictures& pictures) {
    Judging judging;
    while (judging.pictures < kMostPictures) {
        const CoverWatch& read = AsTheLineReadsIt();
        const bool told = read.known() != nullptr;
        const bool judged = read.settled();
        judging.longest = std::max(judging.longest, pictures.Take());
        ++judging.pictures;
        if (judging.untilTold == 0 && told) judging.untilTold = judging.pictures;
        if (judged) return judging;
    }
    return std::nullopt;
}

/// Drops a battery in the local side's base, as a player does, and takes pictures until the line has judged
/// the base with it. Before, the line judges the base that the duel left, untimed, as it has by the time a
/// player changes it: that is also where the window's first pictures of a game, which upload its textures,
/// fall. None if the line never judges.
std::optional<Judging> DropAndJudge(Pictures& pictures) {
    if (!UntilJudged(pictures)) return std::nullopt;
    PlayerState& side = BattleController::Instance()->LocalPlayer();
    Random dice(5);
    BotController hands(side, kHighestIntelligence, dice);
    side.DragItemEndAntiAir(hands.InstanceAntiAir(1, {side.side == BattleSide::Left ? 20.0f : 180.0f, 0}));
    return UntilJudged(pictures);
}

/// Runs `measure` after a drop in the live heaviest duel, and ends that duel after, so that each repetition
/// starts from a full base without the batteries that the others dropped. `measure` returns the seconds to
/// report, none if the line never judged.
template <typename Measure>
void AfterDrop(benchmark::State& state, Measure measure) {
    Window* window = BenchWindow();
    if (!window) return state.SkipWithError("no display");
    for ([[maybe_unused]] auto _ : state) {
        Pictures pictures(LiveDuel(kHeavyDuelMissiles), *window);
        const std::optional<Judging> judging = DropAndJudge(pictures);
        const std::optional<double> seconds = judging ? measure(pictures, *judging) : std::nullopt;
        state.counters["fewest_in_flight"] = pictures.fewestInFlight;
        EndLiveDuel();
        if (!seconds) {
            state.SkipWithError("the line never judged the base");
            break;
        }
        state.SetIterationTime(*seconds);
        state.counters["pictures"] = judging->pictures;
        state.counters["until_told"] = judging->untilTold;
    }
}

void WorstWhileJudging(benchmark::State& state) {
    AfterDrop(state, [](Pictures&, const Judging& judging) { return std::optional(judging.longest); });
}

/// A picture in which the line judges anew, because the base changed under fire, is not one of them;
/// `rejudged` counts the times that it did.
void WorstSettled(benchmark::State& state) {
    int rejudged = 0;
    AfterDrop(state, [&rejudged](Pictures& pictures, const Judging& judging) -> std::optional<double> {
        double longest = 0;
        for (int settled = 0; settled < judging.pictures;) {
            const bool shown = AsTheLineReadsIt().settled();
            const double seconds = pictures.Take();
            if (shown && LocalWatch().settled()) {
                longest = std::max(longest, seconds);
                ++settled;
                continue;
            }
            ++rejudged;
            if (!UntilJudged(pictures)) return std::nullopt;
        }
        return longest;
    });
    state.counters["rejudged"] = rejudged;
}

}  // namespace

BENCHMARK(WorstWhileJudging)
    ->Name("Picture/WorstWhileJudging")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kDrops)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WorstSettled)
    ->Name("Picture/WorstSettled")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kDrops)
    ->Unit(benchmark::kMillisecond);

}  // namespace skarnwall
