// The trays and shop buttons that the level battle and the two-sided battle share.
#pragma once

#include "core/records/shop_rows.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

class BaseManager;
class Image;
struct Sprite;

class ShopHud : public Component {
public:
    enum class Tray { Center, Buildings, Weapons, Ammunition, AttackMissiles };

    // Set by the scene. The anti-tank buttons are null in a battle without tanks.
    BaseManager* battle = nullptr;
    GameObject* btnCenterBuilding = nullptr;
    GameObject* btnCenterWeapon = nullptr;
    GameObject* btnCenterWar = nullptr;
    GameObject* btnBack = nullptr;
    GameObject* btnFire = nullptr;
    ByBuilding<GameObject*> btnBuildingLv;
    GameObject* btnWeaponRadar = nullptr;
    ByLevel<GameObject*> btnWeaponAntiAirLv;
    GameObject* btnWeaponAntiTank = nullptr;
    ByLevel<GameObject*> btnWeaponAntiAirMissileLv;
    GameObject* btnWeaponAntiTankMissile = nullptr;
    GameObject* btnMultiple = nullptr;
    Image* zoom = nullptr;
    const Sprite* spritezoomIn = nullptr;
    const Sprite* spritezoomOut = nullptr;

    Tray menuState = Tray::Center;

    void OnBtnCenterBuilding() { Open(Tray::Buildings); }
    void OnBtnCenterWeapon() { Open(Tray::Weapons); }
    void OnBtnCenterWar() { Open(Tray::Ammunition); }
    virtual void OnBtnBack() { Open(Tray::Center); }
    /// Shows the buttons of that tray and hides the others.
    virtual void updateBtns(Tray tray);

    /// Refreshes every shop button.
    virtual void UpdateBalance();
    /// `unlock`: the kind before this one is unlocked.
    void InitBuildingLockAndUnlock(GameObject& obj, const BuildingInfo& bd, bool unlock) const;
    void InitRadar(GameObject& obj, RadarInfo bd) const;
    void InitAntiAirLockAndUnlock(GameObject& obj, const AntiAirInfo& bd) const;
    void InitAntiAirMissileLockAndUnlock(GameObject& obj, const AntiAirMissileInfo& bd,
                                         const AntiAirInfo& at) const;
    void InitBtnMultiple() const;

    void OnZoom(bool zoomedIn) const;
    /// Leaves for the menu; a second call does nothing.
    void OnQuit();
    Sequence LoadMenuScene(float delaySeconds);

protected:
    /// Buildings can be bought and unlocked now.
    virtual bool canBuild() const { return true; }
    virtual void Reset() {}

    void RefreshBuildings() const;

private:
    void Open(Tray tray);
    void OfferLockable(GameObject& obj, const LockableUnitInfo& row, bool allowed) const;

    bool quitting = false;
};

}  // namespace skarnwall
