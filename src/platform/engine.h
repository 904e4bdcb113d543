// The engine: everything that a running game shares, and the order of a frame.
#pragma once

#include <exception>

#include "platform/drawing/renderer.h"
#include "platform/localization.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/scene/world.h"
#include "platform/services/device.h"
#include "platform/services/platform.h"
#include "platform/signal.h"
#include "platform/timing/clock.h"
#include "platform/timing/scheduler.h"
#include "platform/timing/tweens.h"
#include "platform/ui/canvas.h"

namespace skarnwall {

class EventSystem;

/// One at a time in a process, since singletons are found by their class.
class Engine {
public:
    Engine(Platform services, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Platform platform;
    Clock clock;
    /// Feeds the rules. The same seed and input give the same game.
    Random random;
    /// Feeds what is only seen or heard.
    Random effectsRandom;
    Localization localization;

    /// The application went to the background (true) or came back (false).
    Signal<bool> onApplicationPause;
    Signal<> onApplicationQuit;
    /// A handler threw. The error is logged and the game goes on.
    Signal<std::string_view> onHandlerError;

    Physics physics{*this};
    Stage stage;
    Canvases canvases;
    Scheduler scheduler{*this};
    Tweens tweens{*this};
    World world{*this};

    EventSystem& pointer() const { return *eventSystem; }
    Vec2 screenSize() const { return platform.device.screenSize(); }
    const Sprite& sprite(std::string_view name) const { return platform.graphics.sprite(name); }

    /// Loads and starts what is new, then runs updates, sequences, tweens and contacts.
    void RunFrame();
    /// Replaces the list's picture by the present one. `outputSize` has the shape of the screen.
    void Draw(DrawList& list, Vec2 outputSize);
    /// Once the picture is handed to the screen and while it is put there: the work that it need not wait
    /// for. Whoever shows pictures calls it after each.
    void AfterDraw() { world.FollowDrawing(); }

    /// Runs a handler so that its error stops nothing else.
    template <typename Handler>
    void Guarded(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            ReportError(error.what());
        }
    }

private:
    void ReportError(std::string_view what);

    EventSystem* eventSystem = nullptr;
};

}  // namespace skarnwall
