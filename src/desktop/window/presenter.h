// Shows draw lists with SDL's renderer, and holds the textures for as long as they are drawn.
#pragma once

#include <SDL.h>

#include <unordered_map>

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
    void Show(const DrawList& list, const TextureSources& sources, Rect area);
    /// For when the graphics driver has lost them.
    void ForgetTextures() { textures.clear(); }

private:
    struct Texture {
        Owned<SDL_Texture, SDL_DestroyTexture> handle;
        bool opaque = false;
        bool resident = false;
        std::int64_t lastPicture = 0;
    };

    void Clear(Color background, Rect area);
    void Draw(const DrawList& list, const Batch& batch, const Texture& texture);
    /// Without a handle when it cannot be made, which is logged.
    Texture Upload(const TextureSource& source);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::unordered_map<TextureId, Texture> textures;
    std::int64_t picture = 0;
};

}  // namespace skarnwall
