// Shows draw lists with SDL's renderer, and holds the textures for as long as they are drawn.
#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "desktop/graphics/texture_sources.h"
#include "desktop/owned.h"
#include "platform/drawing/draw_list.h"

namespace skarnwall {

class Presenter {
public:
    /// Throws when the window cannot be drawn in.
    explicit Presenter(SDL_Window& window);

    SDL_Renderer& sdl() const { return *renderer; }
    /// In pixels.
    Vec2 outputSize() const;

    /// `area` is where the list's picture goes, in pixels from the top left; the rest is black.
    void Show(const DrawList& list, const TextureSources& sources, Rect area) {
        Hand(list, sources, area);
        Present();
    }
    /// Hands the list's picture to the graphics driver, which draws it while the caller goes on, until
    /// `Present` puts it on the screen.
    void Hand(const DrawList& list, const TextureSources& sources, Rect area);
    void Present();
    /// For when the graphics driver has lost them.
    void ForgetTextures();

private:
    struct Texture {
        Owned<SDL_Texture, SDL_DestroyTexture> handle;
        bool opaque = false;
        bool resident = false;
        std::int64_t lastPicture = 0;
    };

    /// The picture's frame: its background, and black bars where `area` leaves some of the output.
    void Clear(Color background, Rect area);
    /// The batches that `still` holds, or the others.
    void DrawBatches(const DrawList& list, const TextureSources& sources, bool stillOnes);
    void Draw(const DrawList& list, const Batch& batch, const Texture& texture);
    /// Holds the chosen batches in `still` from now on, or none where that cannot be done.
    void Keep(const DrawList& list, const TextureSources& sources, Rect area, std::vector<bool> batches);
    /// The frame and the chosen batches, into `still`.
    bool DrawStill(const DrawList& list, const TextureSources& sources, Rect area);
    /// Without a handle when it cannot be made, which is logged.
    Texture Upload(const TextureSource& source);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    /// Where the driver draws only what is flushed to it, its flush, so that it draws while the game goes
    /// on; null where it needs none.
    using Flush = void (*)();
    Flush flush = nullptr;
    std::unordered_map<TextureId, Texture> textures;
    std::int64_t picture = 0;

    /// Without a graphics card every pixel of a backdrop costs again in each picture. So the batches that
    /// stay the same from one picture to the next are drawn once into a texture of the output's size, and
    /// copied pixel for pixel from there while they do.
    Owned<SDL_Texture, SDL_DestroyTexture> still;
    /// Which batches `still` holds: none unless `stillShown`. As many as the last picture had.
    std::vector<bool> kept;
    bool stillShown = false;
    DrawList last;
    Rect lastArea;
    Vec2 lastOutput;
};

}  // namespace skarnwall
