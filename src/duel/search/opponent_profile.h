// Makes up the profile of a duel's opponent: starting upgrades, grown until its power is near the player's.
#pragma once

#include "core/records/system_data.h"
#include "platform/random.h"

namespace skarnwall {

SystemData GrowOpponent(int playerPower, Random& random);

/// Upgrade 0 is the radar; then each battery level has two, its range and its reload time.
inline constexpr int kOpponentUpgrades = 1 + 2 * kMissileLevels;

/// Buys one upgrade and adds its price to the power. One that has reached its end changes nothing.
void ApplyOpponentUpgrade(SystemData& enemy, int upgrade);

/// The lowest of equals; -1 when nothing is left to buy.
int GetCheapestUpgradeActionIndex(const SystemData& enemy);

/// By how much a purchase raises the price: by one at least.
int GetPrice(int currentPrice, float priceRate);

/// Whether an opponent of `enemyPower` is a match for the player.
bool ShouldStopIncrease(int playerPower, int enemyPower, Random& random);

}  // namespace skarnwall
