// A picture as the drawing code sees it.
#pragma once

#include <vector>

#include "platform/math.h"

namespace skarnwall {

/// Given out by `Graphics` and understood by whatever shows a `DrawList`.
using TextureId = int;

struct TextureRegion {
    TextureId texture = 0;
    /// `min` is the texture coordinate of the picture's bottom left corner, `max` that of its top right.
    Rect uv;
};

struct Sprite {
    /// World art is drawn at this many pixels to the unit.
    static constexpr float kPixelsPerUnit = 48;

    Vec2 pixels;
    /// Fractions of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// The frame of a nine-slice picture in pixels; 0 for any other.
    float border = 0;
    /// Nothing shows inside the frame, so that part need not be drawn.
    bool hollow = false;
    /// The picture at full size, then at half the size before, as often as there are copies.
    std::vector<TextureRegion> levels;

    Vec2 worldSize() const { return pixels / kPixelsPerUnit; }
};

}  // namespace skarnwall
