// How a movement spreads over its time.
#pragma once

namespace skarnwall {

enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutCubic, OutBack };

/// The share of the way made at the share `t` of the time. `OutBack` overshoots a little.
constexpr float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::OutBack: return 1 - left * left * (2.4f * left - 1.4f);
    }
    return t;
}

}  // namespace skarnwall
