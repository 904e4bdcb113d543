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

namespace {

/// What let through the missile that struck the last radar, when the base was blind after it.
std::string_view BlindLine(Breach breach) {
    switch (breach) {
        case Breach::OutOfReach: return "level_end_blind_out_of_reach";
        case Breach::Unseen: return "level_end_blind_unseen";
        case Breach::NoInterceptors: return "level_end_blind_no_interceptors";
        case Breach::Reloading: return "level_end_blind_reload";
        case Breach::Missed: return "level_end_blind_missed";
        case Breach::None: break;
    }
    return "level_end_unseen";
}

/// What let the missiles through. Those that no radar saw after the last radar fell were let through by what
/// felled it.
std::string_view LossLine(Breach breach, std::optional<Breach> blindedBy) {
    if (breach == Breach::Unseen && blindedBy) return BlindLine(*blindedBy);
    switch (breach) {
        case Breach::OutOfReach: return "level_end_out_of_reach";
        case Breach::Unseen: return "level_end_unseen";
        case Breach::NoInterceptors: return "level_end_no_interceptors";
        case Breach::Reloading: return "level_end_reload";
        case Breach::Missed: return "level_end_missed";
        case Breach::None: break;
    }
    return "level_end_base_lost";
}

}  // namespace

void GameMenuControl::OnEndGame(bool isWin) {
    btnPlayPause->Get<Button>().interactable = true;
    menuTitle->SetKey(isWin ? "win" : "loss");
    // Only these two end a level: every wave held off wins it, and the fall of the last building loses it.
    menuReason->SetKey(
        isWin ? "level_end_cleared"
              : LossLine(BattleManager::Instance()->CostliestBreach(), BattleManager::Instance()->blindedBy));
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
