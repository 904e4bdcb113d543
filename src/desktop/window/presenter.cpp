/*
 * Draws a list in two steps. `Hand` finds the batches that have not changed, copies them from the
 * `still` texture, draws the others over them and passes the work to the driver; `Present` then
 * puts the picture on the screen and drops textures long out of use. A texture is loaded when a
 * batch first names it. `Hand` leaves behind the list, area and output size that the next call
 * compares with, so these have to match what `still` and `kept` were made from.
 */
#include "desktop/window/presenter.h"

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "desktop/window/still_layers.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

// Counted in calls of `Hand`, not in time: while nothing new is handed over, no texture grows
// older.
constexpr std::int64_t kPicturesKept = 45;
constexpr Uint8 kOpaque = SDL_ALPHA_OPAQUE;

SDL_Rect ToSdl(Rect rect) {
    const auto whole = [](float at) { return static_cast<int>(std::lround(at)); };
    // The edges are rounded, not the size, so that neighbours still meet: 10.4 to 20.6 becomes 10
    // to 21, and a rectangle that starts at 20.6 starts at 21 too.
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.max.x) - whole(rect.min.x),
            whole(rect.max.y) - whole(rect.min.y)};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(Clamp01(share) * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), kOpaque);
}

bool AllOpaque(const auto& colored) {
    return std::ranges::all_of(colored, [](const auto& each) { return each.a == kOpaque; });
}

}  // namespace

Presenter::Presenter(SDL_Window& window)
    : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    // A GL driver, a software one above all, draws what it is handed once it is flushed, and then on its own
    // threads until the picture is presented.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0 && std::string_view(info.name).starts_with("opengl"))
        flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
}

Vec2 Presenter::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Presenter::Hand(const DrawList& list, const TextureSources& sources, Rect area) {
    ++picture;
    const Vec2 output = outputSize();
    // `still` is as large as the output and its batches are placed by `area`, so a change in
    // either makes every batch count as changed.
    std::vector<bool> nowStill = area == lastArea && output == lastOutput
                                     ? StillBatches(list, last)
                                     : std::vector<bool>(list.batches.size());
    // Unequal lengths differ as well, so after this `kept` has one entry for each batch of the
    // list, which `DrawBatches` relies on. When the choice is the same, the kept batches are too,
    // and `still` needs no redrawing.
    if (nowStill != kept) Keep(list, sources, area, std::move(nowStill));
    if (!stillShown) {
        Clear(list.background, area);
    } else {
        // This has to come before the viewport is set, because without a target rectangle the copy
        // fills the viewport. It brings the background and the bars along, so `Clear` is not
        // needed.
        SDL_RenderCopy(renderer.get(), still.get(), nullptr, nullptr);
        const SDL_Rect viewport = ToSdl(area);
        SDL_RenderSetViewport(renderer.get(), &viewport);
    }
    DrawBatches(list, sources, false);
    // The next picture's copy has to reach the whole output, so neither the clip nor the viewport
    // may stay behind.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderSetViewport(renderer.get(), nullptr);
    // SDL queues its commands. They have to reach the driver first, or its own flush would start
    // without them.
    SDL_RenderFlush(renderer.get());
    if (flush) flush();
    last = list;
    lastArea = area;
    lastOutput = output;
}

void Presenter::Present() {
    SDL_RenderPresent(renderer.get());
    // A texture last used in picture 100 goes after picture 146. Resident ones stay until
    // `ForgetTextures`.
    std::erase_if(textures, [this](const auto& entry) {
        return !entry.second.resident && picture - entry.second.lastPicture > kPicturesKept;
    });
}

void Presenter::ForgetTextures() {
    textures.clear();
    still.reset();
    kept.clear();
    stillShown = false;
    // With an empty last list no batch counts as still, so the next picture is drawn afresh and
    // its textures are loaded again.
    last = {};
}

void Presenter::Keep(const DrawList& list, const TextureSources& sources, Rect area,
                     std::vector<bool> batches) {
    // Set before `DrawStill`, whose drawing reads it to pick the batches.
    kept = std::move(batches);
    stillShown = std::ranges::any_of(kept, std::identity{}) && DrawStill(list, sources, area);
    // All batches are then drawn directly. The next picture with still batches differs from this
    // and so tries again.
    if (!stillShown) std::fill(kept.begin(), kept.end(), false);
}

