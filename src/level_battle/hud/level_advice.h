// What a player who does not know the game should do next in a level battle.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "level_battle/fire_control/cover.h"

namespace skarnwall {

class BattleManager;
class Building;

/// The buildings of that cover.
std::vector<Building*> CoveredSo(std::span<Building* const> buildings, const std::vector<Cover>& covers,
                                 Cover wanted);

/// The key of a text, the figures for its blanks, and the buildings that it speaks of.
struct AdviceLine {
    std::string_view key;
    std::vector<int> figures;
    std::vector<Building*> marked;

    bool operator==(const AdviceLine&) const = default;
};

/// The most pressing gap, in the order in which a base is best laid out; empty when there is none.
AdviceLine LevelAdvice(BattleManager& battle);

}  // namespace skarnwall
