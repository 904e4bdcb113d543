// The measures of the battlefield, in world units. The ground line is y = 0.
#pragma once

#include "core/records/battle_side.h"

namespace skarnwall::field {

/// One screen of field. A duel's field is twice as wide.
inline constexpr float kWidth = 100;
inline constexpr float kDuelWidth = 2 * kWidth;
/// The band of soil below the ground line, where the trays lie.
inline constexpr float kSoilDepth = 10;
/// How far from its own end of the field a side may build.
inline constexpr float kStripWidth = 40;
/// What a battle view shows beyond each end of the field, so that a unit at the very end of a strip is drawn
/// whole with the sign over it: the widest unit is 3.25 across, and the sign 2.
inline constexpr float kViewMargin = 2;
/// What the camera shows across when it is not zoomed in.
inline constexpr float kViewWidth = kWidth + 2 * kViewMargin;

/// Where a duel side's strip begins: at its own end of the field.
constexpr float StripStart(BattleSide side) {
    return side == BattleSide::Left ? 0 : kDuelWidth - kStripWidth;
}

}  // namespace skarnwall::field
