/*
 * Draws one of four scenes at a fixed rate for a given time, then prints one line of JSON with the
 * picture rate, the processor load and the peak memory. Two scenes use bare SDL and two run the
 * game; each hands a callback that draws one picture to the same pacing loop, so their figures
 * compare. All draw in the bench window, which is closed only once the scene's textures or game
 * have been destroyed.
 */
#include "bench/window_figures.h"

#include <SDL_image.h>
#include <malloc.h>
#include <sys/resource.h>

#include <fmt/format.h>
#include <chrono>
#include <iostream>
#include <thread>

#include "bench/bench_window.h"
#include "bench/fresh_game.h"
#include "bench/heavy_duel.h"
#include "desktop/system/locations.h"

namespace skarnwall {
namespace {

using Clock = std::chrono::steady_clock;

// With two frames a picture this makes 120 frames of 1/120 s each second, so the game runs in real
// time.
constexpr int kPicturesPerSecond = 60;
/// At speed 1: the game's step is 1/120 s.
constexpr int kFramesPerPicture = 2;
/// As the game sets it, so that decoded pictures go back to the system.
constexpr int kLargeBlockBytes = 1 << 20;
constexpr int kPanels = 40;

// User plus system time of the whole process, all threads included, since it started; a caller
// takes the difference of two readings.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Linux gives `ru_maxrss` in KiB. It is a high-water mark for the life of the process, so loading
// and set-up before the paced part count too.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Calls `picture` at the steady rate for that long and prints what it took.
template <typename Picture>
void Paced(std::string_view mode, double seconds, Picture&& picture) {
    const auto period = std::chrono::nanoseconds(1'000'000'000 / kPicturesPerSecond);
    const double startedProcessor = ProcessorSeconds();
    const auto start = Clock::now();
    auto due = start;
    int pictures = 0;
    for (; Clock::now() - start < std::chrono::duration<double>(seconds); ++pictures) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        picture();
        // Counted from the last due time, not from now, so a late picture does not lower the rate:
        // the next ones follow without a sleep until the schedule is caught up.
        due += period;
        std::this_thread::sleep_until(due);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double processor = ProcessorSeconds() - startedProcessor;
    std::cout
        << fmt::format(
               R"({{"mode": "{}", "pictures_per_second": {:.1f}, "processor_seconds_per_second": {:.4f}, "peak_mb": {:.1f}}})",
               mode, pictures / wall, processor / wall, PeakMegabytes())
        << '\n';
}

void RunGame(std::string_view mode, Window& window, DesktopGame& game, double seconds,
             const std::function<void()>& afterFrames) {
    Paced(mode, seconds, [&] {
        for (int frame = 0; frame < kFramesPerPicture; ++frame) game.engine().RunFrame();
        if (afterFrames) afterFrames();
        window.Show(game);
    });
}

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

Texture LoadTexture(SDL_Renderer* renderer, const std::string& path) {
    Texture texture(IMG_LoadTexture(renderer, path.c_str()));
    if (!texture) throw std::runtime_error("cannot load " + path);
    return texture;
}

/// SDL with nothing of the game: the title picture over the whole window and, if asked, rows of panels.
void RunBare(std::string_view mode, double seconds, int panels) {
    Window* window = BenchWindow();
    if (!window) throw std::runtime_error("no display");
    SDL_Renderer* renderer = &window->presenter().sdl();
    const std::string atlas = FindAssetFolder() + "/atlas/";
    const Texture backdrop = LoadTexture(renderer, atlas + "pictures/title.png");
    const Texture page = LoadTexture(renderer, atlas + "page_0.png");
    constexpr SDL_Rect kPanelTexels{0, 0, 64, 64};
    Paced(mode, seconds, [&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop.get(), nullptr, nullptr);
        for (int panel = 0; panel < panels; ++panel) {
            // Eight to a row: panel 39 is in column 7 of row 4, at x = 1090 and y = 580, and ends
            // at 1230 and 690, inside the window.
            const SDL_Rect place{40 + panel % 8 * 150, 60 + panel / 8 * 130, 140, 110};
            SDL_RenderCopy(renderer, page.get(), &kPanelTexels, &place);
        }
        SDL_RenderPresent(renderer);
    });
}

}  // namespace

int RunWindowFigures(std::string_view mode, double seconds) {
    // Has to come before the pictures are loaded. Setting the threshold also stops glibc from
    // raising it by itself when large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    if (mode == "backdrop" || mode == "panels") {
        RunBare(mode, seconds, mode == "panels" ? kPanels : 0);
    } else if (mode == "menu") {
        Window* window = BenchWindow();
        if (!window) throw std::runtime_error("no display");
        // Declared before the game, so that the folder outlives it.
        const TempFolder scratch;
        DesktopGame game(OptionsIn(scratch));
        Driver driver(game);
        RunToMenu(game, driver);
        RunGame(mode, *window, game, seconds, {});
    } else if (mode == "battle") {
        Window* window = BenchWindow();
        if (!window) throw std::runtime_error("no display");
        HeavyDuel duel;
        RunGame(mode, *window, duel.desktop(), seconds, [&] { duel.Refill(); });
    } else {
        std::cerr << "skarnwall-bench: no window mode " << mode << '\n';
        return 2;
    }
    CloseBenchWindow();
    return 0;
}

}  // namespace skarnwall
