/*
 * Turns a press on a unit's button into a preview that follows the pointer, and its release into a
 * placed unit. During a press `currentPreviewDrag` holds either a translucent unit or the error
 * sign, and `errorFlg` tells which. OnDrag swaps them at the edge of the allowed strip, and
 * EndPress clears what the press leaves. The subclasses supply the pools, the owner and the
 * handover: DragFromUIButton for a level battle, DragItem for a duel. EventSystemManager
 * separately removes surplus event systems.
 */
#include "battlefield/placement/drag_placement.h"

#include "battlefield/contact_names.h"
#include "battlefield/defenders/building.h"
#include "battlefield/placement/deployment.h"
#include "core/play_controler.h"
#include "platform/drawing/camera.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace skarnwall {
namespace {

constexpr float kPreviewAlpha = 0.8f;

void SetAlpha(GameObject& part, float alpha) {
    part.ForEach<SpriteRenderer>([alpha](SpriteRenderer& sprite) { sprite.color.a = alpha; });
}

/// Translucent, and on the layer that touches nothing, so that it is neither hit nor in a shot's way.
void MarkAsPreview(GameObject& tagged, GameObject& body) {
    tagged.tag = contact::kPreviewTag;
    body.SetActive(true);
    body.SetLayer(contact::kDefault);
    SetAlpha(body, kPreviewAlpha);
}

}  // namespace

GameObject& DragPlacement::InitPrefabDraging(bool preview, Vec2 pos) {
    GameObject& unit = TakeFromPool(preview, pos);
    // Drawn once a press and kept until EndPress, so that the placed building looks like its
    // preview, even if the pointer left the strip and came back.
    if (tag == UnitKind::Building && !buildingRandomIndex) {
        buildingRandomIndex = engine().random.Range(0, Building::kVariants);
    }
    if (!preview) return unit;

    if (tag == UnitKind::Building)
        MarkAsPreview(unit.child(*buildingRandomIndex), unit.child(*buildingRandomIndex));
    // A radar is not marked here, as its preview comes from a pool call of its own.
    if (tag == UnitKind::AntiAir || tag == UnitKind::AntiTank) MarkAsPreview(unit, unit.child(0));
    if (tag == UnitKind::AntiAir) ShowRange(unit, true);
    return unit;
}

// Takes a second unit from the pool instead of converting the preview, which the caller puts back.
// The variant index is set by the time it is read, because InitPrefabDraging draws one if there is
// none.
void DragPlacement::CreatePrefab(Vec2 pos) {
    GameObject& unit = InitPrefabDraging(false, pos);
    switch (tag) {
        case UnitKind::Radar: DeployRadar(unit, side()); break;
        case UnitKind::Building: DeployBuilding(unit, *buildingRandomIndex, side()); break;
        case UnitKind::AntiAir: DeployAntiAir(unit); break;
        case UnitKind::AntiTank: DeployAntiTank(unit); break;
    }
    HandOver(unit);
}

void DragPlacement::DestroyPrefabPreview(GameObject& preview) const {
    // Full opacity is restored before the release, because previews of these kinds come from the
    // same pool calls as placed units.
    if (tag != UnitKind::Radar) SetAlpha(preview, 1);
    PlayControler::Instance()->Release(preview);
}

void DragPlacement::OnPointerDown(const PointerEvent& event) {
    // A refused press shows nothing, so the drag and release that follow find no preview and place
    // nothing.
    if (!object().Get<Button>().usable() || !accepted()) return;
    // Stays false until the pointer moves, so a mere tap places no unit.
    draging = false;
    ShowAt(pointerX(event));
}

void DragPlacement::OnDrag(const PointerEvent& event) {
    if (!Continue()) return;
    draging = true;
    const float x = pointerX(event);
    // Unequal means that the right thing is already on show and need only move. With a left limit
    // of 40, going from 39 to 41 makes both false, so the unit is swapped for the error sign.
    if (inZone(x) != errorFlg) return currentPreviewDrag->SetPosition({x, 0});
    // Must come before ShowAt, which overwrites the flag that PutBack reads to choose the pool.
    PutBack();
    ShowAt(x);
}

void DragPlacement::OnPointerUp(const PointerEvent& /*event*/) {
    if (Continue() && draging && !errorFlg) {
        // Taken out of hand first: paying for the unit may hide this button, which ends the press.
        GameObject& preview = *std::exchange(currentPreviewDrag, {});
        NotifyLesson();
        CreatePrefab(preview.position());
        DestroyPrefabPreview(preview);
    }
    EndPress();
}

// Ends a press even when the pointer rests, for instance once the battle is over or time stands
// still.
void DragPlacement::Update() {
    Continue();
}

