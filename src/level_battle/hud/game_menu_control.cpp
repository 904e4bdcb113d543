#include "level_battle/hud/game_menu_control.h"

#include "level_battle/battle_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace skarnwall {

bool GameMenuControl::canBuild() const {
    return !battle->isAttack;
}

void GameMenuControl::Fire() {
    btnFire->SetActive(false);
    OnBtnBack();
    OnBtnCenterWar();
}

void GameMenuControl::OnPLayPause() {
    if (!isPlay) return OnGame();
    menuTitle->SetKey("options");
    menuContinue->SetActive(true);
    OnMenu();
}

void GameMenuControl::OnMenu() {
    BattleManager::Instance()->PauseGame();
    ShowMenu(true);
}

void GameMenuControl::OnGame() {
    BattleManager::Instance()->PlayGame();
    ShowMenu(false);
}

void GameMenuControl::OnEndGamePrefix() const {
    btnPlayPause->Get<Button>().interactable = false;
}

void GameMenuControl::OnEndGame(bool isWin) {
    btnPlayPause->Get<Button>().interactable = true;
    menuTitle->SetKey(isWin ? "win" : "loss");
    // Only these two end a level: every wave held off wins it, and the fall of the last building loses it.
    menuReason->SetKey(isWin ? "level_end_cleared" : "level_end_base_lost");
    menuContinue->SetActive(false);
    OnMenu();
}

void GameMenuControl::OnRestart() {
    Reset();
    ShowMenu(false);
    BattleManager::Instance()->RestartGame();
}

void GameMenuControl::Reset() {
    BattleManager::Instance()->Reset();
}

void GameMenuControl::ShowMenu(bool shown) {
    isPlay = !shown;
    btnPlayPause->child(0).Get<Image>().sprite = shown ? spritePlay : spritePause;
    menu->SetActive(shown);
}

}  // namespace skarnwall
