// The screen of the two-sided battle: the level's shop, a tray of attack missiles, and a switch between the
// halves. It has no pause, no restart and no end.
#pragma once

#include "level_battle/hud/shop_hud.h"
#include "platform/scene/singleton.h"

namespace skarnwall {

class GameMenuControlPVE : public Singleton<GameMenuControlPVE, ShopHud> {
public:
    // Set by the scene.
    GameObject* btnWar = nullptr;
    ByLevel<GameObject*> btnAttackMissileLv;
    GameObject* btnRight = nullptr;
    GameObject* btnLeft = nullptr;

    /// The chosen level of attack missile; 0 is none.
    int attackMissileActive = 0;

    void updateBtns(Tray tray) override;
    void OnBtnBack() override;
    void OnBtnWar() { updateBtns(Tray::AttackMissiles); }
    /// Follow the camera's pans.
    void OnLeft() { TurnTo(true); }
    void OnRight() { TurnTo(false); }

    void UpdateBalance() override;
    void InitAttackMissileLockAndUnlock(GameObject& obj, const AntiAirMissileInfo& bd) const;
    void UpdateFireBtn(bool state) const;
    void BuyAttackMissile(int lv) { attackMissileActive = lv; }
    void OnAttackTurn() const;

private:
    void TurnTo(bool left);
};

}  // namespace skarnwall
