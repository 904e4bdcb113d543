// Makes a pooled defender part of the battle, by giving it the layers and tags that contacts go by.
// `side` is its owner in a duel, and none in a level battle.
#pragma once

#include <optional>

#include "core/records/battle_side.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

void DeployBuilding(GameObject& building, int variant, std::optional<BattleSide> side);
void DeployRadar(GameObject& radar, std::optional<BattleSide> side);
void DeployAntiAir(GameObject& battery);
void DeployAntiTank(GameObject& gun);

/// Shows or hides the range circle of a radar or a battery.
void ShowRange(GameObject& unit, bool shown);

}  // namespace skarnwall
