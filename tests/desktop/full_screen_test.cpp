// Full screen in the real game under an X server, alone and with a window manager.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <optional>

#include "platform/files.h"
#include "support/game_test.h"
#include "support/x_server.h"

namespace skarnwall {
namespace {

constexpr const char* kGame = SKARNWALL_BINARY_DIR "/skarnwall";
constexpr Vec2 kScreen{1920, 1080};
/// The game opens its window at this share of a screen of its shape.
constexpr float kShareOfWindow = 0.8f;

/// How far two pictures of any sizes differ, in steps of colour from 0 to 255: the mean over a grid of cells
/// of the difference of their mean colours, which a few moving missiles hardly change.
double Difference(const Bitmap& one, const Bitmap& other) {
    constexpr int kColumns = 32;
    constexpr int kRows = 18;
    constexpr int kSamples = 8;
    const auto cell = [](const Bitmap& picture, int column, int row) {
        std::array<double, 3> sum{};
        for (int y = 0; y < kSamples; ++y) {
            for (int x = 0; x < kSamples; ++x) {
                const Pixel pixel =
                    picture.at((column * kSamples + x) * picture.width / (kColumns * kSamples),
                               (row * kSamples + y) * picture.height / (kRows * kSamples));
                sum[0] += pixel.r;
                sum[1] += pixel.g;
                sum[2] += pixel.b;
            }
        }
        return sum;
    };
    double total = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const auto mine = cell(one, column, row);
            const auto theirs = cell(other, column, row);
            for (size_t channel = 0; channel < 3; ++channel)
                total += std::abs(mine[channel] - theirs[channel]);
        }
    }
    return total / (kColumns * kRows * 3 * kSamples * kSamples);
}

struct Way {
    const char* name;
    bool windowManager;
    bool atStart;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

class FullScreen : public GameTest, public testing::WithParamInterface<Way> {};

TEST_P(FullScreen, FillsTheScreenWithTheWholePictureTakesAClickThereAndLeavesOnF11) {
    const Way way = GetParam();
    // The view fits the screen when the game starts in full screen, and else the window.
    const Vec2 view = way.atStart ? kScreen : kScreen * kShareOfWindow;
    options.size = view;
    Start();
    driver().Until("btnAlert");
    driver().Wait(1);
    const Bitmap firstStart = driver().Picture();
    const Vec2 button = driver().rect("btnAlert").center();
    Stop();

    const XServer x("1920x1080x24");
    std::optional<Process> manager;
    if (way.windowManager) {
        // It does not start without a font, and the server's own is the only one there is.
        manager.emplace(std::vector<std::string>{"env", "DISPLAY=" + x.display(), "evilwm", "-fn", "fixed"});
        ASSERT_TRUE(Eventually([&] { return x.Run("xdotool get_num_desktops >/dev/null 2>&1") == 0; }));
    }
    // The graphics driver leaks, and is unloaded before a suppression could name it.
    std::vector<std::string> command{"env", "-i", "ASAN_OPTIONS=detect_leaks=0", "DISPLAY=" + x.display()};
    command.insert(command.end(), {"XDG_DATA_HOME=" + scratchFolder().string(), kGame});
    if (way.atStart) command.emplace_back("--fullscreen");
    Process game(command);
    const std::string pressF11 =
        "xdotool search --sync --onlyvisible --name Skarnwall windowfocus --sync key F11";
    if (!way.atStart) {
        ASSERT_EQ(x.Run(pressF11), 0) << game.output();
    }

    // A picture drawn for the screen into a window of another size has lost its top, and much more besides.
    double difference = 0;
    EXPECT_TRUE(Eventually([&] { return (difference = Difference(x.Screen(), firstStart)) < 4; }))
        << "the screen differs by " << difference << "\n"
        << game.output();
    const Vec2 onScreen{button.x / view.x * kScreen.x, (view.y - button.y) / view.y * kScreen.y};
    const std::string click = fmt::format("xdotool mousemove {:.0f} {:.0f} click 1", onScreen.x, onScreen.y);
    EXPECT_TRUE(Eventually([&] {
        x.Run(click);
        return files::Exists(scratchFolder() / "skarnwall/music.mp3");
    })) << game.output();

    // F11 gives back a window of the size that the game opens one without full screen.
    ASSERT_EQ(x.Run(pressF11), 0);
    const Vec2 window = kScreen * kShareOfWindow;
    EXPECT_TRUE(Eventually([&] {
        return x.Run(fmt::format(
                   "xdotool search --name Skarnwall getwindowgeometry | grep -q ' {:.0f}x{:.0f}$'", window.x,
                   window.y)) == 0;
    }));
    EXPECT_EQ(game.Terminate(), 0) << game.output();
}

INSTANTIATE_TEST_SUITE_P(Ways, FullScreen,
                         testing::Values(Way{"AtTheStartOnAServerAlone", false, true},
                                         Way{"ByF11OnAServerAlone", false, false},
                                         Way{"AtTheStartUnderAWindowManager", true, true},
                                         Way{"ByF11UnderAWindowManager", true, false}),
                         [](const auto& way) { return std::string(way.param.name); });

}  // namespace
}  // namespace skarnwall
