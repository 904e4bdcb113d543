// The bot's four characters, each a table of weights with one function for each slot.
//
// A slot reads from the top: the first line that holds gives its weight, and for interceptors
// {weight, how many to buy}. `n` is the stock of interceptors. Weights from `kUrgentWeight` up are
// priorities; those below it are lots in a draw.
#pragma once

#include "duel/bot/strategies/situation.h"

namespace skarnwall {

/// Builds up to its income target, keeps a thin defence, and leaves the rest to chance.
RandomAI BaseWeights(const Situation& now);

/// Puts a layered defence first, heavy batteries included.
RandomAI AdvanceWeights(const Situation& now);

/// Races for income and heavy missiles, and attacks as soon as it may.
RandomAI Advance2Weights(const Situation& now);

/// Builds all the time and holds its fire until it is rich. It has no income target.
RandomAI Advance3Weights(const Situation& now);

}  // namespace skarnwall
