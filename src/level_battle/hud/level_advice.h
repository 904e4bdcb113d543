// What a player who does not know the game should do next in a level battle.
#pragma once

#include <string_view>
#include <vector>

namespace skarnwall {

class BattleManager;

/// The key of a text, and the figures for its blanks.
struct AdviceLine {
    std::string_view key;
    std::vector<int> figures;

    bool operator==(const AdviceLine&) const = default;
};

/// The most pressing gap, in the order in which a base is best laid out; empty when there is none.
AdviceLine LevelAdvice(BattleManager& battle);

}  // namespace skarnwall
