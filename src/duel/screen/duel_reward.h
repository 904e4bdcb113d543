// What the result of a duel is worth.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace skarnwall {

inline constexpr int kDuelWinRubies = 10;
inline constexpr const char* kMedalLeaderboard = "com.yourgame.highscore";

/// The medals won or lost, never negative. The wider the gap in power, either way, the more are at stake.
inline int MedalsAtStake(bool win, int playerPower, int enemyPower, int medalsHeld) {
    constexpr int kMostMedals = 10;
    const int gap = std::abs(enemyPower - playerPower);
    const int medals = std::clamp(gap / (win ? 2 : 5), 1, kMostMedals);
    return win ? medals : std::clamp(medalsHeld, 0, medals);
}

}  // namespace skarnwall
