// Placing a defender by dragging it from its shop button on to the field.
#pragma once

#include <optional>

#include "battlefield/field.h"
#include "core/records/battle_side.h"
#include "platform/ui/event_system.h"

namespace skarnwall {

enum class UnitKind { Radar, Building, AntiAir, AntiTank };

/// It sits on the object of the `Button`, whose usability says whether a drag may begin. A preview follows
/// the pointer inside the player's zone and an error marker outside it; only a release on a preview places a
/// unit.
class DragPlacement : public Component, public PressHandler, public DragHandler {
public:
    /// `unitLevel` is the building kind or the battery level.
    explicit DragPlacement(UnitKind kind, int unitLevel = 0) : tag(kind), level(unitLevel) {}

    const UnitKind tag;
    const int level;
    /// The width of the player's zone, from the player's own end of the field.
    float maxHoursePosition = field::kStripWidth;

    /// The unit of this button, not yet handed to the battle.
    GameObject& InitPrefabDraging(bool preview, Vec2 pos);
    /// The real unit, handed to the battle, which charges for it.
    void CreatePrefab(Vec2 pos);
    void DestroyPrefabPreview(GameObject& preview) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override { EndPress(); }

protected:
    /// The player's side in a duel; none in a level battle.
    virtual std::optional<BattleSide> side() const = 0;
    /// Whether the battle takes such a unit now.
    virtual bool accepted() const = 0;
    virtual GameObject& TakeFromPool(bool preview, Vec2 pos) = 0;
    virtual void HandOver(GameObject& unit) = 0;

private:
    float pointerX(const PointerEvent& event) const;
    bool inZone(float x) const;
    void ShowAt(float x);
    void PutBack();
    void EndPress();
    /// Ends the press if the battle has stopped or was cleared under it. Returns whether one is still under
    /// way.
    bool Continue();

    /// The preview or the error marker.
    Handle<GameObject> currentPreviewDrag;
    bool errorFlg = false;
    bool draging = false;
    /// The variant that a building's preview and the building itself show.
    std::optional<int> buildingRandomIndex;
};

/// In a level battle.
class DragFromUIButton : public DragPlacement {
public:
    using DragPlacement::DragPlacement;

private:
    std::optional<BattleSide> side() const override { return std::nullopt; }
    bool accepted() const override;
    GameObject& TakeFromPool(bool preview, Vec2 pos) override;
    void HandOver(GameObject& unit) override;
};

/// In a duel, for the player's side.
class DragItem : public DragPlacement {
public:
    using DragPlacement::DragPlacement;

private:
    std::optional<BattleSide> side() const override;
    bool accepted() const override;
    GameObject& TakeFromPool(bool preview, Vec2 pos) override;
    void HandOver(GameObject& unit) override;
};

/// Sees to it that one event system serves all scenes.
class EventSystemManager : public Component {
public:
    void Awake() override;
};

}  // namespace skarnwall