// Tells whether the press may go on, and ends it if not. The handle is tested first because the
// preview can vanish during a press.
bool DragPlacement::Continue() {
    if (!currentPreviewDrag) return false;
    if (currentPreviewDrag->active() && accepted() && engine().clock.timeScale > 0) return true;
    EndPress();
    return false;
}

// Harmless when nothing is held, so OnPointerUp can call it after a placement too. It must follow
// CreatePrefab, which still needs the variant index.
void DragPlacement::EndPress() {
    PutBack();
    draging = false;
    buildingRandomIndex.reset();
}

float DragPlacement::pointerX(const PointerEvent& event) const {
    // A mouse can be dragged out of the window; a unit cannot follow it off the field.
    return std::clamp(engine().stage.mainCamera()->ScreenToWorld(event.position).x, 0.0f, field::kDuelWidth);
}

bool DragPlacement::inZone(float x) const {
    // On a field 200 wide, a limit of 40 lets the right side build from x 160 on. With no side, as
    // in a level battle, the strip is measured from the left end.
    return side() == BattleSide::Right ? x >= field::kDuelWidth - maxHoursePosition : x <= maxHoursePosition;
}

void DragPlacement::ShowAt(float x) {
    errorFlg = !inZone(x);
    currentPreviewDrag =
        errorFlg ? &PlayControler::Instance()->GetErrorPrefab({x, 0}) : &InitPrefabDraging(true, {x, 0});
}

void DragPlacement::PutBack() {
    // The handle is emptied first, so a second call finds nothing to return.
    GameObject* shown = std::exchange(currentPreviewDrag, {}).get();
    if (!shown) return;
    errorFlg ? PlayControler::Instance()->ReturnErrorPrefab(*shown) : DestroyPrefabPreview(*shown);
}

bool DragFromUIButton::accepted() const {
    const LevelBattle* battle = LevelBattle::Live();
    // Buildings cannot be placed in a level battle where `isAttack` is set.
    return battle && !(tag == UnitKind::Building && battle->isAttack);
}

GameObject& DragFromUIButton::TakeFromPool(bool preview, Vec2 pos) {
    PlayControler& pools = *PlayControler::Instance();
    if (tag == UnitKind::Radar) return preview ? pools.GetRadarPreview(pos) : pools.GetRadar(pos);
    if (tag == UnitKind::Building) return pools.GetBuilding(level, pos, std::nullopt);
    return tag == UnitKind::AntiAir ? pools.GetAntiAir(level, pos) : pools.GetantiTank(pos);
}

// Relies on a live battle, which Continue has checked earlier in the same release.
void DragFromUIButton::HandOver(GameObject& unit) {
    LevelBattle& battle = *LevelBattle::Live();
    switch (tag) {
        case UnitKind::Radar: return battle.SpawnRadar(unit);
        case UnitKind::Building: return battle.SpawnBuilding(unit);
        case UnitKind::AntiAir: return battle.SpawnAntiAir(unit);
        case UnitKind::AntiTank: return battle.SpawnAntiTank(unit);
    }
}

// Reads the live duel without a test, so it may be called only after accepted() has held.
std::optional<BattleSide> DragItem::side() const {
    return DuelBattle::Live()->localSide();
}

// A duel takes no anti-tank guns, and batteries only of an existing missile level. That is why the
// last case in TakeFromPool and HandOver can only be a radar.
bool DragItem::accepted() const {
    return DuelBattle::Live() &&
           (tag == UnitKind::AntiAir ? IsMissileLevel(level) : tag != UnitKind::AntiTank);
}

GameObject& DragItem::TakeFromPool(bool preview, Vec2 pos) {
    DuelBattle& duel = *DuelBattle::Live();
    if (tag == UnitKind::Building) return PlayControler::Instance()->GetBuilding(level, pos, side());
    if (tag == UnitKind::AntiAir) return *duel.GetAntiAir(level, pos, std::nullopt);
    return preview ? duel.GetRadarPreview(pos, std::nullopt) : duel.GetRadar(pos, std::nullopt);
}

void DragItem::HandOver(GameObject& unit) {
    DuelBattle& duel = *DuelBattle::Live();
    if (tag == UnitKind::Building) return duel.DragItemEndBuilding(unit);
    tag == UnitKind::AntiAir ? duel.DragItemEndAntiAir(unit) : duel.DragItemEndRadar(unit);
}

// Gathers the surplus systems first and destroys them afterwards, so that the world does not
// change while it is walked. The handles are tested because destroying one holder may take another
// below it along.
void EventSystemManager::Awake() {
    std::vector<Handle<GameObject>> extra;
    engine().world.ForEachRoot([&](GameObject& root) {
        root.ForEach<EventSystem>([&](EventSystem& system) {
            if (&system != &engine().pointer()) extra.emplace_back(&system.object());
        });
    });
    for (const auto& holder : extra) {
        if (holder) holder->Destroy();
    }
}

}  // namespace skarnwall
