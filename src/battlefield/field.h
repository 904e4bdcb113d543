// The measures of the battlefield, in world units. The ground line is y = 0.
#pragma once

namespace skarnwall::field {

/// What the camera shows when it is not zoomed in. A duel's field is twice as wide.
inline constexpr float kWidth = 100;
inline constexpr float kDuelWidth = 2 * kWidth;
/// The band of soil below the ground line, where the trays lie.
inline constexpr float kSoilDepth = 10;
/// How far from its own end of the field a side may build.
inline constexpr float kStripWidth = 40;

}  // namespace skarnwall::field
