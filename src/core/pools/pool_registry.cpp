/*
 * Hands out pooled objects and takes them back, with one pool for each kind at the index of its
 * enumerator. The getters go through `Take`, which places an object, sets it up and activates it
 * last; blasts are armed after that. Returns go through `Release`, which marks the object idle,
 * lets its components clean up, deactivates it, undoes what its kind changed in play and queues
 * it. `Reset` does this for every battle kind, while the menu's widgets are released apart from
 * it.
 */
#include "core/pools/pool_registry.h"

#include <array>

#include "platform/drawing/renderer.h"
#include "platform/log.h"
#include "platform/ui/button.h"

namespace skarnwall {
namespace {

using namespace pooled_child;

constexpr std::string_view kDefaultLayer = "Default";
constexpr float kRadarCircleScale = 2;
constexpr float kBatteryCircleScale = 4;

/// Every battle kind; the menu's widgets are left to the menu.
constexpr auto kResetOrder = [] {
    using enum PoolKind;
    // clang-format off
    return std::array{
        AttackMissile, AttackMissilePVE, DefenseWeapon, DefenseEffect, GroundEffect, AirEffect,
        Radar, RadarPreview, AntiAir1, AntiAir2, AntiAir3, AntiAir4, AntiAir5, ErrorPrefab,
        Building1, Building2, Building3, Building4, Building5, Building6, Building7, Building8, Building9,
        GroundNoRadiusEffect, AirNoRadiusEffect, BrokenEffect,
        Ground1Effect, Air1Effect, Broken1Effect, Ground2Effect, Air2Effect, Broken2Effect,
        Ground3Effect, Air3Effect, Broken3Effect, Ground4Effect, Air4Effect, Broken4Effect,
        Ground5Effect, Air5Effect, Broken5Effect,
        SmokeEffect, Tank, ArtilleryShell, AntiTank, AntiTankShell, AttackTargetEffect,
        RocketArtillery, RocketArtilleryShell,
    };
    // clang-format on
}();
// The two kinds left out are the menu's widgets. A battle kind added to the enum before its last
// entry stops the build here until the list grows with it.
static_assert(kResetOrder.size() == kPoolKindCount - 2);

// An object without an `UpgradedUnit` component is left as it is.
void ApplyProfile(GameObject& obj, const SystemData& profile) {
    if (auto* unit = obj.Find<UpgradedUnit>()) unit->ApplyProfile(profile);
}

/// Without `shown`, the circle stays as visible as it was.
void SetRangeCircle(GameObject& obj, float scale, std::optional<bool> shown) {
    // The circle is child 1, so an object with fewer than two children has none to scale.
    if (obj.childCount() <= kRangeCircle) return;
    GameObject& circle = obj.child(kRangeCircle);
    circle.localScale = {scale, scale};
    if (shown) circle.Get<Renderer>().SetEnabled(*shown);
}

}  // namespace

PoolRegistry::PoolRegistry(PoolTemplates templates, Scene& homeScene)
    : home(homeScene), backdrop(std::move(templates.bgPanel), homeScene) {
    // The pools must be added in enum order, because `poolOf` and `pool` use the kind's number as
    // the index without a check.
    for (size_t index = 0; index < kPoolKindCount; ++index) {
        const auto kind = static_cast<PoolKind>(index);
        pools.emplace_back(kind, std::move(templates[kind]), home);
    }
}

template <typename SetUp>
GameObject& PoolRegistry::Take(PoolKind kind, Vec2 pos, SetUp setUp) {
    GameObject& obj = poolOf(kind).Take();
    obj.localPosition = pos;
    setUp(obj);
    obj.SetActive(true);
    return obj;
}

GameObject& PoolRegistry::Take(PoolKind kind, Vec2 pos) {
    return Take(kind, pos, [](GameObject&) {});
}

GameObject& PoolRegistry::TakeWidget(PoolKind kind, Vec2 pos, GameObject& parent) {
    return Take(kind, pos, [&](GameObject& obj) { obj.SetParent(parent); });
}

// `ResetReturned` does nothing for this kind, so the collider keeps the layer of its last launch
// until it is overwritten here, before the missile is activated.
GameObject& PoolRegistry::GetAttackMissilePVE(Vec2 initPossition, std::string_view layer) {
    return Take(PoolKind::AttackMissilePVE, initPossition,
                [&](GameObject& obj) { obj.child(kMissileBody).child(kMissileCollider).SetLayer(layer); });
}

GameObject& PoolRegistry::GetDefenseEffect(Vec2 pos) {
    GameObject& obj = Take(PoolKind::DefenseEffect, pos);
    obj.Get<InterceptorBlast>().Init();
    return obj;
}

// `BlastKind` is evaluated first, so a level or type that has no blast throws before an object
// leaves its pool.
GameObject& PoolRegistry::GetBlast(int level, BlastType type, Vec2 pos, int dame) {
    GameObject& obj = Take(BlastKind(level, type), pos);
    obj.Get<AttackerBlast>().Init(level, type, dame);
    return obj;
}

GameObject& PoolRegistry::GetRadar(Vec2 pos, const SystemData* sys) {
    return Take(PoolKind::Radar, pos, [&](GameObject& obj) { UpdateAttributeRadar(obj, false, sys); });
}

GameObject& PoolRegistry::GetRadarPreview(Vec2 pos, const SystemData* sys) {
    return Take(PoolKind::RadarPreview, pos, [&](GameObject& obj) { UpdateAttributeRadar(obj, true, sys); });
}

// Only the kind is chosen by `level`; the set-up reads the level back from the object's
// `PoolMember`.
GameObject& PoolRegistry::GetAntiAir(int level, Vec2 pos, const SystemData* sys) {
    return Take(AntiAirKind(level), pos, [&](GameObject& obj) { UpdateAttributeAntiAir(obj, sys); });
}

GameObject& PoolRegistry::GetantiTank(Vec2 pos) {
    return Take(PoolKind::AntiTank, pos, [&](GameObject& obj) { UpdateAttributeAntiTank(obj); });
}

GameObject& PoolRegistry::GetBuilding(int level, Vec2 pos, OptionalSide side) {
    return Take(BuildingKind(level), pos, [&](GameObject& obj) { InitBuilding(obj, side); });
}

void PoolRegistry::Release(GameObject& obj, bool ignoreInUse) {
    auto& member = obj.Get<PoolMember>();
    // Marked at once, since a handler below may try to return the object again.
    if (std::exchange(member.idle, true)) return;
    // The handlers must run before the object is deactivated, as `ReturnHandler` promises them an
    // active object. Components that do not implement it are passed over.
    for (const auto& component : obj.components()) {
        if (auto* handler = dynamic_cast<ReturnHandler*>(component.get())) handler->BeforeReturn();
    }
    obj.SetActive(false);
    ResetReturned(member.kind, obj);
    // Queued last, so that the object is already inactive and reset when it becomes available
    // again.
    poolOf(member.kind).Queue(obj, ignoreInUse);
}

// The kind is compared before anything changes, so an object of another kind is still in use after
// the throw.
void PoolRegistry::Release(PoolKind kind, GameObject& obj, bool ignoreInUse) {
    if (obj.Get<PoolMember>().kind != kind)
        throw std::invalid_argument(obj.name + " belongs to another pool");
    Release(obj, ignoreInUse);
}

// Works on the list taken from the pool and passes `ignoreInUse`, so that `Release` does not edit
// a list that is being walked. Empty handles and inactive battle objects are skipped and not
// counted.
int PoolRegistry::ReleaseAll(PoolKind kind) {
    int released = 0;
    for (const Handle<GameObject>& obj : poolOf(kind).TakeInUseList()) {
        // The menu hides some of the widgets that it holds, and they must come back too.
        if (obj && (obj->activeSelf() || IsMenuWidget(kind))) {
            Release(*obj, true);
            ++released;
        }
    }
    return released;
}

void PoolRegistry::Reset() {
    for (const PoolKind kind : kResetOrder) {
        const int building = BuildingLevel(kind);
        if (building == 0) {
            ReleaseAll(kind);
            continue;
        }
        // Logged before the release, while the in-use list is still filled. With four entries of
        // `Building3`, one of them inactive, the log reads "B3 - 4" and then "B3 x - 3".
        log::Debug("B{} - {}", building, pool(kind).inUse().size());
        const int released = ReleaseAll(kind);
        log::Debug("B{} x - {}", building, released);
    }
}

void PoolRegistry::ResetReturned(PoolKind kind, GameObject& obj) const {
    switch (kind) {
        case PoolKind::Radar:
            // Covers children 0 to 3, the hit box and the three rings, or fewer if the radar has
            // fewer children.
            for (int part = kHitBox; part <= kRadarRings && part < obj.childCount(); ++part) {
                obj.child(part).SetLayer(kDefaultLayer);
            }
            break;
        case PoolKind::AntiTank: UpdateAttributeAntiTank(obj); break;
        case PoolKind::BtnMapLevel:
            for (int mark = 0; mark < kLevelMarks; ++mark) obj.child(mark).SetActive(false);
            // Clears the handlers of this use, which would otherwise still be attached when the
            // button is handed out again.
            obj.Get<Button>().onClick.Clear();
            break;
        case PoolKind::BtnUpdateItem: obj.child(kUpgradeButton).Get<Button>().onClick.Clear(); break;
        default: break;
    }
    if (AntiAirLevel(kind) != 0) {
        obj.child(kHitBox).SetLayer(kDefaultLayer);
        // Without a `sys` this applies the player's profile, replacing any other that the battery
        // was taken with.
        UpdateAttributeAntiAir(obj);
    } else if (BuildingLevel(kind) != 0) {
        ResetBuilding(obj);
    } else if (IsMenuWidget(kind)) {
        // `TakeWidget` put the widget under a caller's parent. It goes back to the home scene,
        // where idle objects stay, and loses any scale it was given.
        obj.MoveToScene(home);
        obj.localScale = {1, 1};
    }
}

void PoolRegistry::UpdateAttributeRadar(GameObject& obj, bool preview, const SystemData* sys) const {
    const SystemData& profile = sys ? *sys : playerProfile();
    ApplyProfile(obj, profile);
    // A radius of 5 gives a scale of 10. A preview passes no visibility, so the player's border
    // setting does not touch its circle.
    SetRangeCircle(obj, kRadarCircleScale * profile.radarData.radius.toFloat(),
                   preview ? std::nullopt : std::optional(profile.settingBorderLight));
    // Ring 1 is the range circle, handled above, so this starts at 2. A `superLevel` of 2 shows
    // ring 2 and hides ring 3.
    for (int ring = kRangeCircle + 1; ring <= kRadarRings && ring < obj.childCount(); ++ring) {
        obj.child(ring).SetActive(profile.radarData.superLevel >= ring);
    }
}

void PoolRegistry::UpdateAttributeAntiAir(GameObject& obj, const SystemData* sys) const {
    const SystemData& profile = sys ? *sys : playerProfile();
    // The object must be of a battery kind: any other gives level 0, for which there is no battery
    // data.
    const AntiAirData& battery = profile.antiAir(AntiAirLevel(obj.Get<PoolMember>().kind));
    ApplyProfile(obj, profile);
    SetRangeCircle(obj, kBatteryCircleScale * battery.radius.toFloat(), profile.settingBorderLight);
}

void PoolRegistry::UpdateAttributeAntiTank(GameObject& obj) const {
    ApplyProfile(obj, playerProfile());
}

void PoolRegistry::InitBuilding(GameObject& obj, OptionalSide side) {
    auto& building = obj.Get<PooledBuilding>();
    building.Init(building.templateHp(), side);
}

// Hides all three variants along with their debris. Variant N has its debris group at child N of
// child 3, and the fragments are reset before their group is hidden.
void PoolRegistry::ResetBuilding(GameObject& obj) {
    for (int variant = 0; variant < kBuildingVariants; ++variant) {
        obj.child(variant).SetActive(false);
        obj.child(variant).SetLayer(kDefaultLayer);
        GameObject& debris = obj.child(kDebrisGroups).child(variant);
        debris.Get<PooledDebris>().ResetFragments();
        debris.SetActive(false);
    }
}

// Radars and batteries get the player's profile while still idle. The other kinds join the pool as
// `Grow` made them, and any set-up waits until they are taken.
void PoolRegistry::AddIdleCopy(PoolKind kind) {
    GameObject& obj = poolOf(kind).Grow();
    if (kind == PoolKind::Radar || kind == PoolKind::RadarPreview) {
        UpdateAttributeRadar(obj, kind == PoolKind::RadarPreview);
    } else if (AntiAirLevel(kind) != 0) {
        UpdateAttributeAntiAir(obj);
    }
}

}  // namespace skarnwall
