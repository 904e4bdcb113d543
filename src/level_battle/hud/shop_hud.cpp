/*
 * Switches the shop between trays and fills its buttons from the battle's rows and balance.
 * Opening a tray stores it in `menuState` and shows that tray's buttons; building buttons take a
 * separate path, because their visibility depends on unlocking as well as on the tray.
 * UpdateBalance refreshes prices, counts and locks without changing the tray. Quitting runs Reset,
 * quits the battle and then loads the menu after a short delay.
 */
#include "level_battle/hud/shop_hud.h"

#include "core/scene_names.h"
#include "level_battle/base/base_manager.h"
#include "level_battle/hud/shop_card.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace skarnwall {
namespace {

constexpr float kCurtainSeconds = 0.5f;

// A limit of 0 means none: a count of 2 reads "2/5" under a limit of 5 and "2/∞" under 0.
void ShowCount(const ShopCard& card, const UnitInfo& row) {
    card.count().SetText(fmt::format("{}/{}", row.count, row.limit != 0 ? std::to_string(row.limit) : "∞"));
}

}  // namespace

void ShopHud::Open(Tray tray) {
    updateBtns(tray);
    NotifyLesson();
}

void ShopHud::updateBtns(Tray tray) {
    menuState = tray;
    const auto showIn = [tray](Tray home, GameObject* button) {
        if (button) button->SetActive(tray == home);
    };
    btnBack->SetActive(tray != Tray::Center);
    for (GameObject* button : {btnCenterBuilding, btnCenterWeapon, btnCenterWar})
        showIn(Tray::Center, button);
    for (GameObject* button : {btnWeaponRadar, btnWeaponAntiTank}) showIn(Tray::Weapons, button);
    for (GameObject* button : btnWeaponAntiAirLv) showIn(Tray::Weapons, button);
    for (GameObject* button : {btnWeaponAntiTankMissile, btnMultiple}) showIn(Tray::Ammunition, button);
    for (GameObject* button : btnWeaponAntiAirMissileLv) showIn(Tray::Ammunition, button);
    // Needs the new `menuState`, which decides whether the building buttons may show.
    RefreshBuildings();
}

void ShopHud::UpdateBalance() {
    const ShopRows& rows = battle->rows;
    InitRadar(*btnWeaponRadar, rows.radar);
    RefreshBuildings();
    for (int level = 1; level <= kMissileLevels; ++level) {
        InitAntiAirLockAndUnlock(*btnWeaponAntiAirLv(level), rows.antiAir(level));
        InitAntiAirMissileLockAndUnlock(*btnWeaponAntiAirMissileLv(level), rows.antiAirMissile(level),
                                        rows.antiAir(level));
    }
    // One test covers both anti-tank buttons, so a scene must set both or neither.
    if (btnWeaponAntiTank) {
        InitAntiAirLockAndUnlock(*btnWeaponAntiTank, rows.antiTank);
        InitAntiAirMissileLockAndUnlock(*btnWeaponAntiTankMissile, rows.antiTankMissile, rows.antiTank);
    }
    InitBtnMultiple();
}

void ShopHud::RefreshBuildings() const {
    const ByBuilding<BuildingInfo>& kinds = battle->rows.building;
    for (int kind = 1; kind <= kBuildingLevels; ++kind) {
        // The first kind is open from the start, and the short circuit keeps kind 0 from being
        // looked up. Kind 3 appears once kind 2 is unlocked.
        InitBuildingLockAndUnlock(*btnBuildingLv(kind), kinds(kind), kind == 1 || kinds(kind - 1).unlocked);
    }
}

void ShopHud::InitBuildingLockAndUnlock(GameObject& obj, const BuildingInfo& bd, bool unlock) const {
    obj.SetActive(unlock && menuState == Tray::Buildings);
    if (obj.activeSelf()) OfferLockable(obj, bd, canBuild());
}

void ShopHud::InitRadar(GameObject& obj, RadarInfo bd) const {
    // `bd` is a copy, so this limit reaches the card but not the battle's rows.
    bd.limit = BaseManager::kMostRadars;
    const ShopCard card(obj);
    card.OfferUnit(bd, battle->balance);
    ShowCount(card, bd);
}

void ShopHud::InitAntiAirLockAndUnlock(GameObject& obj, const AntiAirInfo& bd) const {
    OfferLockable(obj, bd, true);
}

void ShopHud::InitAntiAirMissileLockAndUnlock(GameObject& obj, const AntiAirMissileInfo& bd,
                                              const AntiAirInfo& at) const {
    ShopCard(obj).OfferRounds(bd, at, battle->balance, battle->multiple);
}

void ShopHud::InitBtnMultiple() const {
    ShopCard(*btnMultiple).price().SetText(fmt::format("x{}", battle->multiple));
}

void ShopHud::OfferLockable(GameObject& obj, const LockableUnitInfo& row, bool allowed) const {
    const ShopCard card(obj);
    ShowCount(card, row);
    if (row.unlocked) {
        card.OfferUnit(row, battle->balance);
        // Has to follow OfferUnit, which overwrites the flag; `allowed` can only withdraw the
        // offer, never grant one.
        card.buy().interactable &= allowed;
    } else {
        card.lock().SetActive(true);
        // The lock is a button of its own, tested against the unlock cost and not the unit's
        // price.
        card.lock().Get<Button>().interactable = allowed && battle->balance >= row.unlockCost;
        card.price().SetText("$" + row.unlockCost.text());
    }
}

void ShopHud::OnZoom(bool zoomedIn) const {
    zoom->sprite = zoomedIn ? spritezoomOut : spritezoomIn;
    NotifyLesson();
}

void ShopHud::OnQuit() {
    // Sets the flag and reads its old value together, so a second tap cannot start another scene
    // change.
    if (std::exchange(quitting, true)) return;
    Reset();
    battle->Quit();
    StartSequence(LoadMenuScene(kCurtainSeconds));
}

Sequence ShopHud::LoadMenuScene(float delaySeconds) {
    co_await Seconds(delaySeconds);
    co_await engine().world.SwapScenes(object().scene().name(), kMenuScene);
}

}  // namespace skarnwall
