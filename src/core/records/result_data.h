// What the player achieved in each campaign level.
#pragma once

#include <algorithm>
#include <vector>

#include "core/records/by_level.h"
#include "platform/decimal.h"

namespace skarnwall {

/// The outcome of one level; also the running tally of a duel side.
struct ResultLevel {
    int mapIndex = 0;
    int selectedMapIndex = 0;
    int levelIndex = 0;
    /// By mach level.
    ByLevel<int> missileDestroyCount;
    int tankDestroyCount = 0;
    /// Planes.
    int planDestroyCount = 0;
    int rocketArtilleryDestroyCount = 0;
    Decimal income;
    /// Money spent on defenders and on attacks.
    Decimal defenseBudget;
    Decimal attackBudget;
    /// The value of the player's units lost.
    Decimal damage;
    bool isWin = false;

    ResultLevel Clone() const { return *this; }
    bool operator==(const ResultLevel&) const = default;
};

struct ResultData {
    /// At most one for each level, in the order in which the levels were first finished.
    std::vector<ResultLevel> resultLevels;

    /// Null for a level that was never finished.
    const ResultLevel* find(int mapIndex, int levelIndex) const {
        const auto found = std::ranges::find_if(resultLevels, [&](const ResultLevel& result) {
            return result.mapIndex == mapIndex && result.levelIndex == levelIndex;
        });
        return found == resultLevels.end() ? nullptr : &*found;
    }

    bool operator==(const ResultData&) const = default;
};

}  // namespace skarnwall
