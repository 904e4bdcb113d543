// A picture or a plain colour on an interface element.
#pragma once

#include "platform/ui/graphic.h"

namespace skarnwall {

class Image : public Graphic {
public:
    enum class Mode {
        /// Fills the rectangle; a nine-slice picture keeps its frame.
        Stretch,
        /// As large as fits, in its own shape.
        Fit,
        /// Fills the rectangle in its own shape; `focus` says which part is kept.
        Cover,
        /// Covers the left half, and mirrored the right half.
        Mirror,
    };

    explicit Image(const Sprite* picture = nullptr, Mode fill = Mode::Fit, Gradient tint = {})
        : sprite(picture), mode(fill), color(tint) {}

    /// Without one nothing is drawn.
    const Sprite* sprite;
    Mode mode;
    Gradient color;
    Vec2 focus{0.5f, 0.5f};
    /// Canvas units to a pixel of a nine-slice frame.
    float borderScale = 1;
    /// Drawn this much larger on each side, and moved; for shadows and glows.
    float outset = 0;
    Vec2 offset;

    void Draw(Painter& painter, Rect rect) override;

private:
    /// The share of the picture that covers a rectangle of that size.
    Rect coveringPart(Vec2 size) const;
};

}  // namespace skarnwall
