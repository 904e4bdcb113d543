// What a player who does not know the game should do next in a level battle.
#pragma once

#include "level_battle/advice/advice_line.h"

namespace skarnwall {

class BattleManager;

/// The most pressing gap, in the order in which a base is best laid out; empty when there is none. The
/// judgement of the base is taken on by a picture's share of work.
AdviceLine LevelAdvice(BattleManager& battle);

/// The line names no gap in the base and no want of interceptors: the wave would be held.
bool SaysReady(const AdviceLine& line);

}  // namespace skarnwall
