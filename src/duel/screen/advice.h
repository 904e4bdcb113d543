// What a player who does not know the game should do next. Both return the key of a text.
#pragma once

#include <string_view>

namespace skarnwall {

class PlayerState;

/// The most pressing gap in the base; empty when there is none, or while the player is busy elsewhere.
std::string_view BaseAdvice(PlayerState& side);
/// The next step towards a launch.
std::string_view AttackAdvice(const PlayerState& side);

}  // namespace skarnwall
