#include "desktop/window/window.h"

#include <SDL_image.h>

#include <stdexcept>

#include "desktop/system/locations.h"
#include "desktop/system/muted_stderr.h"
#include "desktop/window/viewport.h"

namespace skarnwall {
namespace {

constexpr Vec2 kUsualSize{1280, 720};
constexpr float kShareOfDesktop = 0.8f;
constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;

Vec2 Size(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 DesktopSize() {
    SDL_Rect bounds{};
    return SDL_GetDisplayBounds(0, &bounds) == 0 ? Size(bounds.w, bounds.h) : kUsualSize;
}

Vec2 DefaultWindowSize() {
    return FitView(kUsualSize, DesktopSize() * kShareOfDesktop).size();
}

Vec2 ChooseView(Vec2 wishedSize, bool fullscreen) {
    if (wishedSize != Vec2{}) return SupportedView(wishedSize);
    return fullscreen ? SupportedView(DesktopSize()) : DefaultWindowSize();
}

/// Where there is no display SDL settles for one that nobody sees.
bool DisplayIsReal() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) ||
           (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// Hidden until it has its place.
SDL_Window* OpenWindow(Vec2 size) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    const auto open = [&](Uint32 more) {
        return SDL_CreateWindow("Skarnwall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.x), static_cast<int>(size.y), flags | more);
    };
    // Asking for GL now saves the renderer from closing the window and opening another.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    if (!window) window = open(0);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Until the game asks for the screen to stay awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    const MutedStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !DisplayIsReal()) {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // Only for vibration, so a failure does not matter.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    // SDL would ask for a depth buffer, which nothing uses.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Vec2 wishedSize, bool fullscreen)
    : view(ChooseView(wishedSize, fullscreen)),
      window(OpenWindow(wishedSize != Vec2{} ? wishedSize : DefaultWindowSize())),
      output(*window) {
    SDL_SetWindowMinimumSize(window.get(), kLeastWidth, kLeastHeight);
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load((FindAssetFolder() + "/atlas/icon.png").c_str()));
    if (icon) SDL_SetWindowIcon(window.get(), icon.get());
    if (fullscreen) fullScreen.Set(*window, true);
    SDL_ShowWindow(window.get());
    // Nothing is typed, and an input method would only get in the way of F11.
    SDL_StopTextInput();
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate;
}

Vec2 Window::viewPoint(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Vec2 pixelCenter = Size(x, y) + Vec2{0.5f, 0.5f};
    return WindowToView(pixelCenter, view, Size(width, height));
}

void Window::Show(DesktopGame& game) {
    const Rect area = FitView(view, output.outputSize());
    game.engine().Draw(list, area.size());
    const bool changed = !valid || list != shown;
    if (changed) {
        output.Hand(list, game.graphics.textures(), area);
        std::swap(list, shown);
        valid = true;
    }
    // While the driver draws the picture.
    game.engine().AfterDraw();
    if (changed) output.Present();
    game.graphics.EndPicture();
}

void Window::ToggleFullscreen() {
    fullScreen.Set(*window, !fullScreen.on(*window));
}

}  // namespace skarnwall
