// What each texture id stands for. No pixels are kept here: whatever shows a picture loads those it needs.
#pragma once

#include <functional>
#include <unordered_map>

#include "desktop/graphics/bitmap.h"
#include "platform/drawing/sprite.h"

namespace skarnwall {

/// The coordinates of a picture that fills its texture.
inline constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

struct TextureSource {
    std::function<Bitmap()> load;
    /// Worth its memory even while nothing draws it.
    bool resident = false;
};

class TextureSources {
public:
    /// An id is never given out twice.
    TextureId Add(TextureSource source) {
        sources.emplace(++lastId, std::move(source));
        return lastId;
    }

    void Remove(TextureId id) { sources.erase(id); }
    const TextureSource& at(TextureId id) const { return sources.at(id); }

private:
    std::unordered_map<TextureId, TextureSource> sources;
    TextureId lastId = 0;
};

}  // namespace skarnwall
