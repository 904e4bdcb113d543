// Pictures and text as textures. The engine turns a scene into a `DrawList` that refers to them.
#pragma once

#include <string_view>

#include "platform/drawing/sprite.h"

namespace skarnwall {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// The height of the em square, in the units of the box.
    float size = 32;
    bool bold = true;
    /// Left and right swap for the lines of a wrapped right-to-left paragraph.
    TextAlign align = TextAlign::Center;
    bool wrap = false;

    bool operator==(const TextStyle&) const = default;
};

/// Text to be set inside a box. It shrinks until it fits, down to `kSmallestTextShare` of its size.
struct TextRequest {
    static constexpr float kSmallestTextShare = 0.55f;

    std::string_view text;
    TextStyle style;
    /// A side of 0 is unbounded.
    Vec2 box;
    /// Chooses the fonts and the base direction.
    std::string_view locale;
};

struct TextMetrics {
    /// In the units of the box, and the same at every resolution.
    Vec2 size;
    bool fits = true;
    bool missingGlyphs = false;
};

/// White glyphs on a clear ground, one texel to the pixel.
struct TextImage {
    TextureRegion region;
    Vec2 pixels;
    /// Where the block belongs in its box once the direction of the text is taken into account.
    TextAlign align = TextAlign::Center;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// The art of `assets/art/<name>.svg`, such as "icons/coin". It lasts as long as this object.
    /// Throws for an unknown name.
    virtual const Sprite& sprite(std::string_view name) = 0;
    /// A JPEG or PNG file's picture with its pivot at the centre; null when the bytes do not decode.
    virtual const Sprite* DecodePicture(std::string_view bytes) = 0;

    virtual TextMetrics MeasureText(const TextRequest& request) = 0;
    /// Cached; asked for every visible label in every picture, and valid until that picture is shown.
    virtual TextImage RenderText(const TextRequest& request, float pixelsPerUnit) = 0;
};

}  // namespace skarnwall
