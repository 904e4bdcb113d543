// skarnwall-monkey: plays the whole game at random from a new data folder and stops at the first fault.

#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/command_line.h"
#include "monkey/monkey.h"
#include "support/temp_folder.h"

namespace skarnwall {
namespace {

int Run(int argc, char** argv) {
    GameOptions options;
    double hours = 0.1;
    CLI::App app("Plays Skarnwall at random, without a display, and checks it as it goes.",
                 "skarnwall-monkey");
    AddGameOptions(app, options);
    app.add_option("--seed", options.seed, "Seed of the game and of the monkey")->option_text("N");
    app.add_option("--hours", hours, "Game time to play")->option_text("H");
    bool tell = false;
    app.add_flag("--tell", tell, "Write each deed to standard error");
    // Ends with success when the command line leaves nothing to play.
    if (!ParseCommandLine(app, argc, argv)) return 0;

    // Declared before the game and so destroyed after it: the game's data folder must last as long
    // as the game does.
    const TempFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.path;
    DesktopGame game(options);
    Driver driver(game);
    // The monkey draws from the same seed as the game, so the one number in the closing line
    // stands for both.
    Monkey monkey(game, driver, options.seed);
    if (tell) monkey.onDeed = [](const std::string& deed) { std::cerr << deed << '\n'; };
    // The default of 0.1 hours makes 360 seconds. A fault leaves `Play` as an exception, so the
    // summary below is printed only after a run without one.
    monkey.Play(hours * 3600);
    std::cout << "No fault in " << hours << " h of game time, " << monkey.deeds << " deeds and "
              << driver.pictures() << " pictures;";
    for (const auto& [scene, visits] : monkey.visits) std::cout << ' ' << scene << ' ' << visits << " times,";
    std::cout << " seed " << options.seed << ".\n";
    // Sent while the game, the driver and the monkey still exist, so that the handlers of the quit
    // event can use them.
    game.engine().onApplicationQuit.Emit();
    return 0;
}

}  // namespace
}  // namespace skarnwall

// The handler around the whole of `main` turns a fault into a message and exit code 1.
int main(int argc, char** argv) try {
    return skarnwall::Run(argc, argv);
} catch (const std::exception& error) {
    std::cerr << "skarnwall-monkey: " << error.what() << '\n';
    return 1;
}
