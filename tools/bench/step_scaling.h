// The missile counts over which a step's cost is followed, from the lightest duel to four times the heaviest.
#pragma once

#include <array>

namespace skarnwall {

inline constexpr std::array kScalingMissiles{50, 100, 200, 400, 800};
/// The count of the heaviest duel, whose bare step is the yardstick of `Step/HeavyDuel`.
inline constexpr int kHeavyDuelMissiles = 200;

}  // namespace skarnwall
