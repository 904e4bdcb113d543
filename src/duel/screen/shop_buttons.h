// Shows a row of the duel's shop on its card: the price, the count, and whether it can be bought.
#pragma once

#include "level_battle/hud/shop_card.h"

namespace skarnwall {

void InitRadar(GameObject& card, const UnitInfo& row, Decimal balance);

// A duel has every building and battery unlocked, so their cards are filled like the radar's.
inline void InitBuildingLockAndUnlock(GameObject& card, const BuildingInfo& row, Decimal balance) {
    InitRadar(card, row, balance);
}
inline void InitAntiAirLockAndUnlock(GameObject& card, const AntiAirInfo& row, Decimal balance) {
    InitRadar(card, row, balance);
}

void InitAntiAirMissileLockAndUnlock(GameObject& card, const AntiAirMissileInfo& row,
                                     const AntiAirInfo& battery, Decimal balance, int multiple);
/// The count is of the missiles still to launch and, after a plus, of those bought and not yet ordered.
void InitAttackMissileLockAndUnlock(GameObject& card, const AntiAirMissileInfo& row, int runningCount,
                                    Decimal balance, bool selected, bool allowAttack);
void InitMultiple(GameObject& card, int multiple);

}  // namespace skarnwall
