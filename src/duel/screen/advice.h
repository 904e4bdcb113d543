// What a player who does not know the game should do next.
#pragma once

#include <string_view>

#include "level_battle/advice/advice_line.h"

namespace skarnwall {

class PlayerState;

/// The most pressing gap in the base, with the units that it marks; empty when there is none, or
/// while the player is busy elsewhere.
AdviceLine BaseAdvice(PlayerState& side);
/// The key of the next step towards a launch.
std::string_view AttackAdvice(const PlayerState& side);

}  // namespace skarnwall
