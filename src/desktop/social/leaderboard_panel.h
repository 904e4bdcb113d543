// The dialog that lists the best scores of this machine's player.
#pragma once

#include <cstdint>
#include <span>

#include "platform/scene/world.h"

namespace skarnwall {

/// Opens it over everything in the game. Its close button destroys it.
GameObject& OpenLeaderboardPanel(Scene& scene, std::span<const std::int64_t> scores);

}  // namespace skarnwall
