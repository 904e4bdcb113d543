/*
 * Draws a sprite into an element's rectangle, after moving and enlarging that by `offset` and
 * `outset`. The mode decides whether the rectangle gives way to the picture's shape, the picture
 * is stretched, or only a part of it is shown.
 */
#include "platform/ui/image.h"

namespace skarnwall {

void Image::Draw(Painter& painter, Rect rect) {
    if (!sprite || (color.top.a <= 0 && color.bottom.a <= 0)) return;
    rect = Rect::Around(rect.center() + offset, rect.size() + Vec2{outset, outset} * 2);
    const Vec2 size = rect.size();
    // A negative `outset` can use up the rectangle. The scale computations below rely on both
    // sides being positive.
    if (size.x <= 0 || size.y <= 0) return;

    switch (mode) {
        case Mode::Stretch:
            if (sprite->border > 0)
                return painter.DrawSliced(*sprite, rect, sprite->border * borderScale, color);
            return painter.DrawSprite(*sprite, rect, color);
        case Mode::Fit: {
            const float scale = std::min(size.x / sprite->pixels.x, size.y / sprite->pixels.y);
            return painter.DrawSprite(*sprite, Rect::Around(rect.center(), sprite->pixels * scale), color);
        }
        case Mode::Cover: return painter.DrawSprite(*sprite, rect, color, coveringPart(size));
        case Mode::Mirror: {
            const Rect part = coveringPart({size.x / 2, size.y});
            painter.DrawSprite(*sprite, {rect.min, rect.at({0.5f, 1})}, color, part);
            // The part's left and right edges are swapped, which flips the picture so that both
            // halves meet at the same column.
            painter.DrawSprite(*sprite, {rect.at({0.5f, 0}), rect.max}, color,
                               {part.at({1, 0}), part.at({0, 1})});
        }
    }
}

// A 200 by 100 picture on a square of 100 needs scales of 0.5 and 1, so its share is {0.5, 1}.
// With `focus` in the middle, x runs from 0.25 to 0.75.
Rect Image::coveringPart(Vec2 size) const {
    const Vec2 needed{size.x / sprite->pixels.x, size.y / sprite->pixels.y};
    const Vec2 share = needed / std::max(needed.x, needed.y);
    const Vec2 corner = (Vec2{1, 1} - share) * focus;
    return {corner, corner + share};
}

}  // namespace skarnwall
