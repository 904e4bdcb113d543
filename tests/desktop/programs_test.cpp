// The built programs, run as a player runs them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/game_test.h"
#include "support/process.h"
#include "support/x_server.h"

namespace skarnwall {
namespace {

using testing::HasSubstr;

constexpr const char* kGame = SKARNWALL_BINARY_DIR "/skarnwall";
constexpr const char* kDrive = SKARNWALL_BINARY_DIR "/skarnwall-drive";

class Programs : public GameTest {
protected:
    std::string FileWith(std::string_view text) {
        std::string path = scratchFolder() / fmt::format("file-{}", ++fileCount);
        files::WriteAtomically(path, text);
        return path;
    }

private:
    int fileCount = 0;
};

TEST_F(Programs, AStartThatFailsSaysWhyInOneLine) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "no display"},
        {{"--volume"}, "--volume"},
        {{"--size", "1280x720x3"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--settings", "/nowhere.json"}, "--settings"},
        {{"--settings", FileWith("{\"contentUrl\":\n")}, "not JSON"},
        {{"--settings", FileWith(R"({"contentUrl": 7})")}, "contentUrl"},
        {{"--settings", FileWith(R"({"mirrorUrl": "ftp://host"})")}, "mirrorUrl"},
        {{"--settings", FileWith(R"({"contentURL": ""})")}, "contentURL"},
        {{"--settings", FileWith(R"({"networkPort": 65536})")}, "networkPort"},
    };
    for (const auto& [arguments, named] : cases) {
        std::vector<std::string> command{"env", "-i", kGame, "--data-dir", dataFolder()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        Process game(command);
        EXPECT_EQ(game.Wait(), 1) << named;
        EXPECT_THAT(game.output(), HasSubstr(named));
        EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
    }
}

TEST_F(Programs, AnInstalledCopyFindsItsAssetsUnderAnOddPrefix) {
    const std::filesystem::path prefix = scratchFolder() / "50% off #1";
    ASSERT_EQ(Process({"cmake", "--install", SKARNWALL_BINARY_DIR, "--prefix", prefix}).Wait(), 0);
    // The drive tool is never installed, but looks for the assets as the game does.
    std::filesystem::copy_file(kDrive, prefix / "bin/drive");

    Process drive({"env", "-C", "/", prefix / "bin/drive", "--data-dir", dataFolder(),
                   FileWith("tap btnAlert\nwait 30\nfly away\n")});
    EXPECT_EQ(drive.Wait(), 1);
    EXPECT_THAT(drive.output(), HasSubstr("line 3 (fly away): unknown command"));
    EXPECT_TRUE(files::Exists(dataFolder() / "vardelbg8.jpg"));
}

TEST_F(Programs, AClickInAResizedWindowLandsWhereItPoints) {
    options.size = {640, 360};
    Start();
    driver().Until("btnAlert");
    driver().Wait(1);
    const Vec2 button = driver().rect("btnAlert").center();
    Stop();

    const XServer x("960x1000x24");
    const auto xdotool = [&](const std::string& arguments) {
        x.Run("xdotool search --name Skarnwall " + arguments);
    };

    // The graphics driver leaks, and is unloaded before a suppression could name it.
    Process game({"env", "-i", "DISPLAY=" + x.display(), "ASAN_OPTIONS=detect_leaks=0",
                  "XDG_DATA_HOME=" + scratchFolder().string(), kGame, "--size", "640x360"});
    // At 960 x 1000 the view is half as large again, below a bar of 230 pixels. Window 0 asks for a real
    // click, not for an event sent to the window that was found.
    const std::string click =
        fmt::format("windowmove 0 0 windowsize 960 1000 mousemove {:.0f} {:.0f} sleep 0.2 click --window 0 1",
                    button.x * 1.5f, 230 + (360 - button.y) * 1.5f);
    EXPECT_TRUE(Eventually([&] {
        xdotool(click);
        return files::Exists(scratchFolder() / "skarnwall/music.mp3");
    })) << game.output();
    EXPECT_EQ(game.Terminate(), 0) << game.output();
}

}  // namespace
}  // namespace skarnwall
