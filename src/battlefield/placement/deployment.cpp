/*
 * Gives a unit fresh from its pool the tags and layers that make contacts count. Buildings and
 * radars get a layer by owner, or a neutral one in a level battle; batteries and guns get the same
 * one for either side.
 */
#include "battlefield/placement/deployment.h"

#include "battlefield/contact_names.h"
#include "core/pools/pooled_units.h"
#include "platform/drawing/renderer.h"

namespace skarnwall {
namespace {

using namespace contact;

// The tag goes on the unit itself, the layer on its hit box child.
void DeployWeapon(GameObject& weapon, std::string_view name) {
    weapon.tag = name;
    weapon.child(pooled_child::kHitBox).SetLayer(name);
}

}  // namespace

void DeployBuilding(GameObject& building, int variant, std::optional<BattleSide> side) {
    // Only the chosen variant is switched on and marked; the building object above it keeps its
    // own tag and layer.
    GameObject& shown = building.child(variant);
    shown.SetActive(true);
    shown.tag = kBuilding;
    shown.SetLayer(!side ? kBuilding : side == BattleSide::Left ? kBuildingLeft : kBuildingRight);
}

void DeployRadar(GameObject& radar, std::optional<BattleSide> side) {
    radar.child(pooled_child::kHitBox).SetLayer(kRadarBase);
    // Starts at 1 because child 0 is the hit box, whose layer is the same for both sides.
    for (int ring = 1; ring <= pooled_child::kRadarRings; ++ring) {
        radar.child(ring).SetLayer(!side ? kRadar : side == BattleSide::Left ? kRadarLeft : kRadarRight);
    }
}

void DeployAntiAir(GameObject& battery) {
    DeployWeapon(battery, kAntiAir);
}

void DeployAntiTank(GameObject& gun) {
    DeployWeapon(gun, kAntiTank);
}

void ShowRange(GameObject& unit, bool shown) {
    unit.child(pooled_child::kRangeCircle).Get<Renderer>().SetEnabled(shown);
}

}  // namespace skarnwall
