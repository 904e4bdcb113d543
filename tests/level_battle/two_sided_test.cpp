/*
 * Exercises the two-sided battle, where the player buys defences and also queues missiles of their
 * own. The fixture puts this variant's scene in place of the ordinary level, and the tests mix
 * button taps with direct calls on its battle manager. They cover income over time, the order of
 * queued launches and the fire control.
 */
#include <gmock/gmock.h>

#include "battlefield/attackers/attack_missile_pve.h"
#include "battlefield/defenders/anti_air.h"
#include "core/scene_names.h"
#include "level_battle/two_sided/battle_manager_pve.h"
#include "level_battle/two_sided/game_menu_control_pve.h"
#include "scenes/level/level_scenes.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

class TwoSidedTest : public LevelTest {
protected:
    void SetUp() override {
        StartInMenu();
        // Must come before Enter(), which loads whatever is registered under this name.
        engine().world.RegisterScene(kPlayScene, BuildTwoSidedScene);
        Enter(kPlayScene);
    }

    static BattleManagerPVE& variant() { return *BattleManagerPVE::Instance(); }
};

TEST_F(TwoSidedTest, TheClockPaysAndItsCountdownOutlastsTheBattle) {
    driver().Expect("cash", "2003");
    variant().SpawnBuilding(root().GetBuilding(9, {10, 0}));
    variant().BuyAntiTankMissile();
    variant().UnlockAntiTank();
    driver().Wait(100);
    driver().Expect("cash", "2043");
    // Neither buying shells nor unlocking the gun has left a trace in this variant: the row still
    // equals a fresh one.
    EXPECT_EQ(variant().rows.antiTankMissile, AntiTankMissileInfo{});

    // Quitting at raised speed must put the clock back to 1.
    driver().RunScript("tap speed\ntap btnQuit\nwait 1");
    EXPECT_EQ(engine().clock.timeScale, 1);
    ExpectPoolsAtRest();
    Enter(kPlayScene);
    driver().RunScript(
        "tap btnCenterBuilding\nwait 48\nexpect btnBuildingLv1 0/6\nwait 2\nexpect btnBuildingLv1 0/3");
}

TEST_F(TwoSidedTest, QueuedMissilesFlyInTurnAfterADoubleFirstGap) {
    driver().RunScript("tap btnRight\ntap btnAttackMissileLv2");
    EXPECT_EQ(GameMenuControlPVE::Instance()->attackMissileActive, 2);
    EXPECT_FALSE(driver().usable("btnFire"));
    // The 6 is refused, so three missiles are queued.
    for (const int queued : {1, 1, 6, 1}) variant().SaveStackAttackMissile(queued, {180, 0}, 30, 10);
    driver().RunScript("expect cash 1998.5\nexpect btnAttackMissileLv1 3\ntap btnFire");
    EXPECT_FALSE(driver().usable("btnFire"));
    // The waits add up to 9.9, 10.1, 14.9 and 15.1 seconds. The first missile leaves at once, the
    // second after 10 seconds and the third 5 later.
    for (const auto& [seconds, launched] : {std::pair{9.9f, 1}, {0.2f, 2}, {4.8f, 2}, {0.2f, 3}}) {
        driver().Wait(seconds);
        EXPECT_EQ(variant().enemies.size(), launched);
    }
    EXPECT_FALSE(variant().attackRunning.lv(1));

    driver().Tap("btnBack");
    EXPECT_TRUE(driver().visible("btnWar") && !driver().visible("btnCenterBuilding"));
    driver().Tap("btnLeft");
    EXPECT_FALSE(driver().visible("btnFire"));
}

TEST_F(TwoSidedTest, ItsFireControlBreaksADuelMissileAndMindsTheGameSpeed) {
    variant().SpawnAntiAir(root().GetAntiAir(1, {20, 0}));
    variant().BuyAntiAirMissile(1);
    auto& missile = root().GetAttackMissilePVE({40, 0}, "RocketBaseRight").Get<AttackMissilePVE>();
    missile.Init({205, 0}, {18, 0}, 40, 10, 1);
    driver().RunFrames(1);
    variant().MatchWeaponsToMissiles(missile);
    driver().Until([&] { return !missile.live; });
    EXPECT_EQ(root().pool(PoolKind::Broken1Effect).inUse().size(), 1);
    EXPECT_EQ(variant().rows.antiAirMissile(1).count, 0);

    // Both values are set by hand so that the rate does not depend on how fast the test runs.
    variant().fps = 60;
    engine().clock.timeScale = 2;
    EXPECT_NEAR(variant().fastRate(30), 0.7115, 1e-4);
}

}  // namespace
}  // namespace skarnwall
