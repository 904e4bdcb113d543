// The options that the game and its tools share.
#pragma once

#include "desktop/game_options.h"

namespace CLI {
class App;
}

namespace skarnwall {

/// `--data-dir`, `--settings` and `--size`.
void AddGameOptions(CLI::App& app, GameOptions& options);

/// False when the program has nothing more to do, as after `--help`. Throws for a bad option, naming it.
bool ParseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace skarnwall
