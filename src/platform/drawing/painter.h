// Appends sprites, panels, lines and text to a draw list.
#pragma once

#include <span>

#include "platform/drawing/draw_list.h"
#include "platform/services/graphics.h"

namespace skarnwall {

/// A colour that may change from top to bottom.
struct Gradient {
    constexpr Gradient(Color flat = kWhite) : top(flat), bottom(flat) {}
    constexpr Gradient(Color topColor, Color bottomColor) : top(topColor), bottom(bottomColor) {}

    Color top;
    Color bottom;
};

class Painter {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    struct Point {
        Vec2 position;
        Color color;
        /// Of a line through this point.
        float width = 0;
    };

    /// What applies to everything painted next. Copy it, change it, and put the copy back afterwards.
    struct State {
        /// From the coordinates that the calls use to output pixels.
        Affine space;
        /// In output pixels.
        Rect clip;
        Color tint = kWhite;
        float saturation = 1;
        Blend blend = Blend::Alpha;
        /// The pixels to a unit that glyphs are cut for. Text in a dialog that is still growing is scaled
        /// instead.
        float textScale = 1;
    };

    /// Empties the list.
    Painter(DrawList& target, Graphics& source, Vec2 outputSize);

    State state;

    /// `part` is a share of the picture; one given the wrong way round mirrors it.
    void DrawSprite(const Sprite& sprite, Rect rect, Gradient color = {}, Rect part = kWhole);
    /// Keeps the sprite's frame `border` units wide and stretches the rest.
    void DrawSliced(const Sprite& sprite, Rect rect, float border, Gradient color);
    void FillRect(Rect rect, Gradient color);
    /// Triangles between each point and the two before it.
    void FillStrip(std::span<const Point> points);
    /// A line with soft edges.
    void DrawLine(std::span<const Point> points);
    /// Centred vertically in `box` and set on whole pixels. The space must not be turned.
    void DrawText(const TextRequest& request, Rect box, Color color);

    /// Whether a rectangle of the present space lies wholly outside the clip.
    bool hides(Rect rect) const;

private:
    void Begin(TextureId texture);
    void AddVertex(Vec2 pixel, Vec2 uv, Color color);
    /// Joins the last `count` vertices as a strip.
    void JoinStrip(int count);
    void AddQuad(const TextureRegion& region, Rect rect, Gradient color, Rect part);

    DrawList& list;
    Graphics& graphics;
    const Sprite& solid;
    const Sprite& stroke;
};

}  // namespace skarnwall
