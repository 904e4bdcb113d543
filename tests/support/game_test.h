// The fixture for tests of the whole game: the real services without a display, on a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace skarnwall {

/// Nothing runs until `Start`, so a test first sets `options` and prepares files. Any handler error fails it.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override { Stop(); }

    GameOptions options;

    /// A JSON object that overrides fields of the settings.
    void UseSettings(std::string_view json);
    /// Copies both save files of `tests/data/saves/<name>/`.
    void UseSaves(std::string_view name);
    /// Leaves the data folder as a finished first start does, so that no download is asked for.
    void CacheContent();

    /// Makes the game; no frame has run yet. A running game is stopped first.
    void Start();
    /// Starts with the content cached and runs until the menu scene is loaded.
    void StartInMenu();
    /// Quits as closing the window does. The data folder stays.
    void Stop();
    void Restart() { Start(); }

    std::filesystem::path dataFolder() const { return options.dataFolder; }
    /// For a test's own files, outside the data folder.
    const std::filesystem::path& scratchFolder() const { return scratch.path; }

    /// These throw while no game runs.
    DesktopGame& desktop() { return session().game; }
    Engine& engine() { return desktop().engine(); }
    Driver& driver() { return session().driver; }

private:
    struct Session {
        explicit Session(const GameOptions& setUp) : game(setUp), driver(game) {}

        DesktopGame game;
        Driver driver;
    };

    Session& session();

    TempFolder scratch;
    std::unique_ptr<Session> running;
};

}  // namespace skarnwall
