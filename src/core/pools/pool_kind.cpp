/*
 * Converts between numbered levels and `PoolKind` by arithmetic on the enumerators, so each family
 * must stay contiguous and in ascending order in the enum. The level checks come before the
 * arithmetic, so a bad level throws and does not land in a neighbouring family. The boot's pool
 * sizes are kept here as a constant table.
 */
#include "core/pools/pool_kind.h"

#include <stdexcept>

#include "core/records/by_level.h"

namespace skarnwall {
namespace {

using enum PoolKind;

// Rows without the flag share a batch with the rows after them: the five batteries and
// `ErrorPrefab` make one batch of 5 * 2 + 1 = 11 copies.
constexpr bool kEndsBatch = true;

// clang-format off
constexpr std::array<PoolSize, kPoolKindCount> kSizes{{
    {AttackMissile, 30, kEndsBatch},
    {AttackMissilePVE, 30, kEndsBatch},
    {DefenseWeapon, 10, kEndsBatch},
    {DefenseEffect, 10, kEndsBatch},
    {GroundEffect, 15, kEndsBatch},
    {AirEffect, 15, kEndsBatch},
    {BrokenEffect, 15, kEndsBatch},
    {AirNoRadiusEffect, 2}, {GroundNoRadiusEffect, 2, kEndsBatch},
    {Ground1Effect, 15}, {Air1Effect, 15}, {Broken1Effect, 15, kEndsBatch},
    {Ground2Effect, 15}, {Air2Effect, 15}, {Broken2Effect, 15, kEndsBatch},
    {Ground3Effect, 15}, {Air3Effect, 15}, {Broken3Effect, 15, kEndsBatch},
    {Ground4Effect, 15}, {Air4Effect, 15}, {Broken4Effect, 15, kEndsBatch},
    {Ground5Effect, 15}, {Air5Effect, 15}, {Broken5Effect, 15, kEndsBatch},
    {SmokeEffect, 30}, {Radar, 2}, {RadarPreview, 1, kEndsBatch},
    {AntiAir1, 2}, {AntiAir2, 2}, {AntiAir3, 2}, {AntiAir4, 2},
    {AntiAir5, 2}, {ErrorPrefab, 1, kEndsBatch},
    {Building1, 10}, {Building2, 10}, {Building3, 10}, {Building4, 10},
    {Building5, 10}, {Building6, 10}, {Building7, 10}, {Building8, 8},
    {Building9, 5, kEndsBatch},
    {BtnMapLevel, 10}, {BtnUpdateItem, 2}, {Tank, 3}, {ArtilleryShell, 10},
    {RocketArtillery, 3}, {RocketArtilleryShell, 10}, {AntiTank, 5}, {AntiTankShell, 4},
    {AttackTargetEffect, 5, kEndsBatch},
}};
// clang-format on

PoolKind After(PoolKind first, int places) {
    return static_cast<PoolKind>(static_cast<int>(first) + places);
}

// Both ends count as inside: `AntiAir3` is two places after `AntiAir1` and gives 3. A kind outside
// the range gives 0.
int LevelIn(PoolKind kind, PoolKind first, PoolKind last) {
    return kind >= first && kind <= last ? static_cast<int>(kind) - static_cast<int>(first) + 1 : 0;
}

}  // namespace

PoolKind AntiAirKind(int level) {
    if (!IsMissileLevel(level)) throw std::out_of_range("no battery of that level");
    return After(AntiAir1, level - 1);
}

PoolKind BuildingKind(int level) {
    if (!IsBuildingLevel(level)) throw std::out_of_range("no building of that level");
    return After(Building1, level - 1);
}

PoolKind BlastKind(int level, BlastType type) {
    constexpr int kTypesOfAMissile = 3;
    // Indexed by the number of the blast type, not by a level, so the entries follow the order of
    // `BlastType`, which differs from that of `PoolKind` in the last two.
    constexpr ByLevel<PoolKind> kGeneric{GroundEffect, AirEffect, BrokenEffect, GroundNoRadiusEffect,
                                         AirNoRadiusEffect};
    const auto typeNumber = static_cast<int>(type);
    if (level == 0) return kGeneric(typeNumber);
    // A missile has no blasts without a radius. Unchecked, level 1 with type 4 would land on
    // `Ground2Effect`.
    if (!IsMissileLevel(level) || typeNumber > kTypesOfAMissile) throw std::out_of_range("no such blast");
    // Level 2 with `Broken` is (2 - 1) * 3 + 3 - 1 = 5 places after `Ground1Effect`, which is
    // `Broken2Effect`.
    return After(Ground1Effect, (level - 1) * kTypesOfAMissile + typeNumber - 1);
}

int AntiAirLevel(PoolKind kind) {
    return LevelIn(kind, AntiAir1, AntiAir5);
}

int BuildingLevel(PoolKind kind) {
    return LevelIn(kind, Building1, Building9);
}

std::span<const PoolSize> PoolSizes() {
    return kSizes;
}

}  // namespace skarnwall
