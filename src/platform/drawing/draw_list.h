// One picture as textured triangles, back to front, in pixels from the top left of the output.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/drawing/sprite.h"

namespace skarnwall {

enum class Blend { Alpha, Additive };

struct Vertex {
    Vec2 position;
    /// Multiplies the texel. Alpha is straight.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

/// A run of triangles that share their state. Its indices count from its own first vertex.
struct Batch {
    TextureId texture = 0;
    Blend blend = Blend::Alpha;
    Rect clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;

    bool operator==(const Batch&) const = default;
};

/// Keep one and hand it in for every picture: its memory is used again.
struct DrawList {
    Color background = kBlack;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};

}  // namespace skarnwall
