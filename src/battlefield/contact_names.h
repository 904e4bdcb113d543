// The layer names and tags that route contacts between units. Most serve as both.
#pragma once

#include <string_view>

#include "core/records/battle_side.h"

namespace skarnwall {

class LayerMatrix;

namespace contact {

/// Touches nothing: previews, and whatever lies in a pool.
inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kPreviewTag = "none";

inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kEndLeft = "EndLeft";
inline constexpr std::string_view kEndRight = "EndRight";

/// An attacker's blast, which damages defenders, and an interceptor's, which breaks attackers.
inline constexpr std::string_view kAttackMissileRadius = "AttackMissileRadius";
inline constexpr std::string_view kAntiAirFireRadius = "AntiAirFireRadius";

inline constexpr std::string_view kBuilding = "Building";
inline constexpr std::string_view kBuildingLeft = "BuildingLeft";
inline constexpr std::string_view kBuildingRight = "BuildingRight";
/// A radar's hit box, and its detection rings.
inline constexpr std::string_view kRadarBase = "RadarBase";
inline constexpr std::string_view kRadar = "Radar";
inline constexpr std::string_view kRadarLeft = "RadarLeft";
inline constexpr std::string_view kRadarRight = "RadarRight";
inline constexpr std::string_view kAntiAir = "AntiAir";
inline constexpr std::string_view kAntiTank = "AntiTank";
inline constexpr std::string_view kAntiTankZone = "AntiTankZone";
inline constexpr std::string_view kAntiTankShell = "AntiTankShell";

/// A level's missiles, and a duel's by the side that launched them.
inline constexpr std::string_view kRocket = "Rocket";
inline constexpr std::string_view kRocketBaseLeft = "RocketBaseLeft";
inline constexpr std::string_view kRocketBaseRight = "RocketBaseRight";
inline constexpr std::string_view kTank = "Tank";
inline constexpr std::string_view kTankBody = "TankBody";
inline constexpr std::string_view kArtilleryShell = "ArtilleryShell";
inline constexpr std::string_view kRocketArtillery = "RocketArtillery";
inline constexpr std::string_view kRocketArtilleryBody = "RocketArtilleryBody";
inline constexpr std::string_view kRocketArtilleryShell = "RocketArtilleryShell";

constexpr std::string_view MissileLayer(BattleSide launcher) {
    return launcher == BattleSide::Left ? kRocketBaseLeft : kRocketBaseRight;
}

/// The rings whose contact calls the fire control of `defender`.
constexpr std::string_view RadarLayer(BattleSide defender) {
    return defender == BattleSide::Left ? kRadarLeft : kRadarRight;
}

/// Declares every layer and which pairs can touch.
void DefineLayers(LayerMatrix& matrix);

}  // namespace contact
}  // namespace skarnwall
