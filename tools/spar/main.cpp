// skarnwall-spar: plays each bot strategy against the sparring partner and prints a Markdown table.

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/scene_names.h"
#include "spar/match.h"
#include "support/temp_folder.h"

namespace skarnwall {
namespace {

struct Series {
    int matches = 5;
    MatchRules rules;
};

// Plays the matches of one line of the table and adds them up before anything is worked out, so
// long matches weigh more in the rates than short ones. The setup must have a strategy, as its
// name is printed.
void PrintRow(Engine& engine, Driver& driver, const DuelSetup& setup, Series series) {
    using Winner = MatchResult::Winner;
    // Reading a missing key of the map creates it with 0, so an outcome that did not occur still
    // prints as 0.
    std::map<Winner, int> wins;
    float seconds = 0;
    Decimal earned, defence, attack, dealt, taken;
    for (int match = 0; match < series.matches; ++match) {
        const MatchResult result = PlayMatch(engine, driver, setup, series.rules);
        ++wins[result.winner];
        seconds += result.seconds;
        earned += result.bot.income;
        defence += result.bot.defenseBudget;
        attack += result.bot.attackBudget;
        // A result's damage is what its own side suffered: what the bot dealt stands in the
        // partner's result, and what it took in its own.
        dealt += result.partner.damage;
        taken += result.bot.damage;
    }
    // A total of 3000 over 600 seconds gives 3000 * 60 / 600 = 300 a minute.
    const auto perMinute = [&](Decimal total) { return std::lround(total.toFloat() * 60 / seconds); };
    // The side in the table is the bot's, so it is the opposite of the player's. The minutes are
    // the mean length of a match: 5 matches of 3000 seconds in all print as 10.0.
    fmt::print("| {} | {} | {} | {}-{}-{} | {:.1f} | {} | {} | {} | {} | {} |\n", setup.strategy->name,
               setup.intelligence, setup.playerSide == BattleSide::Left ? "right" : "left", wins[Winner::Bot],
               wins[Winner::Nobody], wins[Winner::Partner], seconds / 60 / static_cast<float>(series.matches),
               perMinute(earned), perMinute(defence), perMinute(attack), perMinute(dealt), perMinute(taken));
}

// The table is played in a fresh data folder, so earlier saves do not colour the figures. One game
// serves all the lines, and each new match first leaves the duel before it.
void PrintTable(GameOptions options, Series series) {
    const TempFolder scratch;
    options.dataFolder = scratch.path;
    DesktopGame game(options);
    Engine& engine = game.engine();
    // An error in a handler is thrown on as an exception, so that figures from a broken match do
    // not pass as a result.
    engine.onHandlerError.Connect([](std::string_view what) { throw DriveError(std::string(what)); });
    Driver driver(game);
    // In the new folder an alert comes up first and has to be tapped away before the menu is
    // waited for.
    driver.Tap("btnAlert");
    driver.Until([&] { return engine.world.isLoaded(kMenuScene); }, "the menu");

    fmt::print(
        "The bot's figures; money is by the minute.\n\n"
        "| strategy | intelligence | side | won-open-lost | minutes | earned | defence | attack | dealt | "
        "taken |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n");
    for (const BotStrategy& strategy : kBotStrategies) {
        // Four strategies, two intelligences and two sides make 16 lines; at the default of 5
        // matches that is 80 duels.
        for (const int intelligence : {kLowestIntelligence, kHighestIntelligence}) {
            for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
                PrintRow(engine, driver, {side, strategy, intelligence}, series);
            }
        }
    }
}

}  // namespace
}  // namespace skarnwall

int main(int argc, char** argv) try {
    skarnwall::GameOptions options;
    skarnwall::Series series;
    CLI::App app("Plays every bot strategy against one fixed test player.", "skarnwall-spar");
    app.add_option("--matches", series.matches, "Matches for each line")->check(CLI::PositiveNumber);
    app.add_option("--minutes", series.rules.minutes, "Game time after which a match stays open")
        ->check(CLI::PositiveNumber);
    app.add_option("--first-attack", series.rules.firstAttackTick,
                   "The five-second tick from which the test player attacks");
    app.add_option("--seed", options.seed, "Seed of the game's random numbers");
    // Returns from `main` by itself, with the parser's exit code, on a request for help or a wrong
    // option.
    CLI11_PARSE(app, argc, argv);
    skarnwall::PrintTable(options, series);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "skarnwall-spar: " << error.what() << '\n';
    return 1;
}
