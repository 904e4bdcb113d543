// What the player has chosen to look at.
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/placement/deployment.h"
#include "core/play_controler.h"
#include "duel/side/player_state.h"

namespace skarnwall {

void PlayerState::OpenTray(DuelTray tray) {
    // The old tray has to be noted before it is overwritten.
    activeMenuLog = activeMenu;
    activeMenu = tray;
}

void PlayerState::OnScreenLR(bool right) {
    activeLeftScreen = !right;
    // Depends on the line above. A side on the left sees the enemy's half when `right` is true, a
    // side on the right when it is false.
    if (viewsEnemyHalf()) {
        OpenTray(DuelTray::Attack);
    } else if (activeMenu == DuelTray::Attack) {
        // Just the attack tray is closed on the way home; another open tray stays as it is.
        OpenTray(DuelTray::Main);
    }
    Notify();
}

void PlayerState::OnMenu(DuelTray tray) {
    OpenTray(tray);
    Notify();
}

void PlayerState::OnZoom() {
    zoom = !zoom;
    NotifyOther();
}

void PlayerState::OnLight() {
    const bool shown = !systemData.settingBorderLight;
    // Set in the profile and in the battle copy, so that the two agree. This comes before
    // SaveProfile so that the save finds the new value.
    systemData.settingBorderLight = systemDataUpgrade.settingBorderLight = shown;
    PlayControler::Instance()->SaveProfile();
    for (Radar* standing : radars) ShowRange(standing->object(), shown);
    for (AntiAir* standing : antiAirs) ShowRange(standing->object(), shown);
    NotifyOther();
}

void PlayerState::OnGameMenu() {
    openMenuInGame = !openMenuInGame;
    Notify();
}

}  // namespace skarnwall
