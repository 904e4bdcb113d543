// Everything that flies, with its curves.
#include <fmt/core.h>

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/attackers/attack_missile_pve.h"
#include "battlefield/attackers/vehicle_shells.h"
#include "battlefield/contact_names.h"
#include "battlefield/level_look.h"
#include "battlefield/shots/anti_tank_shell.h"
#include "battlefield/shots/defense_weapon.h"
#include "platform/drawing/lines.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/timing/animator.h"
#include "scenes/templates/battle_templates.h"
#include "scenes/templates/parts.h"
#include "scenes/theme/theme.h"

namespace skarnwall {
namespace {

// The second width is 2.2 times the first, so 0.22 goes with 0.484. The trail is returned so that
// callers can replace its colour or hand it to AddLevelLook.
TrailRenderer& AddTrail(GameObject& object, float seconds, float width) {
    auto& trail = object.Add<TrailRenderer>(seconds, width, 2.2f * width);
    trail.order = kTrailOrder;
    trail.color = kWhite.withAlpha(0.9f);
    return trail;
}

/// A flickering flame at the tail of the sprite that `hull` shows.
void AddExhaust(GameObject& hull, float size) {
    GameObject& flame = AddPart(hull, "effects/exhaust", kExhaustOrder);
    // The hull needs its SpriteRenderer before this call. The flame keeps a reference to it and
    // reads the sprite's bounds at every update, so it stays at the tail when AddLevelLook swaps
    // in a sprite of another length.
    flame.Add<Flourish>(Animator::Time::Game, [&look = hull.Get<SpriteRenderer>(), size](GameObject& self,
                                                                                         float seconds) {
        self.localPosition.y = look.rect.min.y + 0.1f;
        // Two sines of unrelated speed keep the flicker from looking regular. The length stays
        // within 0.76 and 1.24 times `size`, and the width does not change.
        self.localScale = Vec2{1, 1 + 0.16f * std::sin(seconds * 47) + 0.08f * std::sin(seconds * 83)} * size;
    });
}

/// Dresses the hull as `<family>_<level>`, and tints the trail to match.
void AddLevelLook(GameObject& root, std::string_view family, GameObject& hull, TrailRenderer& trail) {
    ByLevel<const Sprite*> sprites;
    // Levels count from 1, and every sprite is looked up now, so that a change of level only picks
    // a pointer. The family "missile" at level 1 becomes "units/missile_1".
    for (int level = 1; level <= kMissileLevels; ++level) {
        sprites(level) = &root.engine().sprite(fmt::format("units/{}_{}", family, level));
    }
    // The tint is mixed from white each time, not from the current colour, so repeated level
    // changes on a reused object do not add up. Only the alpha is carried over.
    root.Add<LevelLook>([sprites, &look = hull.Get<SpriteRenderer>(), &trail](int level) {
        look.SetSprite(*sprites(level));
        trail.color = Lerp(kWhite, theme::LevelColor(level), 0.45f).withAlpha(trail.color.a);
    });
}

// The root carries the rigid body and the flight component, and a body child holds hull, trail and
// warhead. The collider sits on the warhead, a separate child, so it is the warhead that needs the
// contact layer, while the tag is on the body. `Kind` must offer the three fields set at the end.
template <typename Kind>
Kind& BuildMissile(GameObject& root) {
    GameObject& body = root.AddChild();
    body.tag = contact::kRocket;
    GameObject& hull = AddPart(body, "units/missile_1", kProjectileOrder);
    hull.tag = "RocketBase";
    AddExhaust(hull, 1);
    AddLevelLook(root, "missile", hull, AddTrail(body.AddChild(), 2, 0.22f));
    GameObject& warhead = body.AddChild();
    warhead.SetLayer(contact::kRocket);
    warhead.Add<CircleCollider>(0.3f);

    root.Add<Rigidbody>(Rigidbody::Motion::Moving);
    auto& missile = root.Add<Kind>();
    missile.baseTransfom = &hull;
    missile.trajectoryAnimationCurve = Curve::Arch();
    // The speed factor climbs in a straight line from 0.85 to 1.
    missile.projectileSpeedAnimationCurve = Curve::Line(0.85f, 1);
    return missile;
}

void BuildLevelMissile(GameObject& root) {
    auto& missile = BuildMissile<AttackMissile>(root);
    // The visual needs both the missile and its hull, so it is wired up after BuildMissile has
    // filled in baseTransfom.
    auto& visual = root.Add<ProjectileVisual>();
    visual.projectile = &missile;
    visual.projectileVisual = missile.baseTransfom;
}

void BuildInterceptor(GameObject& root) {
    GameObject& body = root.AddChild();
    body.tag = "MissileAntiAir";
    GameObject& hull = AddPart(body, "units/interceptor_1", kProjectileOrder);
    hull.tag = "MissileAntiAirBase";
    AddExhaust(hull, 0.7f);
    // Here the trail sits on the tagged body itself, not on a child of its own as in BuildMissile.
    AddLevelLook(root, "interceptor", hull, AddTrail(body, 0.8f, 0.14f));

    // On a long flight x gathers pace while y starts steeply, so that the interceptor leaves upwards.
    const Curve gathering{{0, 0, 0}, {1, 1, 2}};
    auto& weapon = root.Add<DefenseWeapon>();
    weapon.baseTransfom = &hull;
    weapon.trajectoryAnimationCurve = Curve::Line(0, 1);
    // A dash to a low point thus bursts a little early, before the missile can reach a roof there.
    // Against tall buildings this raises the share of hits from 96% to over 99%.
    weapon.nextPositionYCorrectionAbsolute = 0.7f;
    weapon.projectileSpeedAnimationCurve = Curve::Line(0.5f, 1);
    // Curve keys are time, value and slope. x begins with slope 0 and ends with 2, as t squared
    // does, while y begins at 2.2 and ends level.
    weapon.trajectoryXForMaxAnimationCurve = gathering;
    weapon.trajectoryYForMaxAnimationCurve = {{0, 0, 2.2f}, {1, 1, 0}};
    weapon.tXInvertForMaxAndHeight05 = gathering;
    weapon.tYForMaxAndHeight05 = {{0, 0, 1.5f}, {1, 1, 0.5f}};
    // This curve is 0 at both ends and reaches 0.22 at t = 0.45, so it has no effect at the start
    // or the end of a flight.
    weapon.tXSubForMaxAndHeight05 = {{0, 0, 0}, {0.45f, 0.22f, 0}, {1, 0, -0.7f}};

    auto& visual = root.Add<MissileAntiAirVisual>();
    visual.projectile = &weapon;
    visual.projectileVisual = &hull;
}

/// `hullTag` names the child that is turned along the flight.
template <typename Kind>
Kind& BuildShell(GameObject& root, std::string_view layer, std::string_view sprite,
                 std::string_view hullTag) {
    // The collider, a square of 0.4 around the origin, is on the root. Enlarging or turning the
    // hull child therefore leaves it unchanged, and the layer belongs on the root too.
    root.SetLayer(layer);
    root.Add<Rigidbody>(Rigidbody::Motion::Moving);
    root.Add<PolygonCollider>(Rect::Around({}, {0.4f, 0.4f}));
    auto& shell = root.Add<Kind>();
    shell.baseTransfom = &AddPart(root, sprite, kProjectileOrder);
    shell.baseTransfom->tag = hullTag;
    shell.baseTransfom->localScale = {1.3f, 1.3f};
    shell.trajectoryAnimationCurve = Curve::Arch();
    return shell;
}

void BuildTankShell(GameObject& root) {
    auto& shell =
        BuildShell<ArtilleryShell>(root, contact::kArtilleryShell, "units/shell", "ArtilleryShellBase");
    // BuildShell has already added this collider, so it can be fetched only after that call.
    shell.polygonCollider2D = &root.Get<PolygonCollider>();
    AddTrail(root, 0.6f, 0.1f).color = theme::kLoss.withAlpha(0.8f);
}

void BuildRocket(GameObject& root) {
    const auto& rocket = BuildShell<RocketArtilleryShell>(root, contact::kRocketArtilleryShell,
                                                          "units/rocket", "RocketArtilleryShellBase");
    // The flame is a child of the hull, which is scaled by 1.3, so 0.5 comes out as 0.65.
    AddExhaust(*rocket.baseTransfom, 0.5f);
    AddTrail(root, 1.4f, 0.12f).color = theme::kLoss.withAlpha(0.6f);
}

void BuildAntiTankShell(GameObject& root) {
    auto& shell = BuildShell<AntiTankShell>(root, contact::kAntiTankShell, "units/anti_tank_shell",
                                            "AntiTankShellBody");
    // It goes on below the height of the muzzle, so that a miss strikes the ground.
    shell.trajectoryAnimationCurve = {{0, 0, 4}, {1, 0, -4}, {1.1f, -0.44f, -4.8f}};
    AddTrail(root, 0.6f, 0.1f).color = theme::kTeal.withAlpha(0.8f);
}

}  // namespace

void DefineProjectileTemplates(PoolTemplates& templates) {
    templates[PoolKind::AttackMissile] = BuildLevelMissile;
    // This kind needs nothing beyond BuildMissile, so the instance is registered directly.
    templates[PoolKind::AttackMissilePVE] = BuildMissile<AttackMissilePVE>;
    templates[PoolKind::DefenseWeapon] = BuildInterceptor;
    templates[PoolKind::ArtilleryShell] = BuildTankShell;
    templates[PoolKind::RocketArtilleryShell] = BuildRocket;
    templates[PoolKind::AntiTankShell] = BuildAntiTankShell;
}

}  // namespace skarnwall
