// The fixture for tests of the menu: a whole game that has settled on its title screen.
#pragma once

#include "core/scene_names.h"
#include "menu/main_menu.h"
#include "support/game_test.h"

namespace skarnwall {

class MenuTest : public GameTest {
protected:
    /// In the first level: places its free buildings, radar and battery, and opens the ammunition tray.
    static constexpr std::string_view kFirstBase = R"(
        tap btnCenterBuilding
        drag btnBuildingLv1 8
        drag btnBuildingLv1 11
        tap btnBack
        tap btnCenterWeapon
        drag btnWeaponRadar 15
        drag btnWeaponAntiAirLv1 19
        tap btnBack
        tap btnCenterWar)";

    /// `prepare` runs before the first frame, for instance to make a service fail.
    void OpenMenu(const std::function<void()>& prepare = [] {}) {
        CacheContent();
        Start();
        prepare();
        driver().Until("btnCampaign");
        driver().patience = 90;
        driver().Wait(0.1f);
    }

    void Do(std::string_view script) { driver().RunScript(script); }

    static MainMenu& menu() { return *MainMenu::Instance(); }
    static SystemData& profile() { return PlayControler::Instance()->systemData; }
    /// What a start at this moment would find.
    SystemData saved() const {
        return SaveSystem(dataFolder(), "en", [](SaveTrouble) { ADD_FAILURE() << "The save is damaged"; })
            .LoadBinary();
    }
};

}  // namespace skarnwall
