#include "level_battle/fire_control/magazine.h"

namespace skarnwall {

std::optional<Shortfall> FindShortfall(const ByLevel<int>& missiles, const ByLevel<int>& rounds) {
    ByLevel<Shortfall> fromLevel;
    Shortfall above;
    for (int level = kMissileLevels; level >= 1; --level) {
        above = {above.missiles + missiles(level), above.rounds + rounds(level)};
        fromLevel(level) = above;
    }
    for (const Shortfall& tally : fromLevel) {
        if (tally.missiles > tally.rounds) return tally;
    }
    return std::nullopt;
}

}  // namespace skarnwall
