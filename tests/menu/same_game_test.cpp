// A game follows from its seed and the player's deeds alone: not from the window, the sound or the drawing.
#include <cstdlib>

#include "platform/files.h"
#include "support/menu_test.h"

namespace skarnwall {
namespace {

struct Setting {
    Vec2 size;
    bool sound = false;
    bool drawing = false;
};

class SameGameTest : public MenuTest {
protected:
    /// Plays the first level to its end and gives up a duel, then hands back both save files.
    std::string PlayAndSave(Setting setting, std::string_view folder) {
        options.dataFolder = scratchFolder() / folder;
        std::filesystem::create_directories(options.dataFolder);
        options.seed = 42;
        options.size = setting.size;
        options.sound = setting.sound;
        OpenMenu();
        const auto look = [&] {
            if (setting.drawing) driver().Picture();
        };
        Do(R"(
            tap btnCampaign
            tap btnMapLevel[0]
            tap btnPlayLevel)");
        Do(kFirstBase);
        // Wave after wave until the level is won or lost, which the results keep.
        const auto over = [&] { return driver().visible("menuMainMenu"); };
        while (!over()) {
            Do("tap btnWeaponAntiAirMissileLv1\ntap btnWeaponAntiAirMissileLv1\ntap btnFire");
            driver().Until([&] {
                driver().Wait(2);
                look();
                return driver().usable("btnFire") || over();
            });
        }
        Do(R"(
            tap menuMainMenu
            until btnDuel
            tap btnDuel
            tap btnSkip)");
        look();
        Do(R"(
            wait 30
            tap btnGameMenu
            tap btnMenuInGameGiveUp
            tap btnMenuInGameMainMenu
            until btnCampaign)");
        Stop();
        return files::Read(dataFolder() / "system-data.dat") + files::Read(dataFolder() / "result-data.dat");
    }
};

TEST_F(SameGameTest, GivesTheSameSavesInAnyWindowWithOrWithoutSoundAndDrawing) {
    // A sound device that mixes for real and plays to nowhere.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string plain = PlayAndSave({{1280, 720}, false, false}, "plain");
    const std::string other = PlayAndSave({{1024, 768}, true, true}, "other");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(plain, other);
}

}  // namespace
}  // namespace skarnwall
