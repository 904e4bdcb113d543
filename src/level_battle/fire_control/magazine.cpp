#include "level_battle/fire_control/magazine.h"

namespace skarnwall {

std::optional<Shortfall> FindShortfall(const ByLevel<int>& missiles, const ByLevel<int>& rounds) {
    ByLevel<Shortfall> fromLevel;
    Shortfall above;
    for (int level = kMissileLevels; level >= 1; --level) {
        above = {level, above.missiles + missiles(level), above.rounds + rounds(level)};
        fromLevel(level) = above;
    }
    for (int level = 1; level <= kMissileLevels; ++level) {
        if (fromLevel(level).missiles <= fromLevel(level).rounds) continue;
        // A level with no missiles of its own falls short only through those above it, which are named.
        while (missiles(level) == 0) ++level;
        return fromLevel(level);
    }
    return std::nullopt;
}

}  // namespace skarnwall
