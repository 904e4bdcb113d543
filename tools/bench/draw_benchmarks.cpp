// What a picture of the heavy duel costs, against SDL drawing the same triangles from ready-made arrays.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "bench/bench_window.h"
#include "bench/live_duel.h"
#include "desktop/window/viewport.h"

namespace skarnwall {
namespace {

Uint8 Byte(float share) {
    return static_cast<Uint8>(std::lround(Clamp01(share) * 255));
}

void CountTriangles(benchmark::State& state, const DrawList& list) {
    const size_t triangles = list.indices.size() / 3;
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["batches"] = static_cast<double>(list.batches.size());
}

/// The duel goes on between pictures, untimed, so that each shows something new, as in play: the window
/// keeps whatever stays the same.
void HeavyDuelDraw(benchmark::State& state) {
    Window* window = BenchWindow();
    if (!window) return state.SkipWithError("no display");
    HeavyDuel& duel = LiveDuel();
    Presenter& output = window->presenter();
    const Rect area = FitView(window->viewSize(), output.outputSize());
    DrawList list;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        for (int frame = 0; frame < kFramesPerPicture; ++frame) duel.engine().RunFrame();
        duel.Refill();
        state.ResumeTiming();
        SDL_PumpEvents();
        duel.engine().Draw(list, area.size());
        output.Show(list, duel.desktop().graphics.textures(), area);
        duel.desktop().graphics.EndPicture();
    }
    CountTriangles(state, list);
}

/// The same picture with all the work of the game done beforehand: vertices in SDL's own form and every
/// texture uploaded, drawn batch by batch.
void BareSpritesDraw(benchmark::State& state) {
    Window* window = BenchWindow();
    if (!window) return state.SkipWithError("no display");
    HeavyDuel& duel = LiveDuel();
    SDL_Renderer* renderer = &window->presenter().sdl();
    const Rect area = FitView(window->viewSize(), window->presenter().outputSize());
    DrawList list;
    duel.engine().Draw(list, area.size());

    std::map<TextureId, Owned<SDL_Texture, SDL_DestroyTexture>> textures;
    for (const Batch& batch : list.batches) {
        if (textures.contains(batch.texture)) continue;
        const Bitmap bitmap = duel.desktop().graphics.textures().at(batch.texture).load();
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.width, bitmap.height);
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(),
                          bitmap.width * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures[batch.texture].reset(texture);
    }
    std::vector<SDL_Vertex> vertices;
    for (const Vertex& vertex : list.vertices) {
        vertices.push_back({{vertex.position.x, vertex.position.y},
                            {vertex.r, vertex.g, vertex.b, vertex.a},
                            {vertex.uv.x, vertex.uv.y}});
    }
    duel.desktop().graphics.EndPicture();

    for ([[maybe_unused]] auto _ : state) {
        SDL_PumpEvents();
        SDL_SetRenderDrawColor(renderer, Byte(list.background.r), Byte(list.background.g),
                               Byte(list.background.b), SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        for (const Batch& batch : list.batches) {
            SDL_Texture* texture = textures[batch.texture].get();
            SDL_SetTextureBlendMode(texture,
                                    batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, texture, &vertices[static_cast<size_t>(batch.firstVertex)],
                               batch.vertexCount, &list.indices[static_cast<size_t>(batch.firstIndex)],
                               batch.indexCount);
        }
        SDL_RenderPresent(renderer);
    }
    CountTriangles(state, list);
}

}  // namespace

// The drawing runs on threads of the graphics driver as well, so only the time on the clock tells.
BENCHMARK(HeavyDuelDraw)->Name("Draw/HeavyDuel")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareSpritesDraw)->Name("Draw/BareSprites")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace skarnwall
