/*
 * Compares two lists batch by batch, from the bottom up, to find what can be drawn ahead of the
 * rest. A batch has to draw the same as before and must not overlap a changed one beneath it, so
 * the changed batches found so far are gathered along the way.
 */
#include "desktop/window/still_layers.h"

#include <algorithm>
#include <limits>
#include <span>

namespace skarnwall {
namespace {

template <typename T>
std::span<const T> Run(const std::vector<T>& all, int first, int count) {
    return std::span(all).subspan(static_cast<size_t>(first), static_cast<size_t>(count));
}

/// By what they draw: where they lie in their lists does not matter.
bool SameBatch(const DrawList& one, const Batch& a, const DrawList& other, const Batch& b) {
    // Indices count from the batch's own first vertex, so they stay equal when the batch moves
    // within its list.
    return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip &&
           std::ranges::equal(Run(one.vertices, a.firstVertex, a.vertexCount),
                              Run(other.vertices, b.firstVertex, b.vertexCount)) &&
           std::ranges::equal(Run(one.indices, a.firstIndex, a.indexCount),
                              Run(other.indices, b.firstIndex, b.indexCount));
}

/// The pixels that it may touch lie inside.
Rect Bounds(const DrawList& list, const Batch& batch) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Starts inside out, so that the first vertex sets both corners.
    Rect bounds{{kFar, kFar}, {-kFar, -kFar}};
    for (const Vertex& vertex : Run(list.vertices, batch.firstVertex, batch.vertexCount)) {
        bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
        bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
    }
    return bounds.clippedTo(batch.clip);
}

}  // namespace

std::vector<bool> StillBatches(const DrawList& now, const DrawList& before) {
    std::vector<bool> still(now.batches.size());
    if (now.background != before.background) return still;
    std::vector<Rect> live;
    for (size_t at = 0; at < now.batches.size(); ++at) {
        const Batch& batch = now.batches[at];
        const Rect bounds = Bounds(now, batch);
        // Say the second of four batches moved. If the third overlaps it, the third has to be
        // redrawn over it, and so does a fourth that overlaps only the third.
        still[at] = at < before.batches.size() && SameBatch(now, batch, before, before.batches[at]) &&
                    std::ranges::none_of(live, [&](const Rect& under) { return under.overlaps(bounds); });
        // Where it lay before does not matter, because `still` never holds it.
        if (!still[at]) live.push_back(bounds);
    }
    return still;
}

}  // namespace skarnwall
