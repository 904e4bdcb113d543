// The two ends of a duel's field.
#pragma once

namespace skarnwall {

/// The numbers are stored in the profile file.
enum class BattleSide { Left = 0, Right = 1 };

constexpr BattleSide Opposite(BattleSide side) {
    return side == BattleSide::Left ? BattleSide::Right : BattleSide::Left;
}

}  // namespace skarnwall
