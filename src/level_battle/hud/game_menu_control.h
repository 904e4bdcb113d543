// The screen of a level battle: the shop, the Fire button, and the menu that pauses the battle or shows its
// end.
#pragma once

#include "level_battle/hud/shop_hud.h"
#include "platform/scene/singleton.h"

namespace skarnwall {

class Label;

class GameMenuControl : public Singleton<GameMenuControl, ShopHud> {
public:
    // Set by the scene.
    /// Its child 0 is the icon.
    GameObject* btnPlayPause = nullptr;
    const Sprite* spritePlay = nullptr;
    const Sprite* spritePause = nullptr;
    GameObject* menu = nullptr;
    Label* menuTitle = nullptr;
    /// Says under the result's title what decided it.
    Label* menuReason = nullptr;
    GameObject* menuContinue = nullptr;

    /// The menu is hidden.
    bool isPlay = true;

    void WaitingFire() const { btnFire->SetActive(true); }
    /// The attack has begun: on to the ammunition, the one thing that is urgent now.
    void Fire();

    void OnPLayPause();
    void OnMenu();
    void OnGame();
    /// The result is a moment away, and the battle can no longer be paused.
    void OnEndGamePrefix() const;
    void OnEndGame(bool isWin);
    void OnRestart();
    void Reset() override;

private:
    bool canBuild() const override;
    void ShowMenu(bool shown);
};

}  // namespace skarnwall
