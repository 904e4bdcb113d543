// skarnwall-campaign: plays the whole campaign with the test player on several seeds, and the minimal player,
// and prints Markdown tables of the results.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <iostream>

#include "campaign/campaign_run.h"
#include "support/temp_folder.h"

namespace skarnwall {
namespace {

// Seeds run consecutively from `firstSeed`, so these defaults play seeds 1 to 10. `tries` concerns
// the full player alone.
struct Plan {
    int seeds = 10;
    int firstSeed = 1;
    int tries = 3;
    bool minimal = true;
    bool full = true;
    bool detail = false;
};

// Both indices count from zero and are shown from one: map 0, level 2 reads "1-3".
std::string Place(const LevelRecord& record) {
    return fmt::format("{}-{}", record.mapIndex + 1, record.levelIndex + 1);
}

// Each call plays a new game in its own temporary folder, so no saved progress passes from one
// seed or player to the next. `options` is taken by value, which keeps the folder and seed set
// here out of the caller's copy. `scratch` is declared before `game` and so is destroyed after it.
// `tries` has no effect when `minimal` is set.
std::vector<LevelRecord> Run(GameOptions options, int seed, bool minimal, int tries) {
    const TempFolder scratch;
    options.dataFolder = scratch.path;
    options.seed = seed;
    DesktopGame game(options);
    game.engine().onHandlerError.Connect([](std::string_view what) { throw DriveError(std::string(what)); });
    Driver driver(game);
    // In seconds for each waiting command, down from the driver's default of 600, so a run that is
    // stuck fails sooner.
    driver.patience = 120;
    CampaignRun run(game, driver);
    return minimal ? run.PlayMinimal() : run.PlayThrough(tries);
}

void PrintDetail(const std::vector<LevelRecord>& records) {
    fmt::print(
        "\n| level | won | tries | minutes | called ready | lost after ready | lost to reload after ready |\n"
        "|---|---|---|---|---|---|---|\n");
    for (const LevelRecord& record : records) {
        fmt::print("| {} | {} | {} | {:.1f} | {} | {} | {} |\n", Place(record), record.won ? "yes" : "no",
                   record.tries, record.seconds / 60, record.readyWaves, record.lostAfterReady,
                   record.lostToReloadAfterReady);
    }
    fmt::print("\n");
}

void PrintFull(const GameOptions& options, const Plan& plan) {
    fmt::print(
        "| seed | levels won | tries used | failed at | minutes a try | waves called ready | lost after "
        "ready | "
        "lost to reload after ready |\n"
        "|---|---|---|---|---|---|---|---|\n");
    // `firstSeed` 5 with `seeds` 3 plays 5, 6 and 7.
    for (int seed = plan.firstSeed; seed < plan.firstSeed + plan.seeds; ++seed) {
        const std::vector<LevelRecord> records = Run(options, seed, false, plan.tries);
        int won = 0, tries = 0, readyWaves = 0, lostAfterReady = 0, lostToReload = 0;
        // `shortest` starts far above any real length so that the first record replaces it.
        float shortest = 1e9f, longest = 0;
        for (const LevelRecord& record : records) {
            won += record.won;
            tries += record.tries;
            readyWaves += record.readyWaves;
            lostAfterReady += record.lostAfterReady;
            lostToReload += record.lostToReloadAfterReady;
            shortest = std::min(shortest, record.seconds / 60);
            longest = std::max(longest, record.seconds / 60);
        }
        // Only the last record is looked at, so the column names a level just when the list ends
        // on a loss.
        const std::string failed = !records.empty() && !records.back().won ? Place(records.back()) : "-";
        fmt::print("| {} | {} | {} | {} | {:.1f} to {:.1f} | {} | {} | {} |\n", seed, won, tries, failed,
                   shortest, longest, readyWaves, lostAfterReady, lostToReload);
        // Standard output may be buffered when it goes to a file or pipe; flushing shows each
        // finished row before the next long run starts.
        std::fflush(stdout);
        if (plan.detail) PrintDetail(records);
    }
}

void PrintMinimal(const GameOptions& options, const Plan& plan) {
    fmt::print("\n| seed | minimal player won |\n|---|---|\n");
    for (int seed = plan.firstSeed; seed < plan.firstSeed + plan.seeds; ++seed) {
        std::string won;
        for (const LevelRecord& record : Run(options, seed, true, 1)) {
            // The separator goes in only once something is there: wins at 1-1 and 1-2 give "1-1,
            // 1-2".
            if (record.won) won += (won.empty() ? "" : ", ") + Place(record);
        }
        fmt::print("| {} | {} |\n", seed, won.empty() ? "nothing" : won);
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace skarnwall

// An exception from any run ends the whole program with status 1. Rows already flushed remain in
// the output.
int main(int argc, char** argv) try {
    skarnwall::GameOptions options;
    skarnwall::Plan plan;
    CLI::App app("Plays the campaign with the test player and with the minimal player.",
                 "skarnwall-campaign");
    app.add_option("--seeds", plan.seeds, "How many seeds")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", plan.firstSeed, "The first seed");
    app.add_option("--tries", plan.tries, "Tries a level at most")->check(CLI::PositiveNumber);
    // The leading `!` makes CLI11 store false when the flag is given, so both tables are printed
    // by default.
    app.add_flag("!--no-minimal", plan.minimal, "Leave out the minimal player");
    app.add_flag("!--no-full", plan.full, "Leave out the full player");
    app.add_flag("--detail", plan.detail, "A table of each level for each seed");
    // This macro returns from `main` itself on a bad argument or `--help`, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    if (plan.full) skarnwall::PrintFull(options, plan);
    if (plan.minimal) skarnwall::PrintMinimal(options, plan);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "skarnwall-campaign: " << error.what() << '\n';
    return 1;
}
