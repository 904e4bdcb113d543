// The game's window on the desktop.
#pragma once

#include "desktop/desktop_game.h"
#include "desktop/window/full_screen.h"
#include "desktop/window/presenter.h"

namespace skarnwall {

class Window {
public:
    /// A size of 0 asks for one that suits the desktop. Throws with one line when there is no display.
    Window(Vec2 wishedSize, bool fullscreen);

    /// The size that the game is made for. The window may take any other later.
    Vec2 viewSize() const { return view; }
    /// In hertz; 0 when unknown.
    int refreshRate() const;
    /// The game's screen point at a place in the window.
    Vec2 viewPoint(int x, int y) const;
    Presenter& presenter() { return output; }

    /// A picture that equals the last one costs no drawing.
    void Show(DesktopGame& game);
    /// The window has lost what it showed, or changed its size.
    void Invalidate() { valid = false; }
    void ToggleFullscreen();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    Vec2 view;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Presenter output;
    FullScreen fullScreen;
    DrawList list;
    DrawList shown;
    bool valid = false;
};

}  // namespace skarnwall
