// The attack missiles that a side has bought, by level, and which levels are being launched.
#pragma once

#include <algorithm>
#include <vector>

#include "core/records/campaign_data.h"

namespace skarnwall {

struct AttackStack {
    /// In the order of purchase.
    ByLevel<std::vector<Attack>> lv;

    int size(int level) const { return static_cast<int>(lv(level).size()); }
    bool empty() const { return std::ranges::all_of(lv, &std::vector<Attack>::empty); }

    /// Moves the other's missiles in behind its own.
    void TakeAll(AttackStack& other) {
        for (int level = 1; level <= kMissileLevels; ++level) {
            lv(level).insert(lv(level).end(), other.lv(level).begin(), other.lv(level).end());
        }
        other = {};
    }
};

struct AttackRunning {
    /// The fire loop of that level is running.
    ByLevel<bool> lv;
};

}  // namespace skarnwall
