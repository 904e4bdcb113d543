/*
 * Sets up a game on a scratch data folder filled from the local assets, and drives it until the
 * menu scene is loaded.
 */
#include "bench/fresh_game.h"

#include "core/scene_names.h"
#include "desktop/system/locations.h"

namespace skarnwall {

GameOptions OptionsIn(const TempFolder& scratch) {
    namespace fs = std::filesystem;
    GameOptions options;
    options.dataFolder = PrepareDataFolder(scratch / "data");
    options.language = "en";
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(FindAssetFolder() + "/content")) {
        if (!entry.is_regular_file()) continue;
        // Folders are dropped, so content/a/b.png lands as b.png; of two files with one name, the
        // one visited later stays.
        fs::copy_file(entry, options.dataFolder / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
    return options;
}

void RunToMenu(DesktopGame& game, Driver& driver) {
    Engine& engine = game.engine();
    engine.onHandlerError.Connect([](std::string_view what) { throw DriveError(std::string(what)); });
    driver.Until([&] { return engine.world.isLoaded(kMenuScene); }, "the menu");
}

}  // namespace skarnwall
