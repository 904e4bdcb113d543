// The one heavy duel that the benchmarks share. A game is one to a process, so asking for another missile
// count ends the present one first.
#pragma once

#include "bench/heavy_duel.h"

namespace skarnwall {

/// Made on first use and left to run for a while, so that the missiles are spread over their flights.
HeavyDuel& LiveDuel(int missiles = 200);
void EndLiveDuel();

}  // namespace skarnwall
