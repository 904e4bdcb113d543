/*
 * Paints a draw list into a bitmap on the processor, triangle by triangle. Corners are snapped to
 * whole subpixels and coverage is decided in integers, while colours and texture positions are
 * mixed in floating point. Batches are painted in list order, and this order matters because each
 * pixel is blended with what is already there. Textures are loaded when a batch first needs them
 * and kept until the picture is done.
 */
#include "drive/rasteriser.h"

#include <array>
#include <map>

namespace skarnwall {
namespace {

/// Corners snap to this grid, so that two triangles agree exactly on the edge between them.
constexpr std::int64_t kSubpixels = 256;
/// In pixels; keeps the products of coordinates within 64 bits.
constexpr float kFarthest = 1e6f;

// `x` and `y` count subpixels, so pixel position 1.5 is stored as 384.
struct Corner {
    std::int64_t x;
    std::int64_t y;
    Color color;
    Vec2 uv;
};

Color ToColor(Pixel pixel) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) * (1.0f / 255); };
    return {share(pixel.r), share(pixel.g), share(pixel.b), share(pixel.a)};
}

// Adding 0.5 rounds to the nearest byte: a share of 0.5 gives 128. The clamp is needed because
// additive blending can exceed 1, which would not fit a byte.
Pixel ToOpaquePixel(Color color) {
    const auto byte = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

Corner ToCorner(const Vertex& vertex) {
    const auto snap = [](float at) {
        return std::llround(std::clamp(at, -kFarthest, kFarthest) * kSubpixels);
    };
    return {snap(vertex.position.x), snap(vertex.position.y),
            ToColor({vertex.r, vertex.g, vertex.b, vertex.a}), vertex.uv};
}

Color SampleBilinear(const Bitmap& texture, Vec2 uv) {
    // Texel centres lie at half positions, hence the 0.5. On a texture 4 wide, u = 0.5 gives 1.5,
    // an even mix of texels 1 and 2.
    const Vec2 at{uv.x * static_cast<float>(texture.width) - 0.5f,
                  uv.y * static_cast<float>(texture.height) - 0.5f};
    // Must round down, not towards zero: u = 0 gives -0.5, whose first texel is -1 with a fraction
    // of 0.5. Texels just outside the texture are thus asked for, and `nearest` has to deal with
    // them.
    const Vec2 first{std::floor(at.x), std::floor(at.y)};
    const int x = static_cast<int>(first.x);
    const int y = static_cast<int>(first.y);
    const auto row = [&](int rowY) {
        return Lerp(ToColor(texture.nearest(x, rowY)), ToColor(texture.nearest(x + 1, rowY)), at.x - first.x);
    };
    return Lerp(row(y), row(y + 1), at.y - first.y);
}

/// Twice the signed area of the triangle that the edge makes with a point.
std::int64_t Side(const Corner& from, const Corner& to, std::int64_t x, std::int64_t y) {
    return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
}

/// The least `Side` of a pixel inside. One exactly on an edge belongs to just one of the two triangles.
std::int64_t LeastInside(const Corner& from, const Corner& to) {
    // Two triangles side by side with the same winding walk their shared edge in opposite
    // directions, so one gets 0 and the other 1. Without this, pixels on the edge would be blended
    // twice or left as gaps.
    return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1;
}

/// The pixels from..to that a triangle's three coordinates span within the clip.
std::pair<int, int> Span(std::initializer_list<std::int64_t> coordinates, float clipFrom, float clipTo) {
    // The end is exclusive: coordinates 300 to 700 give 1 to 3, that is, pixels 1 and 2.
    return {std::max<std::int64_t>(std::min(coordinates) / kSubpixels, std::lround(clipFrom)),
            std::min<std::int64_t>(std::max(coordinates) / kSubpixels + 1, std::lround(clipTo))};
}

void FillTriangle(Bitmap& target, Corner a, Corner b, Corner c, const Bitmap& texture, Blend blend,
                  Rect clip) {
    // Puts the corners in the winding for which every side is positive inside. Triangles of either
    // winding are therefore drawn.
    if (Side(a, b, c.x, c.y) < 0) std::swap(b, c);
    const auto area = static_cast<float>(Side(a, b, c.x, c.y));
    // A triangle without area covers nothing, and the weights below divide by it.
    if (area == 0) return;

    const auto [left, right] = Span({a.x, b.x, c.x}, clip.min.x, clip.max.x);
    const auto [top, bottom] = Span({a.y, b.y, c.y}, clip.min.y, clip.max.y);
    // In the same order as `sides` below: entry 0 belongs to the edge opposite `a`, 1 to that
    // opposite `b`, 2 to that opposite `c`.
    const std::array least{LeastInside(b, c), LeastInside(c, a), LeastInside(a, b)};
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            // Coverage is tested at the pixel's centre, half a pixel in: column 2 gives 640.
            const std::int64_t x = column * kSubpixels + kSubpixels / 2;
            const std::int64_t y = row * kSubpixels + kSubpixels / 2;
            const std::array sides{Side(b, c, x, y), Side(c, a, x, y), Side(a, b, x, y)};
            if (sides[0] < least[0] || sides[1] < least[1] || sides[2] < least[2]) continue;

            // The side opposite a corner, divided by the area, is that corner's weight. The weight
            // of `a` is whatever the other two leave of 1.
            const float towardsB = static_cast<float>(sides[1]) / area;
            const float towardsC = static_cast<float>(sides[2]) / area;
            const auto mixed = [&](auto Corner::*value) {
                return a.*value + (b.*value - a.*value) * towardsB + (c.*value - a.*value) * towardsC;
            };
            const Color paint = SampleBilinear(texture, mixed(&Corner::uv)) * mixed(&Corner::color);
            // With alpha 0.25, normal blending adds a quarter of the paint to three quarters of
            // the old pixel; additive blending keeps the old pixel whole.
            const float kept = blend == Blend::Additive ? 1 : 1 - paint.a;
            Pixel& pixel = target.at(column, row);
            pixel = ToOpaquePixel(paint * paint.a + ToColor(pixel) * kept);
        }
    }
}

}  // namespace

Bitmap Rasterise(const DrawList& list, const TextureSources& textures, Vec2 size) {
    Bitmap target(static_cast<int>(size.x), static_cast<int>(size.y), ToOpaquePixel(list.background));
    std::map<TextureId, Bitmap> loaded;
    for (const Batch& batch : list.batches) {
        if (batch.indexCount == 0) continue;
        // Checked first because the arguments of `emplace` are evaluated in any case, which would
        // load the texture again for every batch.
        if (!loaded.contains(batch.texture)) loaded.emplace(batch.texture, textures.at(batch.texture).load());
        const auto corner = [&](int index) {
            // Indices count from the batch's own first vertex, not from the start of the list.
            return ToCorner(list.vertices.at(batch.firstVertex + list.indices.at(batch.firstIndex + index)));
        };
        // Leftover indices that make no whole triangle are ignored: 7 indices draw two triangles.
        for (int i = 0; i + 2 < batch.indexCount; i += 3) {
            // Clipping to the picture as well matters, because `FillTriangle` checks its pixels
            // against the clip alone and not against the target's size.
            FillTriangle(target, corner(i), corner(i + 1), corner(i + 2), loaded.at(batch.texture),
                         batch.blend, batch.clip.clippedTo({{}, size}));
        }
    }
    return target;
}

}  // namespace skarnwall
