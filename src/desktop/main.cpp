// skarnwall: the game in a window.

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "desktop/command_line.h"
#include "desktop/settings_file.h"
#include "desktop/system/locations.h"
#include "desktop/window/main_loop.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

/// Blocks from this size on go back to the system when freed. By default the C library raises the limit
/// with every decoded picture and keeps their memory.
constexpr int kLargeBlockBytes = 1 << 20;

void Play(int argc, char** argv) {
    std::random_device entropy;
    GameOptions options{.size = {}, .seed = std::uint64_t{entropy()} << 32 | entropy(), .sound = true};
    bool fullscreen = false;
    bool verbose = false;
    CLI::App app("Skarnwall, a missile-defence game. F11 switches between window and full screen.",
                 "skarnwall");
    AddGameOptions(app, options);
    app.add_flag("--fullscreen", fullscreen, "Start on the whole screen");
    app.add_flag("--verbose", verbose, "Write the whole log to standard error");
    app.set_version_flag("--version", "Skarnwall " SKARNWALL_VERSION);
    if (!ParseCommandLine(app, argc, argv)) return;
    if (verbose) log::SetConsoleLevel(log::Level::Debug);
    // A bad file is reported before any window opens.
    LoadSettings(FindAssetFolder(), options.settingsFile);

    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    Window window(options.size, fullscreen);
    options.size = window.viewSize();
    DesktopGame game(options);
    MainLoop(window, game).Run();
}

}  // namespace
}  // namespace skarnwall

int main(int argc, char** argv) try {
    skarnwall::Play(argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "skarnwall: " << error.what() << '\n';
    return 1;
}
