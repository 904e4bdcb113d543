// The tank and the rocket artillery.
#include "battlefield/attackers/vehicles.h"
#include "battlefield/contact_names.h"
#include "platform/physics/collider.h"
#include "platform/timing/animator.h"
#include "scenes/templates/battle_templates.h"
#include "scenes/templates/parts.h"

namespace skarnwall {
namespace {

constexpr float kDeploySeconds = 1.5f;

/// The art is drawn small for a field this wide.
constexpr float kArtScale = 1.25f;

// What sets one vehicle apart from another. `hinge` is measured in the chassis and `weaponLength`
// from the hinge to the muzzle, both before kArtScale: the tank's 1.3 becomes 1.625.
struct VehicleLook {
    std::string_view tag;
    std::string_view bodyName;
    std::string_view body;
    std::string_view weapon;
    int weaponOrder;
    Vec2 hinge;
    float weaponLength;
    /// In degrees, once it has deployed.
    float elevation;
};

constexpr VehicleLook kTankLook{contact::kTank,
                                contact::kTankBody,
                                "units/tank_body",
                                "units/tank_barrel",
                                kBehindUnitOrder,
                                {-0.1f, 0.85f},
                                1.3f,
                                14};
constexpr VehicleLook kArtilleryLook{contact::kRocketArtillery,
                                     contact::kRocketArtilleryBody,
                                     "units/artillery_body",
                                     "units/artillery_rack",
                                     kBeforeUnitOrder,
                                     {1.2f, 0.8f},
                                     1.9f,
                                     42};

void BuildVehicle(GameObject& root, Vehicle& vehicle, const VehicleLook& look) {
    root.tag = look.tag;
    root.Add<Rigidbody>(Rigidbody::Motion::Moving);
    // The collider is on a child of the root, not on the chassis, so neither the art scale nor the
    // rocking affects it.
    MarkAs(root.AddChild(), look.bodyName).Add<PolygonCollider>(Rect{{-1.7f, 0}, {1.7f, 1.5f}});

    GameObject& chassis = AddPart(root, look.body, kUnitOrder);
    chassis.localScale = {kArtScale, kArtScale};
    GameObject& hinge = chassis.AddChild();
    hinge.localPosition = look.hinge;
    // The weapon points towards negative x, so a positive kick drives it backwards. Both the
    // weapon and the muzzle hang from the hinge and therefore follow the elevation.
    AddRecoil(AddPart(hinge, look.weapon, look.weaponOrder), {0.3f, 0}, vehicle.onShot);
    GameObject& muzzle = hinge.AddChild();
    muzzle.localPosition = {-look.weaponLength, 0};
    AddMuzzleBlast(muzzle, 180, 0.9f);

    // The poses outlive this function. `hinge` and `chassis` are references to the objects
    // themselves, so capturing them by reference is sound, but a local value has to be copied, as
    // `elevation` is below.
    const auto drive = [&](float t) {
        // Lowering the weapon here undoes an earlier deployment when the vehicle is reset.
        hinge.localRotation = 0;
        // One full sine per cycle starts and ends at 0, so the loop has no jump. The chassis rocks
        // by 0.8 degrees at most.
        chassis.localRotation = 0.8f * std::sin(2 * kPi * t);
    };
    const auto deploy = [&, elevation = look.elevation](float t) {
        chassis.localRotation = 0;
        // A weapon that points left rises with a negative angle: the tank passes -7 degrees
        // halfway and ends at -14.
        hinge.localRotation = -elevation * Eased(Ease::InOutCubic, t);
    };
    vehicle.animator = &root.Add<Animator>(Animator::Time::Game)
                            .AddState({"drive", 0.45f, drive, true})
                            .AddState({"deploy", kDeploySeconds, deploy})
                            .AddTrigger("reset", "drive")
                            .AddTrigger("fire", "deploy");
}

}  // namespace

void DefineVehicleTemplates(PoolTemplates& templates) {
    // The component is added before BuildVehicle runs, because that function connects to its
    // onShot signal and stores the animator in it.
    templates[PoolKind::Tank] = [](GameObject& root) { BuildVehicle(root, root.Add<Tank>(), kTankLook); };
    templates[PoolKind::RocketArtillery] = [](GameObject& root) {
        BuildVehicle(root, root.Add<RocketArtillery>(), kArtilleryLook);
    };
}

}  // namespace skarnwall
