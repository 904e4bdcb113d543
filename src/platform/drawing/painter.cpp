/*
 * Turns each shape into vertices, indices and batches at the end of the draw list. A shape calls
 * `Begin` first, then `AddVertex` for its corners, then `JoinStrip` with the number just added;
 * `AddVertex` and `JoinStrip` both work on the last batch, so that order matters. Positions go
 * through `state.space` before `AddVertex`, which applies saturation and tint, while `Begin` reads
 * the clip and blend.
 */
#include "platform/drawing/painter.h"

#include <array>
#include <utility>

namespace skarnwall {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
/// The pixels that a line is widened by, half of which its soft edges take back.
constexpr float kLineFeather = 1.4f;

/// The smallest copy that is not visibly magnified. SDL has no mipmaps, and shrinking far makes edges crawl.
const TextureRegion& LevelFor(const Sprite& sprite, float pixelsPerTexel) {
    size_t level = 0;
    // Each further level has half the texels, so the ratio doubles: 0.2 becomes 0.4, then 0.8,
    // which picks level 2. At the limit 0.52 becomes 1.04, the most that a smaller copy is
    // magnified. There must be at least one level.
    for (; level + 1 < sprite.levels.size() && pixelsPerTexel <= 0.52f; ++level) pixelsPerTexel *= 2;
    return sprite.levels[level];
}

std::uint8_t ToByte(float channel) {
    // Clamped first, because converting a float outside the byte's range is undefined. Adding a
    // half rounds: 0.5 gives 128.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

Painter::Painter(DrawList& target, Graphics& source, Vec2 outputSize)
    : list(target), graphics(source), solid(source.sprite("ui/white")), stroke(source.sprite("ui/stroke")) {
    // The background is left alone, as `Engine::Draw` sets it before it makes the painter.
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    state.clip = {{0, 0}, outputSize};
}

bool Painter::hides(Rect rect) const {
    const Vec2 half = rect.size() / 2;
    const Vec2 x = state.space.xAxis * half.x;
    const Vec2 y = state.space.yAxis * half.y;
    // The upright box around the rectangle, even if the space turns it. A 2 by 2 square turned by
    // 45 degrees reaches 1.41 each way. The box can touch the clip where the turned shape does
    // not, which costs a needless draw but never drops a visible one.
    const Vec2 extent{std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)};
    return !state.clip.overlaps(Rect::Around(state.space(rect.center()), extent * 2));
}

void Painter::DrawSprite(const Sprite& sprite, Rect rect, Gradient color, Rect part) {
    if (hides(rect)) return;
    const Vec2 shown = state.space.scale() * rect.size();
    const Vec2 texels = sprite.pixels * part.size();
    // The axis that is shrunk less decides, so that the other does not cost it sharpness. The
    // sizes are taken as absolute because a mirrored `part` has a negative one.
    const float pixelsPerTexel = std::max(std::abs(shown.x / texels.x), std::abs(shown.y / texels.y));
    AddQuad(LevelFor(sprite, pixelsPerTexel), rect, color, part);
}

void Painter::DrawSliced(const Sprite& sprite, Rect rect, float border, Gradient color) {
    const Vec2 size = rect.size();
    if (size.x <= 0 || size.y <= 0 || hides(rect)) return;
    // Opposite frames may meet but not overlap: a border of 8 in a rectangle 10 wide becomes 5,
    // and the middle column has no width.
    border = std::min({border, size.x / 2, size.y / 2});
    // Where the grid lines lie, as shares of the whole: an edge of 6 in 24 gives 0, 0.25, 0.75 and
    // 1. The rectangle and the picture have separate cuts, which is what keeps the frame from
    // stretching.
    const auto cuts = [](float edge, float whole) {
        return std::array{0.0f, edge / whole, 1 - edge / whole, 1.0f};
    };
    const auto x = cuts(border, size.x);
    const auto y = cuts(border, size.y);
    const auto u = cuts(sprite.border, sprite.pixels.x);
    const auto v = cuts(sprite.border, sprite.pixels.y);

    // The level follows from how large the frame appears, not the stretched middle.
    const TextureRegion& region = LevelFor(sprite, state.space.scale().x * border / sprite.border);
    Begin(region.texture);
    const auto addCells = [&](size_t row, size_t firstCut, size_t lastCut) {
        for (size_t column = firstCut; column <= lastCut; ++column) {
            for (const size_t line : {row, row + 1}) {
                AddVertex(state.space(rect.at({x[column], y[line]})), region.uv.at({u[column], v[line]}),
                          Lerp(color.bottom, color.top, y[line]));
            }
        }
        // Two vertices for each cut, so cuts 0 to 3 make 8 vertices and 6 triangles, which are
        // three cells.
        JoinStrip(2 * static_cast<int>(lastCut - firstCut + 1));
    };
    addCells(0, 0, 3);
    // A hollow sprite gets its left and right cells as separate strips, so the middle cell has no
    // triangles: 16 in all instead of 18.
    addCells(1, 0, sprite.hollow ? 1 : 3);
    if (sprite.hollow) addCells(1, 2, 3);
    addCells(2, 0, 3);
}

void Painter::FillRect(Rect rect, Gradient color) {
    // A part without size gives all four corners the same texel. `DrawSprite` would divide by that
    // size, hence the direct call.
    AddQuad(solid.levels.front(), rect, color, {kMiddle, kMiddle});
}

void Painter::FillStrip(std::span<const Point> points) {
    const TextureRegion& region = solid.levels.front();
    Begin(region.texture);
    for (const Point& point : points) AddVertex(state.space(point.position), region.uv.center(), point.color);
    JoinStrip(static_cast<int>(points.size()));
}

void Painter::DrawLine(std::span<const Point> points) {
    if (points.size() < 2) return;
    const TextureRegion& region = stroke.levels.front();
    const float pixelsPerUnit = state.space.scale().x;
    Begin(region.texture);
    for (size_t i = 0; i < points.size(); ++i) {
        // An end point stands in for its missing neighbour. Points between take the direction from
        // the one before to the one after, so both segments at a bend share one pair of vertices.
        const Vec2 before = points[i == 0 ? 0 : i - 1].position;
        const Vec2 after = points[std::min(i + 1, points.size() - 1)].position;
        const Vec2 along = state.space.direction(after - before);
        // The feather is added after scaling to pixels, so the soft edge does not grow or shrink
        // with the space.
        const float halfWidth = (points[i].width * pixelsPerUnit + kLineFeather) * 0.75f;
        // The lower limit avoids dividing by zero when the neighbours coincide; both vertices then
        // fall on the centre.
        const Vec2 side = Vec2{-along.y, along.x} * (halfWidth / std::max(along.length(), 1e-6f));
        const Vec2 center = state.space(points[i].position);
        AddVertex(center - side, region.uv.at({0.5f, 0}), points[i].color);
        AddVertex(center + side, region.uv.at({0.5f, 1}), points[i].color);
    }
    JoinStrip(static_cast<int>(points.size()) * 2);
}

void Painter::DrawText(const TextRequest& request, Rect box, Color color) {
    if (request.text.empty() || hides(box)) return;
    const TextImage image = graphics.RenderText(request, state.textScale);
    const Rect area = state.space(box);
    // Glyphs cut for exactly this scale are shown pixel for pixel; at half of `textScale` the
    // image is halved.
    const Vec2 size = image.pixels * (state.space.scale().x / state.textScale);
    const float side = image.align == TextAlign::Left ? 0.0f : image.align == TextAlign::Right ? 1.0f : 0.5f;
    const Vec2 topLeft = Rounded(area.min + (area.size() - size) * Vec2{side, 0.5f});

    // A space in pixels whose y still points up, so the quad below hangs from `topLeft`. It is
    // swapped in only for this quad, and tint and clip stay in force.
    const Affine space = std::exchange(state.space, Affine::Of(topLeft, 0, {1, -1}));
    AddQuad(image.region, {{0, -size.y}, {size.x, 0}}, color, kWhole);
    state.space = space;
}

void Painter::Begin(TextureId texture) {
    if (!list.batches.empty()) {
        const Batch& last = list.batches.back();
        // Only the last batch can be continued. Joining an earlier one would move the shape behind
        // what was painted since.
        if (last.texture == texture && last.blend == state.blend && last.clip == state.clip) return;
    }
    list.batches.push_back({.texture = texture,
                            .blend = state.blend,
                            .clip = state.clip,
                            .firstVertex = static_cast<int>(list.vertices.size()),
                            .firstIndex = static_cast<int>(list.indices.size())});
}

void Painter::AddVertex(Vec2 pixel, Vec2 uv, Color color) {
    if (state.saturation != 1) {
        // The weights add up to 1, so greys keep their brightness. This comes before the tint,
        // which therefore keeps its hue even at saturation 0.
        const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        color = Lerp(Color{grey, grey, grey, color.a}, color, state.saturation);
    }
    color = color * state.tint;
    list.vertices.push_back({pixel, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a), uv});
    ++list.batches.back().vertexCount;
}

void Painter::JoinStrip(int count) {
    Batch& batch = list.batches.back();
    // Indices count within the batch. With 8 vertices and a count of 4, `third` runs from 6 to 7
    // and gives 4-5-6 and 5-6-7, so earlier shapes stay unconnected. Fewer than three vertices
    // give no triangle.
    for (int third = batch.vertexCount - count + 2; third < batch.vertexCount; ++third) {
        for (const int corner : {third - 2, third - 1, third}) list.indices.push_back(corner);
        batch.indexCount += 3;
    }
}

void Painter::AddQuad(const TextureRegion& region, Rect rect, Gradient color, Rect part) {
    Begin(region.texture);
    // The zigzag order that a strip needs: bottom left, bottom right, top left, top right.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        AddVertex(state.space(rect.at(corner)), region.uv.at(part.at(corner)),
                  corner.y > 0 ? color.top : color.bottom);
    }
    JoinStrip(4);
}

}  // namespace skarnwall
