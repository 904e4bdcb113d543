/*
 * Gives each test a whole game on a temporary data folder. The constructor fills `options`, the
 * helpers put settings, saves or content in place, and `Start` then builds the session from them.
 * The folder outlives the session, so stopping and starting again behaves like a restart by the
 * player.
 */
#include "support/game_test.h"

#include <fstream>

#include "core/scene_names.h"
#include "desktop/system/locations.h"

namespace skarnwall {
namespace {

namespace fs = std::filesystem;

void CopyFilesInto(const fs::path& from, const fs::path& into) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        // Subfolders are flattened: `a/b.png` arrives as `b.png`, and of two files with the same
        // name the one visited last remains.
        if (!entry.is_regular_file() || entry.path().extension() == ".json") continue;
        fs::copy_file(entry, into / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
}

}  // namespace

GameTest::GameTest() {
    options.dataFolder = PrepareDataFolder(scratch.path / "data");
    options.language = "en";
}

void GameTest::UseSettings(std::string_view json) {
    options.settingsFile = scratch.path / "settings.json";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before `Start` can read it.
    std::ofstream(options.settingsFile) << json;
}

void GameTest::UseSaves(std::string_view name) {
    CopyFilesInto(fs::path(SKARNWALL_SOURCE_DIR) / "tests/data/saves" / name, dataFolder());
}

void GameTest::CacheContent() {
    CopyFilesInto(FindAssetFolder() + "/content", dataFolder());
}

void GameTest::Start() {
    Stop();
    running = std::make_unique<Session>(options);
    engine().onHandlerError.Connect(
        [](std::string_view what) { ADD_FAILURE() << "A handler threw: " << what; });
}

void GameTest::StartInMenu() {
    CacheContent();
    Start();
    driver().Until([this] { return engine().world.isLoaded(kMenuScene); }, "the menu");
}

void GameTest::Stop() {
    // Quit handlers need the live game, so the signal goes out before the session is destroyed.
    if (running) engine().onApplicationQuit.Emit();
    running.reset();
}

GameTest::Session& GameTest::session() {
    if (!running) throw std::logic_error("the test has not started the game");
    return *running;
}

}  // namespace skarnwall
