// skarnwall-drive: plays the real game from a script, with no display and no pacing.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "desktop/command_line.h"
#include "drive/driver.h"
#include "support/temp_folder.h"

namespace skarnwall {
namespace {

// Shown as the footer of the help text. The 600 s repeats `Driver::kDefaultPatience`, which
// `Drive` leaves unchanged, so the two must change together.
constexpr const char* kCommands = R"(Commands, one a line:
  until NAME [TEXT]   run until that control is visible (and shows TEXT); fails after 600 s
  tap NAME            wait until it is usable and uncovered, then press and release on it
  drag NAME X         likewise, then drag it to world x
  drag NAME TARGET    likewise, then drag it on to the visible control TARGET, such as adviceSpot
  tap-field X         tap the battlefield at world x
  wait SECONDS
  expect NAME TEXT
  dump                one JSON line for each visible named control: name, text, rect, usable
  shot FILE           a PNG of the screen
NAME[2] is the third control of that name. Without --data-dir a fresh folder is used and thrown away.)";

// Failures leave as exceptions for `main` to report. When `ParseCommandLine` returns false,
// nothing is played and the exit status is still 0.
void Drive(int argc, char** argv) {
    GameOptions options;
    std::string scriptPath;
    CLI::App app("Plays Skarnwall from a script, without a display.", "skarnwall-drive");
    AddGameOptions(app, options);
    app.add_option("--seed", options.seed, "Seed of the game's random numbers")->option_text("N");
    app.add_flag("--sound", options.sound, "Open the sound device");
    app.add_option("SCRIPT", scriptPath, "The script; - is standard input")->required();
    app.footer(kCommands);
    if (!ParseCommandLine(app, argc, argv)) return;

    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        // On some systems a directory opens as a stream without an error, so it is tested for
        // separately.
        if (!file || std::filesystem::is_directory(scriptPath)) throw DriveError("cannot read " + scriptPath);
    }
    // Declared before the game so that the folder outlives it. It is created even when a data
    // folder was given, and then goes unused.
    const TempFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.path;

    // Counted rather than thrown, so the script still plays to its end and the failure is reported
    // afterwards. The signal's handler holds a reference to this, so it too must outlive the game.
    int handlerErrors = 0;
    DesktopGame game(options);
    game.engine().onHandlerError.Connect([&handlerErrors](std::string_view) { ++handlerErrors; });
    Driver driver(game);
    // As a window would, so that what a player reads on the screen, such as the advice line, is up to date.
    driver.drawsPictures = true;
    // The file is open only if a path other than `-` was given; otherwise the script comes from
    // standard input.
    driver.RunScript(file.is_open() ? file : std::cin, std::cout);
    // Comes before the count is checked, so that errors reported while quitting also fail the run.
    // A script that throws skips this.
    game.engine().onApplicationQuit.Emit();
    if (handlerErrors > 0) throw DriveError("the script ran to its end, but a handler of the game failed");
}

}  // namespace
}  // namespace skarnwall

int main(int argc, char** argv) try {
    skarnwall::Drive(argc, argv);
    return 0;
} catch (const std::exception& error) {
    // Goes to standard error, which keeps messages apart from the JSON lines of `dump` on standard
    // output.
    std::cerr << "skarnwall-drive: " << error.what() << '\n';
    return 1;
}
