/*
 * Runs one frame of the game and, separately, paints its present state. `RunFrame` advances the
 * clock before anything reads it and clears up last; `Draw` sets up the spaces and layers the
 * canvases and the stage.
 */
#include "platform/engine.h"

#include "platform/drawing/camera.h"
#include "platform/log.h"
#include "platform/services/http.h"
#include "platform/ui/event_system.h"

namespace skarnwall {

Engine::Engine(Platform services, std::uint64_t seed)
    : platform(services), random(seed), effectsRandom(~seed) {
    eventSystem = &world.persistentScene().Add("EventSystem").Add<EventSystem>();
}

Engine::~Engine() {
    world.DestroyEverything();
    // Sequences hold references into their components, so they go first.
    scheduler.Sweep();
    world.EndFrame();
}

void Engine::RunFrame() {
    clock.Advance();
    platform.http.Poll();
    world.BeginFrame();
    world.UpdateComponents();
    scheduler.RunFrame();
    // While game time stands still, tweens and physics rest, but updates and sequences still run.
    if (clock.delta() > 0) {
        tweens.Step();
        physics.Step();
    }
    scheduler.Sweep();
    world.EndFrame();
}

void Engine::Draw(DrawList& list, Vec2 outputSize) {
    world.PrepareDrawing();
    const Camera* camera = stage.mainCamera();
    list.background = camera ? camera->background : kBlack;

    Painter painter(list, platform.graphics, outputSize);
    const Vec2 screen = screenSize();
    // Turns y over, from up to down. With a screen of 800 by 600 and an output of 1600 by 1200,
    // (0, 0) lands on (0, 1200) and (800, 600) on (1600, 0).
    const Affine screenToOutput =
        Affine::Of({0, outputSize.y}, 0, {outputSize.x / screen.x, -outputSize.y / screen.y});
    painter.state.space = screenToOutput;
    if (camera) {
        // World canvases come first and so lie behind the stage; without a camera neither is
        // drawn.
        canvases.Draw(painter, Canvases::Space::World);
        painter.state.space = screenToOutput * camera->worldToScreen();
        stage.Draw(painter);
        painter.state.space = screenToOutput;
    }
    canvases.Draw(painter, Canvases::Space::Screen);
}

void Engine::ReportError(std::string_view what) {
    log::Error("A handler failed: {}", what);
    onHandlerError.Emit(what);
}

}  // namespace skarnwall
