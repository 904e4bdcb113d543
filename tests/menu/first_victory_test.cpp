// A newcomer's first session and the start of the second, through pointer events alone.
#include "battlefield/defenders/radar.h"
#include "level_battle/battle_manager.h"
#include "support/menu_test.h"

namespace skarnwall {
namespace {

using FirstVictoryTest = MenuTest;

TEST_F(FirstVictoryTest, TheWinTheRubiesAndTheUpgradeAreKeptAndInForce) {
    // The circle is scaled by its diameter, so a range of 15 reads as 30. A radar must be
    // standing, as at(0) throws otherwise.
    const auto radarCircle = [] {
        return BattleManager::Instance()
            ->radars.at(0)
            ->object()
            .child(pooled_child::kRangeCircle)
            .localScale.x;
    };
    Start();
    Do(R"(
        tap btnAlert
        tap btnCampaign
        tap btnMapLevel[0]
        expect reward 10
        tap btnPlayLevel
        tap btnFire
        until alertTitle Base not ready
        expect btnAlert OK
        tap btnAlert)");
    Do(kFirstBase);
    EXPECT_EQ(radarCircle(), 2 * 15);
    // Each round buys up to six interceptors, fires, and waits until the next wave can be fired or
    // the result shows. The number of waves need not be known.
    while (!driver().visible("menuTitle")) {
        for (int round = 0; round < 6 && driver().usable("btnWeaponAntiAirMissileLv1"); ++round) {
            driver().Tap("btnWeaponAntiAirMissileLv1");
        }
        Do("tap btnFire\nwait 1");
        driver().Until([this] { return driver().usable("btnFire") || driver().visible("menuTitle"); });
    }
    // The win pays 10 rubies and the upgrade spends them all.
    Do(R"(
        expect menuTitle Victory
        tap menuMainMenu
        until mapName
        expect rubyText 10
        tap btnMapLevel[1]
        tap btnLevelInfoClose
        tap btnDefense
        tap btnUpdate
        until rubyText 0)");

    // From here on only saved data counts: the rubies stay spent, level 0 still shows its victory
    // and level 1 is open.
    Restart();
    Do(R"(
        until powerText 10
        expect rubyText 0
        tap btnCampaign
        tap btnMapLevel[0]
        expect rsTitle Victory
        tap btnLevelInfoClose
        wait 0.3)");
    EXPECT_FALSE(driver().usable("btnMapLevel[2]"));
    Do("tap btnMapLevel[1]\ntap btnPlayLevel\ntap btnCenterWeapon\ndrag btnWeaponRadar 22");
    // The bought upgrade adds 0.5 to the range, so the circle grows from 30 to 31.
    EXPECT_EQ(radarCircle(), 2 * 15.5f);
}

}  // namespace
}  // namespace skarnwall
