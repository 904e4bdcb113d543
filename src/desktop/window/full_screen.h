// Full screen on any desktop: through the window manager where one does it, and where none runs (an X server
// alone), by the window covering the screen itself. SDL assumes that the window manager grants the request
// and reports the whole screen, while the window keeps its old size.
#pragma once

#include <SDL.h>

#include <optional>

namespace skarnwall {

class FullScreen {
public:
    bool on(SDL_Window& window) const;
    /// Best before the window is first shown, which spares the desktop a window at the wrong size.
    void Set(SDL_Window& window, bool wanted);

private:
    /// Where the window was before it covered the screen; empty unless it does.
    std::optional<SDL_Rect> windowed;
};

}  // namespace skarnwall
