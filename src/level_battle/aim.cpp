/*
 * Turns the defenders of a base and a few random draws into the x at which an enemy shot is aimed.
 * Both entry points first draw a random spot on the strip, then use a defender's position instead
 * when matching is asked for and there is one to aim at. Shared helpers list the defenders, pick
 * one and shift the aim for a building.
 */
#include "level_battle/aim.h"

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/field.h"
#include "level_battle/base/base_manager.h"

namespace skarnwall {
namespace {

/// The apex that a vehicle's shots are taken to have.
constexpr float kVehicleShotHeight = 2;

using Defenders = std::vector<const Defender*>;

Defenders ListDefenders(const BaseManager& base, std::optional<TargetTag> kind = std::nullopt) {
    return base.defence().units(kind);
}

const Defender& PickOne(const Defenders& defenders, Random& random) {
    // The list must not be empty; the callers test that first.
    return *defenders[static_cast<size_t>(random.Range(0, static_cast<int>(defenders.size())))];
}

float AimAt(const Defender& target, Random& random, float maxHeight) {
    const auto* building = dynamic_cast<const Building*>(&target);
    const float behind =
        building ? random.Range(0.0f, ConvertBuildingAttactPos(maxHeight, building->height)) : 0;
    return target.object().position().x - behind;
}

}  // namespace

float ConvertBuildingAttactPos(float maxHeight, float buildingHeight) {
    // With an apex of 10 and a height of 4 this gives 4 / 10 * 4 = 1.6. An apex no higher than the
    // building gives 0, which also keeps a zero apex out of the division.
    return maxHeight > buildingHeight ? buildingHeight / maxHeight * buildingHeight : 0;
}

float MissileAimX(const BaseManager& base, Random& random, TargetTag wanted, float maxHeight, bool matching) {
    const float anywhere = random.Range(0.0f, field::kStripWidth);
    if (!matching || wanted == TargetTag::None) return anywhere;
    if (const Defenders ofKind = ListDefenders(base, wanted); !ofKind.empty()) {
        return AimAt(PickOne(ofKind, random), random, maxHeight);
    }
    const Defenders all = ListDefenders(base);
    // This fallback aims at the exact position, without the shift that `AimAt` gives a building.
    return all.empty() ? anywhere : PickOne(all, random).object().position().x;
}

float VehicleAimX(const BaseManager& base, Random& random, bool matching) {
    const float anywhere = random.Range(0.0f, field::kStripWidth);
    const Defenders all = ListDefenders(base);
    return !matching || all.empty() ? anywhere : AimAt(PickOne(all, random), random, kVehicleShotHeight);
}

}  // namespace skarnwall
