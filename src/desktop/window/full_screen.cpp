#include "desktop/window/full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <span>

namespace skarnwall {
namespace {

/// The values of a property of 32-bit items, such as windows or atoms, which Xlib hands out as longs.
class Property {
public:
    Property(Display* display, ::Window owner, const char* name, Atom type) {
        const Atom property = XInternAtom(display, name, False);
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* bytes = nullptr;
        if (XGetWindowProperty(display, owner, property, 0, kMostItems, False, type, &actualType, &format,
                               &count, &left, &bytes) != Success)
            return;
        data = bytes;
        if (actualType == type && format == 32)
            items = {reinterpret_cast<const unsigned long*>(bytes), count};
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    ~Property() {
        if (data) XFree(data);
    }

    std::span<const unsigned long> values() const { return items; }

private:
    static constexpr long kMostItems = 1024;
    unsigned char* data = nullptr;
    std::span<const unsigned long> items;
};

/// A window that a window manager has left behind is gone, and asking about it is an error, which by default
/// ends the program.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

/// As the desktop's conventions have a window manager say that it runs and what it supports.
bool AnnouncesFullScreen(Display* display) {
    const ::Window root = DefaultRootWindow(display);
    const Property check(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.values().size() != 1) return false;

    XSync(display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    const ::Window manager = check.values()[0];
    const Property own(display, manager, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (own.values().size() != 1 || own.values()[0] != manager) return false;

    const Property supported(display, root, "_NET_SUPPORTED", XA_ATOM);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    return std::ranges::find(supported.values(), fullScreen) != supported.values().end();
}

/// False on an X server whose window manager does not take windows to full screen, or where none runs.
bool WindowManagerDoesFullScreen(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    return AnnouncesFullScreen(info.info.x11.display);
}

}  // namespace

bool FullScreen::on(SDL_Window& window) const {
    return windowed || (SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void FullScreen::Set(SDL_Window& window, bool wanted) {
    if (on(window) == wanted) return;
    // Leaves whichever way it came in, or comes in the way that the desktop grants.
    if (SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN) {
        SDL_SetWindowFullscreen(&window, 0);
    } else if (windowed) {
        SDL_SetWindowBordered(&window, SDL_TRUE);
        SDL_SetWindowPosition(&window, windowed->x, windowed->y);
        SDL_SetWindowSize(&window, windowed->w, windowed->h);
        windowed.reset();
    } else if (WindowManagerDoesFullScreen(window)) {
        SDL_SetWindowFullscreen(&window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(&window), &screen) != 0) return;
        SDL_Rect place{};
        SDL_GetWindowPosition(&window, &place.x, &place.y);
        SDL_GetWindowSize(&window, &place.w, &place.h);
        windowed = place;
        SDL_SetWindowBordered(&window, SDL_FALSE);
        SDL_SetWindowPosition(&window, screen.x, screen.y);
        SDL_SetWindowSize(&window, screen.w, screen.h);
    }
}

}  // namespace skarnwall
