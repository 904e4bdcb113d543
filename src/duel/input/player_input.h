// What the controls of the duel are bound to. The screen decides which are usable; nothing is tested here.
#pragma once

#include "duel/side/player_state.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

class PlayerInput : public Component {
public:
    void OnX2();
    void OnAntiAirMissile(int level);
    void OnAttackMissile(int level);
    void OnScreenLR(bool right);
    void OnBack();
    void OnMenu(DuelTray tray);
    void OnAttackEnemy();
    void OnLight();
    void OnZoom();
    void OnUpgradeRadar();
    void OnUpgradeAntiAirRadius(int level);
    void OnUpgradeAntiAirReload(int level);
    void OnUpgradeAttackReload(int level);
    void OnGameMenu();
    void OnGameMenuGiveUp();

    /// Both leave for the main menu, once however often they are called.
    void Quit();
    void OnSearchingBack();

    /// These open a network session and ask for no match.
    void Host();
    void Join();

private:
    Sequence LoadMenuScene(float delaySeconds);

    bool leaving = false;
};

}  // namespace skarnwall
