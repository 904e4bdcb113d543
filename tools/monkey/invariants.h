// What must hold between any two frames of a game, whatever the player did: the checks of the monkey.
#pragma once

#include <string>

#include "platform/engine.h"

namespace skarnwall::invariants {

/// The first broken rule that it finds, in words; empty when all hold.
std::string FirstFault(Engine& engine);

}  // namespace skarnwall::invariants
