// Whether the interceptors on hand can answer the missiles to come, one round for each.
#pragma once

#include <optional>

#include "core/records/by_level.h"

namespace skarnwall {

struct Shortfall {
    /// Missiles of that level or higher, and the rounds of those levels that could stop them.
    int level = 1;
    int missiles = 0;
    int rounds = 0;

    bool operator==(const Shortfall&) const = default;
};

/// A battery of level N answers missiles of levels 1 to N, so the rounds suffice exactly when, for every
/// level, the missiles of that level or higher are no more than the rounds of those levels. The first level
/// from 1 up at which they are not, raised to the next level that has missiles of its own; or none.
std::optional<Shortfall> FindShortfall(const ByLevel<int>& missiles, const ByLevel<int>& rounds);

}  // namespace skarnwall