bool Presenter::DrawStill(const DrawList& list, const TextureSources& sources, Rect area) {
    if (!SDL_RenderTargetSupported(renderer.get())) return false;
    const Vec2 output = outputSize();
    const auto width = static_cast<int>(output.x);
    const auto height = static_cast<int>(output.y);
    int keptWidth = 0;
    int keptHeight = 0;
    if (!still || SDL_QueryTexture(still.get(), nullptr, nullptr, &keptWidth, &keptHeight) != 0 ||
        keptWidth != width || keptHeight != height) {
        still.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width,
                                      height));
        if (!still) return false;
        // Copied pixel for pixel over the whole output.
        SDL_SetTextureBlendMode(still.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(still.get(), SDL_ScaleModeNearest);
    }
    // From here on drawing goes into `still`, until the target is set back to the window below.
    if (SDL_SetRenderTarget(renderer.get(), still.get()) != 0) return false;
    Clear(list.background, area);
    DrawBatches(list, sources, true);
    return SDL_SetRenderTarget(renderer.get(), nullptr) == 0;
}

// Goes through the list in order, so that later batches cover earlier ones. When `still` is
// redrawn this runs twice for one picture, once for each value of `stillOnes`.
void Presenter::DrawBatches(const DrawList& list, const TextureSources& sources, bool stillOnes) {
    for (size_t at = 0; at < list.batches.size(); ++at) {
        const Batch& batch = list.batches[at];
        auto found = textures.find(batch.texture);
        if (found == textures.end())
            found = textures.emplace(batch.texture, Upload(sources.at(batch.texture))).first;
        // Kept while `still` shows it too, so that drawing it afresh loads nothing.
        found->second.lastPicture = picture;
        if (kept[at] == stillOnes) Draw(list, batch, found->second);
    }
}

void Presenter::Clear(Color background, Rect area) {
    const bool bars = area.size() != outputSize();
    SetDrawColor(renderer.get(), bars ? kBlack : background);
    // Clearing ignores the viewport, so the bars are painted as well. The fill below covers only
    // the viewport, which stays set for the batches that follow.
    SDL_RenderClear(renderer.get());
    if (!bars) return;
    const SDL_Rect viewport = ToSdl(area);
    SDL_RenderSetViewport(renderer.get(), &viewport);
    SetDrawColor(renderer.get(), background);
    SDL_RenderFillRect(renderer.get(), nullptr);
}

void Presenter::Draw(const DrawList& list, const Batch& batch, const Texture& texture) {
    const SDL_Rect clip = ToSdl(batch.clip);
    if (!texture.handle || batch.indexCount == 0 || SDL_RectEmpty(&clip)) return;
    const auto vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);

    // Where every texel and every vertex is opaque, blending would give the source colour anyway.
    // One translucent vertex is enough to keep it on, and additive batches always add.
    SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Blending a backdrop is a good part of a picture's cost without a graphics card.
    if (blend == SDL_BLENDMODE_BLEND && texture.opaque && AllOpaque(vertices)) blend = SDL_BLENDMODE_NONE;
    SDL_SetTextureBlendMode(texture.handle.get(), blend);
    SDL_RenderSetClipRect(renderer.get(), &clip);

    const Vertex& first = vertices.front();
    // The pointers start at the batch's first vertex, so its indices count from there and not from
    // the start of the list. Position, colour and texture place are read from the same array, one
    // `Vertex` apart.
    SDL_RenderGeometryRaw(renderer.get(), texture.handle.get(), &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.r), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), batch.vertexCount, &list.indices[batch.firstIndex],
                          batch.indexCount, sizeof(int));
}

Presenter::Texture Presenter::Upload(const TextureSource& source) {
    Texture texture{.resident = source.resident};
    try {
        const Bitmap bitmap = source.load();
        texture.opaque = AllOpaque(bitmap.pixels);
        texture.handle.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
        if (!texture.handle) throw std::runtime_error(SDL_GetError());
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(),
                          bitmap.width * static_cast<int>(sizeof(Pixel)));
    } catch (const std::exception& error) {
        log::Error("A picture is left out: {}", error.what());
    }
    // One that failed is stored as well, without a handle. `Draw` skips it, and it is neither
    // loaded nor logged again while batches go on naming it.
    return texture;
}

}  // namespace skarnwall
