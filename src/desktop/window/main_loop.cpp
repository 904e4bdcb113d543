#include "desktop/window/main_loop.h"

#include <thread>

#include "platform/ui/event_system.h"

namespace skarnwall {
namespace {

using std::chrono::steady_clock;

constexpr std::chrono::milliseconds kMinimisedNap{50};
/// The real time that unpaced frames may take before the next picture is drawn.
constexpr std::chrono::milliseconds kUnpacedBudget{10};
/// The first picture loads fonts and textures and is slow. Nothing is played this early, so all of that time
/// is made up for, and the boot's opening wait does not come on top of it.
constexpr double kStartUpSeconds = 1;

}  // namespace

MainLoop::MainLoop(Window& shownIn, DesktopGame& played)
    : window(shownIn),
      game(played),
      engine(played.engine()),
      pacer(window.refreshRate(), steady_clock::now()) {}

void MainLoop::Run() {
    while (!game.device.quitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (minimised) {
            // The game stands, but a server should not be kept waiting.
            game.http.Poll();
            std::this_thread::sleep_for(kMinimisedNap);
            continue;
        }
        RunFrames();
        window.Show(game);
        std::this_thread::sleep_until(pacer.nextPicture());
    }
    engine.Guarded([this] { engine.onApplicationQuit.Emit(); });
}

void MainLoop::RunFrames() {
    const auto start = steady_clock::now();
    pacer.BeginPicture(start, std::max(Pacer::kLongestCatchUp, kStartUpSeconds - engine.clock.realNow()));
    const auto frameIsDue = [&] {
        return pacer.TakeFrame(engine.clock.framesPerSecond()) ||
               (engine.clock.unpaced && steady_clock::now() < start + kUnpacedBudget);
    };
    while (!game.device.quitRequested() && frameIsDue()) engine.RunFrame();
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: game.device.RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (pressing && *pressing != event.motion.which) break;
            pointerAt = window.viewPoint(event.motion.x, event.motion.y);
            engine.pointer().Move(pointerAt);
            break;
        case SDL_MOUSEWHEEL:
            engine.pointer().Wheel(pointerAt, event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) window.ToggleFullscreen();
            break;
        // It stays open for `Device::Vibrate` until SDL ends.
        case SDL_JOYDEVICEADDED: SDL_JoystickOpen(event.jdevice.which); break;
        case SDL_RENDER_DEVICE_RESET:
            window.presenter().ForgetTextures();
            window.Invalidate();
            break;
        default: break;
    }
}

void MainLoop::HandleWindow(const SDL_WindowEvent& event) {
    window.Invalidate();
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetMinimised(false); break;
        // The button's release would go to another window.
        case SDL_WINDOWEVENT_FOCUS_LOST: Release(); break;
        case SDL_WINDOWEVENT_LEAVE:
            if (!pressing) engine.pointer().Leave();
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: pacer = Pacer(window.refreshRate(), steady_clock::now()); break;
        default: break;
    }
}

void MainLoop::HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || (pressing && *pressing != event.which)) return;
    pointerAt = window.viewPoint(event.x, event.y);
    if (event.state == SDL_RELEASED) {
        Release();
    } else if (Rect{{}, window.viewSize()}.contains(pointerAt)) {
        pressing = event.which;
        engine.pointer().Press(pointerAt);
    }
}

void MainLoop::Release() {
    if (!pressing) return;
    engine.pointer().Release(pointerAt);
    if (*pressing == SDL_TOUCH_MOUSEID) engine.pointer().Leave();
    pressing.reset();
}

void MainLoop::SetMinimised(bool now) {
    if (std::exchange(minimised, now) == now) return;
    Release();
    engine.Guarded([this] { engine.onApplicationPause.Emit(minimised); });
}

}  // namespace skarnwall
