// Buildings, radars, batteries and the anti-tank gun. A hit box gets its layer only when the unit is
// deployed.
#include <fmt/core.h>

#include "battlefield/contact_names.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/effects/fragment_reset.h"
#include "battlefield/view/circle.h"
#include "platform/drawing/lines.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/debris_body.h"
#include "platform/timing/animator.h"
#include "scenes/templates/battle_templates.h"
#include "scenes/templates/parts.h"
#include "scenes/templates/range_renderer.h"
#include "scenes/theme/theme.h"

namespace skarnwall {
namespace {

/// Against missiles of 120, 160, 220, 280 and 360, and shells of 50.
constexpr ByBuilding<int> kBuildingHp{100, 110, 150, 200, 250, 300, 360, 440, 540};
/// Under 2.5 high: a duel missile passes just over its own side's batteries and radars.
constexpr Rect kWeaponHitBox{{-1.1f, 0}, {1.1f, 2}};
/// A radar has its second ring from a range of 25 on and its third from 35, so both lie inside the first.
constexpr std::array kInnerRingRadii{19.0f, 28.0f};
constexpr Rect kGunHitBox{{-0.8f, 0}, {0.8f, 1.3f}};
/// The top of the dish.
constexpr float kRadarHeight = 2.6f;
// The left and right edges are swapped, so a sprite drawn with this part comes out flipped.
constexpr Rect kMirrored{{1, 0}, {0, 1}};

/// The sign over a unit that the advice finds would fall.
void AddCoverMark(GameObject& root, Defender& unit, float height) {
    // The holder and each sign start inactive, so showing a cause means activating both. The unit
    // keeps a pointer to the holder, which lives under the same root.
    GameObject& mark = root.AddChild();
    mark.localPosition = {0, height + 0.3f};
    mark.localScale = {0.8f, 0.8f};
    // A sign for each cause, in the order of `Defender::MarkFor`.
    for (const std::string_view sign :
         {"units/error_marker", "units/cover_mark_late", "units/cover_mark_salvo"})
        AddPart(mark, sign, kMarkerOrder).SetActive(false);
    mark.SetActive(false);
    unit.coverMark = &mark;
}

/// The variant's picture cut into tiles.
void BuildDebris(GameObject& debris, const Sprite& picture) {
    constexpr float kTileSide = 1.3f;
    const Vec2 size = picture.worldSize();
    const int columns = 2;
    // Rounding up keeps a tile from being taller than `kTileSide`: a picture 5 high gives 4 rows
    // of 1.25.
    const int rows = static_cast<int>(std::ceil(size.y / kTileSide));
    const Vec2 share{1.0f / columns, 1 / static_cast<float>(rows)};
    for (int tile = 0; tile < columns * rows; ++tile) {
        const auto [row, column] = std::div(tile, columns);
        const Vec2 corner = share * Vec2{static_cast<float>(column), static_cast<float>(row)};
        GameObject& fragment = debris.AddChild();
        // Measured from the picture's pivot, so the tiles together cover exactly what the whole
        // picture did. With a picture 4 by 5, its pivot at the middle of the foot and 4 rows, tile
        // 0 is centred at (-1, 0.625).
        fragment.localPosition = (corner + share / 2 - picture.pivot) * size;
        auto& look = fragment.Add<SpriteRenderer>(picture, kDebrisOrder);
        look.rect = Rect::Around({}, size * share);
        look.part = {corner, corner + share};
        // The body is a fifth smaller than its tile, which leaves a gap between neighbours at the
        // start.
        fragment.Add<DebrisBody>(size * share * 0.8f, 0.0013f, 0.012f);
    }
    debris.Add<FragmentReset>();
    // It chars at once, and is gone by the time the wreck goes back to its pool.
    debris.Add<Flourish>(Animator::Time::Game, [](GameObject& wreck, float seconds) {
        // Darkens to 0.42 within half a second, stays opaque until second 3 and has vanished at
        // second 4.
        const Color shade =
            kWhite.shaded(Lerp(1.0f, 0.42f, Clamp01(seconds * 2))).withAlpha(Clamp01(4 - seconds));
        wreck.ForEach<SpriteRenderer>([shade](SpriteRenderer& look) { look.color = shade; });
    });
    debris.SetActive(false);
}

// Every variant is built in advance, both whole and as debris, and all are inactive. The debris
// children follow the order of the variants, so one index serves for both.
void BuildBuilding(GameObject& root, int kind) {
    const auto name = [kind](int variant) { return fmt::format("buildings/building_{}_{}", kind, variant); };
    for (int variant = 0; variant < Building::kVariants; ++variant) {
        // The order falls as the kind rises, so a building of a lower kind gets the higher drawing
        // order.
        GameObject& shown = AddPart(root, name(variant), kBuildingOrder + kBuildingLevels - kind);
        const Rect drawn = shown.Get<SpriteRenderer>().rect;
        // Trims 8 percent from each side and 6 from the top, so a picture 5 wide is hit over 4.2.
        shown.Add<PolygonCollider>(Rect{drawn.at({0.08f, 0}), drawn.at({0.92f, 0.94f})});
        shown.SetActive(false);
    }
    GameObject& debris = root.AddChild();
    float tallest = 0;
    for (int variant = 0; variant < Building::kVariants; ++variant) {
        const Sprite& picture = root.engine().sprite(name(variant));
        BuildDebris(debris.AddChild(), picture);
        // The mark has to clear whichever variant is shown, so it goes by the tallest, while
        // `Building` is given the height of variant 0.
        tallest = std::max(tallest, picture.worldSize().y);
    }
    root.Add<Rigidbody>(Rigidbody::Motion::Resting);
    AddCoverMark(root,
                 root.Add<Building>(kind, kBuildingHp(kind), root.engine().sprite(name(0)).worldSize().y),
                 tallest);
}

void AddInnerRing(GameObject& root, int stage, const Renderer& outerRing) {
    // Stage 2 reads index 0, a radius of 19, and stage 3 reads index 1, a radius of 28. Any other
    // stage throws.
    const float radius = kInnerRingRadii.at(static_cast<size_t>(stage - 2));
    GameObject& ring = AddPart(root, fmt::format("units/radar_stage_{}", stage), kBehindUnitOrder);
    ring.tag = contact::kRadar;
    ring.Add<CircleCollider>(radius);
    ring.Add<Circle>(radius, radius, 48);
    auto& line = ring.Add<LineRenderer>();
    line.order = kRangeOrder;
    line.width = 0.04f;
    ring.Add<Flourish>(Animator::Time::Game, [&line, &outerRing](GameObject&, float) {
        // Follows the outer ring's colour on each run and turns transparent while that ring is
        // disabled. The outer ring is held by reference and must last as long as this one.
        line.color = outerRing.color.withAlpha(outerRing.enabled() ? 0.35f : 0);
    });
    ring.SetActive(false);
}

/// As it stands, this is the preview: nothing in it has a layer that touches anything.
void BuildRadarShape(GameObject& root) {
    // Must remain the first child: `BuildRadar` finds the base as `root.child(0)`.
    GameObject& base = AddPart(root, "units/radar_base", kUnitOrder);
    base.Add<PolygonCollider>(kWeaponHitBox);
    AddPart(base, "units/radar_dish", kBehindUnitOrder, {0, 1.3f})
        .Add<Flourish>(Animator::Time::Game, [](GameObject& dish, float seconds) {
            // The dish seems to turn by narrowing and flipping. Its width goes from 1 down to
            // 0.25, then jumps to -0.25, so it never shrinks to nothing when seen edge on. One
            // turn takes about 3.9 seconds.
            const float facing = std::cos(seconds * 1.6f);
            dish.localScale.x = std::copysign(Lerp(0.25f, 1.0f, std::abs(facing)), facing);
        });

    GameObject& ring = root.AddChild();
    ring.tag = contact::kRadar;
    ring.Add<CircleCollider>(0.5f);
    // Has to exist before the inner rings, which take their colour from it.
    const auto& dome =
        ring.Add<RangeRenderer>(RangeRenderer::Style::Dome, 0.5f, theme::kTeal.withAlpha(0.8f));
    AddInnerRing(root, 2, dome);
    AddInnerRing(root, 3, dome);
}

// Adds the working parts to the preview's shape, so a change to the shape shows in both.
void BuildRadar(GameObject& root) {
    BuildRadarShape(root);
    root.child(0).tag = contact::kRadarBase;
    root.child(0).Add<RadarBase>();
    AddCoverMark(root, root.Add<Radar>(), kRadarHeight);
}

void BuildBattery(GameObject& root, int level) {
    GameObject& body = AddPart(root, fmt::format("units/battery_{}", level), kUnitOrder);
    body.tag = contact::kAntiAir;
    body.Add<PolygonCollider>(kWeaponHitBox);
    root.AddChild().Add<RangeRenderer>(RangeRenderer::Style::Dashes, 0.25f,
                                       theme::LevelColor(level).withAlpha(0.6f));
    GameObject& muzzle = root.AddChild();
    muzzle.localPosition = {0, 1.8f};
    AddMuzzleBlast(muzzle, 90, 1.5f);

    root.Add<Rigidbody>(Rigidbody::Motion::Resting);
    auto& battery = root.Add<AntiAir>(level);
    AddCoverMark(root, battery, kWeaponHitBox.max.y);
    // It faces the enemy, and stands in shade while it reloads.
    root.Add<Flourish>(Animator::Time::Game,
                       [&battery, &look = body.Get<SpriteRenderer>()](GameObject&, float) {
                           look.part = battery.side == BattleSide::Right ? kMirrored : Painter::kWhole;
                           // Sets the shade anew on each run but carries over the alpha, so a fade
                           // applied elsewhere survives while any other tint is overwritten.
                           look.color = kWhite.shaded(battery.locked ? 0.62f : 1).withAlpha(look.color.a);
                       });
}

void BuildGun(GameObject& root) {
    constexpr float kElevation = 32;
    GameObject& body = AddPart(root, "units/gun_base", kUnitOrder);
    body.tag = contact::kAntiTank;
    body.Add<PolygonCollider>(kGunHitBox);
    GameObject& hinge = body.AddChild();
    hinge.localPosition = {0, 0.75f};
    // Barrel and muzzle both hang from the hinge, so this one angle tilts them together. The
    // muzzle, 1.4 along the barrel, ends up about 1.19 across and 0.74 above the hinge.
    hinge.localRotation = kElevation;
    GameObject& barrel = AddPart(hinge, "units/gun_barrel", kBehindUnitOrder);
    GameObject& muzzle = hinge.AddChild();
    muzzle.localPosition = {1.4f, 0};
    AddMuzzleBlast(muzzle, 0, 1);

    root.Add<Rigidbody>(Rigidbody::Motion::Resting);
    auto& gun = root.Add<AntiTank>();
    AddCoverMark(root, gun, kGunHitBox.max.y);
    // Comes after the gun is added because it needs its `onShot`. The kick of -0.4 is along the
    // tilted barrel, not along the ground.
    AddRecoil(barrel, {-0.4f, 0}, gun.onShot);
}

}  // namespace

// Stores builders and builds nothing yet. The kind and level are captured by value, since the
// loops are over when a builder runs.
void DefineDefenderTemplates(PoolTemplates& templates) {
    for (int kind = 1; kind <= kBuildingLevels; ++kind) {
        templates[BuildingKind(kind)] = [kind](GameObject& root) { BuildBuilding(root, kind); };
    }
    for (int level = 1; level <= kMissileLevels; ++level) {
        templates[AntiAirKind(level)] = [level](GameObject& root) { BuildBattery(root, level); };
    }
    templates[PoolKind::Radar] = BuildRadar;
    // The shape alone, without `Radar`, the base's tag or a cover mark.
    templates[PoolKind::RadarPreview] = BuildRadarShape;
    templates[PoolKind::AntiTank] = BuildGun;
}

}  // namespace skarnwall
