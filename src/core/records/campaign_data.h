// The campaign's content: maps of levels, levels of waves, waves of attacks. Read-only while the game runs.
#pragma once

#include <string>
#include <vector>

#include "core/records/by_level.h"
#include "platform/decimal.h"
#include "platform/math.h"

namespace skarnwall {

enum class AttackerTag { None, Rocket, Tank, RocketArtillery };
enum class TargetTag { None, Building, AntiAir, Radar, AntiTank };

/// The order to launch one attacker.
struct Attack {
    AttackerTag tag = AttackerTag::None;
    float speedFrom = 0;
    float speedTo = 0;
    /// A missile's apex, or how far in from the edge a vehicle stops.
    float heightFrom = 0;
    float heightTo = 0;
    int mach = 0;
    TargetTag targetTag = TargetTag::None;
    /// The chance, 0 to 1, of aiming at a defender and not at a random point.
    float rate = 0;
    /// Seconds after the attack before it.
    float delay = 0;
    /// A vehicle's shells, and the seconds between its shots.
    int ammoCapacity = 0;
    float reloadTime = 0;
    /// The aim point of an attack that a player ordered.
    Vec2 position;

    bool operator==(const Attack&) const = default;
};

/// One wave.
struct Step {
    /// The wave's number. The level is won when no wave has the next one.
    int step = 0;
    /// Money paid on moving to the next wave.
    Decimal point;
    std::vector<Attack> attacks;

    bool operator==(const Step&) const = default;
};

/// How a level starts. A unit's plain field counts its free placements; a limit of 0 is no limit.
struct InitData {
    /// Starting money.
    Decimal point;
    /// The factor on the income of buildings.
    Decimal incomeRate;
    int radar = 0;
    int radarLimit = 0;
    ByLevel<int> antiAir;
    int antiTank = 0;
    ByLevel<int> antiAirLimit;
    int antiTankLimit = 0;
    /// Ammunition figures. Level battles start with empty magazines whatever these say.
    ByLevel<int> antiAirMissile;
    int antiTankMissile = 0;
    ByBuilding<int> building;
    ByBuilding<int> buildingLimit;

    bool operator==(const InitData&) const = default;
};

/// Where a level's button sits, in canvas units from the centre of the level map.
struct ButtonData {
    float x = 0;
    float y = 0;

    bool operator==(const ButtonData&) const = default;
};

struct LevelData {
    /// The position within the map.
    int levelIndex = 0;
    /// The number that analytics reports.
    int level = 0;
    /// The key of its display name among the texts.
    std::string name;
    InitData init;
    std::vector<Step> steps;
    ButtonData button;

    bool operator==(const LevelData&) const = default;
};

struct MapData {
    int mapIndex = 0;
    /// The key of its display name among the texts.
    std::string map;
    /// The key of the map's picture in the picture cache.
    std::string url;
    std::vector<LevelData> levels;

    bool operator==(const MapData&) const = default;
};

struct JsonData {
    std::vector<MapData> maps;

    bool operator==(const JsonData&) const = default;
};

}  // namespace skarnwall
