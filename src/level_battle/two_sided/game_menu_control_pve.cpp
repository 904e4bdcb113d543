/*
 * Adapts the shared shop to a field of two halves: the player's own half offers buildings and
 * weapons, and the far half offers attack missiles and the Fire button. TurnTo switches between
 * them, while updateBtns compares the camera's side with the player's to choose the Center tray's
 * buttons.
 */
#include "level_battle/two_sided/game_menu_control_pve.h"

#include "battlefield/view/battle_camera.h"
#include "level_battle/hud/shop_card.h"
#include "level_battle/two_sided/battle_manager_pve.h"

namespace skarnwall {

void GameMenuControlPVE::updateBtns(Tray tray) {
    // Runs first, since it shows the building and weapon buttons on either half and the lines
    // below then correct that.
    ShopHud::updateBtns(tray);
    const bool ownHalf =
        BattleManagerPVE::Instance()->userLeft == FixedWidthBottomAlignCamera::Instance()->cameraLeft;
    btnCenterBuilding->SetActive(tray == Tray::Center && ownHalf);
    btnCenterWeapon->SetActive(tray == Tray::Center && ownHalf);
    btnWar->SetActive(tray == Tray::Center && !ownHalf);
    for (GameObject* button : btnAttackMissileLv) button->SetActive(tray == Tray::AttackMissiles);
}

void GameMenuControlPVE::OnBtnBack() {
    attackMissileActive = 0;
    ShopHud::OnBtnBack();
}

void GameMenuControlPVE::TurnTo(bool left) {
    const bool enemyHalf = left != BattleManagerPVE::Instance()->userLeft;
    btnLeft->SetActive(!left);
    btnRight->SetActive(left);
    btnFire->SetActive(enemyHalf);
    if (!enemyHalf) return;
    // Clears `attackMissileActive` but also opens the Center tray, so the missile tray has to be
    // set after it.
    OnBtnBack();
    updateBtns(Tray::AttackMissiles);
}

void GameMenuControlPVE::UpdateBalance() {
    ShopHud::UpdateBalance();
    for (int level = 1; level <= kMissileLevels; ++level) {
        InitAttackMissileLockAndUnlock(*btnAttackMissileLv(level), battle->rows.attackMissile(level));
    }
}

void GameMenuControlPVE::InitAttackMissileLockAndUnlock(GameObject& obj, const AntiAirMissileInfo& bd) const {
    const ShopCard card(obj);
    card.lock().SetActive(false);
    card.price().SetText("$" + bd.cost.textOnePlace());
    card.buy().interactable = battle->balance >= bd.cost;
    card.count().SetText(std::to_string(bd.count));
}

void GameMenuControlPVE::UpdateFireBtn(bool state) const {
    btnFire->Get<Button>().interactable = state;
}

void GameMenuControlPVE::OnAttackTurn() const {
    BattleManagerPVE::Instance()->PushStackAttackMissile();
    // The queue has been handed over; the next order enables the button again.
    UpdateFireBtn(false);
}

}  // namespace skarnwall
