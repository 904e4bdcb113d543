// Runs a game in a window: events in, frames at their pace, pictures out.
#pragma once

#include <optional>

#include "desktop/window/pacer.h"
#include "desktop/window/window.h"

namespace skarnwall {

class MainLoop {
public:
    MainLoop(Window& shownIn, DesktopGame& played);

    /// Until the window is closed or the game asks to quit.
    void Run();
    void Handle(const SDL_Event& event);

private:
    void RunFrames();
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void SetMinimised(bool now);
    void Release();

    Window& window;
    DesktopGame& game;
    Engine& engine;
    Pacer pacer;
    bool minimised = false;
    /// The device whose press is under way. SDL reports the first finger as a mouse of its own.
    std::optional<Uint32> pressing;
    Vec2 pointerAt;
};

}  // namespace skarnwall
