// The kinds of pooled objects, and the templates that they are copied from.
#pragma once

#include <array>
#include <span>

#include "platform/scene/game_object.h"

namespace skarnwall {

/// The members of a numbered family follow each other.
enum class PoolKind {
    /// The missile of level battles, and that of duels.
    AttackMissile,
    AttackMissilePVE,
    /// The interceptor and its blast.
    DefenseWeapon,
    DefenseEffect,
    /// The blasts of level 0, which belong to no missile.
    GroundEffect,
    AirEffect,
    BrokenEffect,
    AirNoRadiusEffect,
    GroundNoRadiusEffect,
    /// The blasts of missiles, by mach level.
    Ground1Effect,
    Air1Effect,
    Broken1Effect,
    Ground2Effect,
    Air2Effect,
    Broken2Effect,
    Ground3Effect,
    Air3Effect,
    Broken3Effect,
    Ground4Effect,
    Air4Effect,
    Broken4Effect,
    Ground5Effect,
    Air5Effect,
    Broken5Effect,
    SmokeEffect,
    Radar,
    RadarPreview,
    AntiAir1,
    AntiAir2,
    AntiAir3,
    AntiAir4,
    AntiAir5,
    /// The mark on a placement that is not allowed.
    ErrorPrefab,
    Building1,
    Building2,
    Building3,
    Building4,
    Building5,
    Building6,
    Building7,
    Building8,
    Building9,
    /// The menu's widgets: a level button and an upgrade row.
    BtnMapLevel,
    BtnUpdateItem,
    Tank,
    ArtilleryShell,
    RocketArtillery,
    RocketArtilleryShell,
    AntiTank,
    AntiTankShell,
    /// The duel's target marker.
    AttackTargetEffect,
};

inline constexpr size_t kPoolKindCount = static_cast<size_t>(PoolKind::AttackTargetEffect) + 1;

/// Where an attacker burst. The two small blasts without a radius exist at level 0 only.
enum class BlastType { Ground = 1, Air = 2, Broken = 3, GroundNoRadius = 4, AirNoRadius = 5 };

// These throw `std::out_of_range` for a level that the family does not have.
PoolKind AntiAirKind(int level);
PoolKind BuildingKind(int level);
/// Level 0 is the generic blast, 1 to 5 that of a missile of that mach.
PoolKind BlastKind(int level, BlastType type);

/// The level of a battery or a building kind; 0 for every other kind.
int AntiAirLevel(PoolKind kind);
int BuildingLevel(PoolKind kind);

constexpr bool IsMenuWidget(PoolKind kind) {
    return kind == PoolKind::BtnMapLevel || kind == PoolKind::BtnUpdateItem;
}

struct PoolSize {
    PoolKind kind{};
    /// The copies made at boot, which cover a normal battle.
    int size = 0;
    /// The loading bar moves when this pool is full.
    bool endsBatch = false;
};

/// Every kind, in the order in which the boot fills the pools.
std::span<const PoolSize> PoolSizes();

/// How to build one object of each kind.
class PoolTemplates {
public:
    ObjectTemplate& operator[](PoolKind kind) { return byKind.at(static_cast<size_t>(kind)); }

    /// The battlefield's backdrop panel, of which there is a single copy.
    ObjectTemplate bgPanel;

private:
    std::array<ObjectTemplate, kPoolKindCount> byKind;
};

}  // namespace skarnwall
