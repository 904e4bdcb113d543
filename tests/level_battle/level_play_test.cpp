// A level as a player meets it: everything here goes through pointer events.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "core/scene_names.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/draw_list.h"
#include "platform/files.h"
#include "platform/ui/label.h"
#include "services/analytics/analytics_init.h"
#include "support/level_test.h"
#include "support/process.h"

namespace skarnwall {
namespace {

using testing::ElementsAre;

// Drives whole battles through the buttons and then reads what they left behind: the stored
// result, the object pools and the analytics file.
class LevelPlayTest : public LevelTest {
protected:
    void SetUp() override {
        StartInMenu();
        // events() reads the file that the analytics service writes, so no test may start before
        // the service is ready. A failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(Eventually([] { return AnalyticsInit::Instance()->IsReady(); }));
    }

    /// The level events as the analytics service wrote them, each with its parameters.
    std::vector<std::string> events() const {
        // The file holds one JSON object per line. Events whose name does not begin with "level_"
        // are dropped, so session events cannot upset the exact comparisons. dump() writes its
        // keys in alphabetical order, which is why kComplete has "level" before "score".
        std::vector<std::string> found;
        std::istringstream lines(files::Read(dataFolder() / "analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const auto event = nlohmann::json::parse(line);
            const std::string name = event.at("event");
            if (name.starts_with("level_")) found.push_back(name + " " + event.at("parameters").dump());
        }
        return found;
    }

    // Must start from the row with the btnCenter buttons, and returns there. The three units cost
    // nothing: the first test still finds cash at 100 afterwards. They are also enough of a base
    // for btnFire to start a wave.
    void PlaceFreeUnits() {
        driver().RunScript(R"(
            tap btnCenterBuilding
            drag btnBuildingLv1 14
            tap btnBack
            tap btnCenterWeapon
            drag btnWeaponRadar 22
            drag btnWeaponAntiAirLv1 18
            tap btnBack)");
    }
};

// The stand-in level is the first of the campaign, which counts its levels from 1.
constexpr std::string_view kComplete = R"(level_complete {"level":1,"score":0})";
constexpr std::string_view kFail = R"(level_fail {"level":1})";

TEST_F(LevelPlayTest, ALevelWithEveryAttackerIsWon) {
    level.init.incomeRate = "1.5"_dec;
    level.steps = {{1, 10, {Missile(1, 1), Missile(1, 8)}},
                   {2, 20, {Vehicle(AttackerTag::Tank, 3), Vehicle(AttackerTag::RocketArtillery, 1, 1)}}};
    StartLevel();
    // Firing with nothing placed raises an alert instead of starting the wave, so the counter has
    // not moved on and the units can still be placed afterwards.
    driver().RunScript(R"(
        expect wave Wave 1/2
        expect fireGift +10
        tap btnFire
        until alertTitle Base not ready
        expect btnAlert OK
        tap btnAlert)");
    EXPECT_FALSE(driver().visible("lastWave")) << "the first of two waves is not the last";
    PlaceFreeUnits();
    // The two purchases take cash from 100 to 95. The last line waits for the second wave, so that
    // the first has been paid for by the time cash is read again.
    driver().RunScript(R"(
        expect cash 100
        expect income +1.5
        tap btnCenterWar
        tap btnMultiple
        tap btnMultiple
        expect btnWeaponAntiAirMissileLv1 $2.5
        tap btnWeaponAntiAirMissileLv1
        tap btnWeaponAntiTankMissile
        expect cash 95.0
        tap speed
        expect speed 1.5x
        tap btnFire
        until wave Wave 2/2)");
    EXPECT_FALSE(driver().visible("fireGift")) << "the last wave pays nothing";
    // Cash is 95 + 10 for the first wave + 1.5 income = 106.5. The purchases that follow come to
    // 42, which leaves 64.5. The ∞ in the gun's label means that its number has no limit.
    driver().RunScript(R"(
        expect lastWave Last wave
        expect cash 106.5
        expect btnWeaponAntiAirMissileLv1 3
        tap btnBack
        tap btnCenterBuilding
        tap btnBuildingLv2
        tap btnBuildingLv3
        drag btnBuildingLv3 8
        tap btnBack
        tap btnCenterWeapon
        drag btnWeaponAntiTank 2
        expect btnWeaponAntiTank 1/∞
        drag btnWeaponAntiTank 4
        expect cash 64.5
        tap btnFire
        until menuTitle Victory
        expect menuReason You held off every wave.)");

    // The result is stored under map 0, level 0. It is dereferenced unchecked, so this must stay
    // behind the wait for the Victory title.
    const ResultLevel& result = *root().resultGameLevel.find(0, 0);
    EXPECT_TRUE(result.isWin);
    EXPECT_GE(result.missileDestroyCount(1), 2);
    EXPECT_EQ(std::pair(result.tankDestroyCount, result.rocketArtilleryDestroyCount), std::pair(1, 1));
    // The total counts the opening cash: 100 + 10 + 1.5 = 111.5. The 20 set for the second step is
    // missing because that wave is the last.
    EXPECT_EQ(result.income, "111.5"_dec) << "the last wave pays nothing";
    // 5 was spent before the first wave and 42 after it, 47 in all. 23 of that counts as defence,
    // and the other 24 went on buildings.
    EXPECT_EQ(result.defenseBudget, 23) << "buildings are no defence";
    EXPECT_EQ(root().systemData.ruby, 10);
    EXPECT_THAT(events(), ElementsAre(kComplete));
    EXPECT_FALSE(driver().visible("menuContinue"));
}

// No interceptors are bought, so the first attempt is bound to fail. Missiles and vehicles are
// still due at that point, and the 30 seconds after the defeat show that they neither add a second
// event nor leave an enemy behind.
TEST_F(LevelPlayTest, ALostAttemptStaysLostUntilItIsRestarted) {
    level.steps = {{1,
                    10,
                    {Missile(1), Vehicle(AttackerTag::Tank, 2), Vehicle(AttackerTag::RocketArtillery, 2),
                     Missile(1, 5)}}};
    StartLevel();
    PlaceFreeUnits();
    driver().RunScript(R"(
        tap btnFire
        until menuTitle Defeat
        expect menuReason Your last building fell: no interceptors of the missiles' level were left.
        tap btnPlayPause
        wait 30)");
    EXPECT_THAT(events(), ElementsAre(kFail));
    EXPECT_TRUE(battle().enemies.empty());
    EXPECT_GE(root().resultGameLevel.find(0, 0)->damage, 2);
    EXPECT_EQ(root().systemData.ruby, 0);
    EXPECT_GT(desktop().device.vibrations(), 0);

    // The same menu serves both a pause and a result, so the reason shown for the defeat must be
    // gone when it opens for a pause.
    driver().RunScript("tap btnPlayPause\nuntil menuRestart");
    EXPECT_FALSE(driver().visible("menuReason")) << "a paused attempt has no result";
    // Firing opens the missile panel and a restart leaves it open. btnBack returns to the row from
    // which PlaceFreeUnits() starts.
    driver().RunScript(R"(
        tap menuRestart
        expect income +0
        tap btnBack)");
    ExpectPoolsAtRest();
    PlaceFreeUnits();
    // Without a text, menuTitle matches a victory as well as a defeat. Either way the second
    // attempt must add exactly one event to the first one's, and the restart none.
    driver().RunScript(R"(
        tap btnFire
        tap btnWeaponAntiAirMissileLv1
        tap btnWeaponAntiAirMissileLv1
        until menuTitle)");
    EXPECT_THAT(events(), testing::SizeIs(2));
}

TEST_F(LevelPlayTest, PausingHoldsTheBattleAndRestartingOrQuittingRecordsNothing) {
    level.steps = {{1,
                    10,
                    {Vehicle(AttackerTag::Tank, 9), Missile(1), Vehicle(AttackerTag::RocketArtillery, 9),
                     Missile(2, 1), Missile(1, 1), Missile(1, 2)}}};
    StartLevel();
    PlaceFreeUnits();
    // It stands, so that the attempt goes on until it is cut short.
    battle().buildings.at(0)->hp = 100000;
    // Used for both attempts. It starts from the row with the btnCenter buttons and goes back
    // there before firing.
    const std::string_view armAndAttack = R"(
        tap btnCenterWar
        tap btnWeaponAntiAirMissileLv1
        tap btnWeaponAntiAirMissileLv1
        tap btnBack
        tap btnFire)";
    driver().RunScript(armAndAttack);
    driver().RunScript(R"(
        tap speed
        tap speed
        expect speed 2x
        tap zoom
        wait 2
        tap btnPlayPause
        until menuTitle Options)");
    // The far corner of the screen maps to x = 50 once zoomed, so this reads the right edge of the
    // view.
    EXPECT_NEAR(engine().stage.mainCamera()->ScreenToWorld(engine().screenSize()).x, 50, 1e-3);
    // Takes the x of the first missile and the first vehicle. at() throws on an empty list, so
    // both must be out before the pause.
    const auto places = [] {
        return std::pair(battle().enemies.at(0)->position().x, battle().targetEnemies.at(0)->position().x);
    };
    const auto paused = places();
    driver().Wait(3);
    EXPECT_EQ(places(), paused);
    driver().Tap("menuContinue");
    driver().Expect("speed", "1x");
    driver().RunFrames(1);
    // One frame after the pause the vehicle must have moved left by 0.01 to 0.19. The lower bound
    // proves that it moves again, the upper that the 3 paused seconds were not caught up in one
    // step.
    EXPECT_NEAR(places().second, paused.second - 0.1f, 0.09) << "no jump after the pause";

    // Restarted in the thick of it, with vehicles, their shots and smoke out.
    driver().RunScript("tap zoom\nwait 7\ntap btnPlayPause\nuntil menuRestart");
    // Each of these pools must have something out at this moment, or the check after the restart
    // would pass without proving that they are cleared.
    for (const PoolKind kind : {PoolKind::Tank, PoolKind::RocketArtillery, PoolKind::ArtilleryShell,
                                PoolKind::RocketArtilleryShell, PoolKind::SmokeEffect}) {
        EXPECT_FALSE(root().pool(kind).inUse().empty()) << "pool " << static_cast<int>(kind);
    }
    driver().Tap("menuRestart");
    ExpectPoolsAtRest();
    driver().RunScript(R"(
        expect cash 100
        expect wave Wave 1/1
        tap btnBack)");
    PlaceFreeUnits();
    battle().buildings.at(0)->hp = 100000;
    driver().RunScript(armAndAttack);

    driver().RunScript("wait 9\ntap btnPlayPause\nuntil menuMainMenu\nwait 0.5");
    // The position is read once, because the second tap has to land on the same spot even if the
    // first has already begun to leave the battle.
    const Vec2 quit = driver().rect("menuMainMenu").center();
    driver().TapAt(quit);
    driver().TapAt(quit);
    driver().Wait(2);
    ExpectPoolsAtRest();
    EXPECT_FALSE(engine().world.isLoaded(kPlayScene));
    // Unloading removes one copy of the menu. Had the double tap loaded two, the scene would still
    // count as loaded.
    engine().world.UnloadScene(kMenuScene);
    EXPECT_FALSE(engine().world.isLoaded(kMenuScene)) << "it was loaded twice";
    EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(LevelPlayTest, TheShopOffersOnlyWhatIsAllowed) {
    level.init.point = 40;
    // One level 2 building is free and one is also the limit, so the label goes from "Free +1" to
    // "1/1" and the card is then refused.
    level.init.building(2) = level.init.buildingLimit(2) = 1;
    level.init.radar = 3;
    StartLevel();
    driver().RunScript(R"(
        tap btnCenterBuilding
        expect btnBuildingLv2 Free +1
        drag btnBuildingLv2 10
        expect btnBuildingLv2 1/1
        expect btnBuildingLv3 $10)");
    EXPECT_FALSE(driver().usable("btnBuildingLv2") || driver().visible("btnBuildingLv4"));
    // btnBuildingLv4 appears only once level 3 has been bought. That costs 10 of the 40, and the
    // steps after it another 8, which leaves 22.
    driver().RunScript(R"(
        tap btnBuildingLv3
        expect btnBuildingLv4 $12
        tap btnBack
        tap btnCenterWeapon
        drag btnWeaponRadar 20
        drag btnWeaponRadar 30
        drag btnWeaponAntiAirLv1 15
        tap btnWeaponAntiAirLv3
        expect cash 22)");
    for (const char* refused : {"btnWeaponRadar", "btnWeaponAntiAirLv3", "btnWeaponAntiAirLv5"}) {
        EXPECT_FALSE(driver().usable(refused)) << refused;
    }
    driver().Tap("btnFire");
    // Level 3 was bought while level 2 was passed over, so interceptors are on offer by the level
    // owned and not for every level below it.
    EXPECT_TRUE(driver().usable("btnWeaponAntiAirMissileLv3"));
    EXPECT_FALSE(driver().usable("btnWeaponAntiAirMissileLv2"));
    driver().RunScript("tap btnBack\ntap btnCenterBuilding");
    EXPECT_FALSE(driver().usable("btnBuildingLv1") || driver().usable("btnBuildingLv4"))
        << "a wave is under way";

    // The switch acts at once on a battery that already stands, and Restart() shows that it was
    // also saved.
    driver().Tap("btnBorderLight");
    EXPECT_FALSE(battle().antiAirs.at(0)->object().child(1).Get<Renderer>().enabled());
    Restart();
    driver().RunFrames(1);
    EXPECT_FALSE(root().systemData.settingBorderLight);
}

TEST_F(LevelPlayTest, OnlyADragThatEndsInTheStripPlacesAUnit) {
    StartLevel();
    // Neither a tap nor a drag that ends at 41, outside the strip, may place a unit or keep a
    // preview out of its pool.
    driver().RunScript(R"(
        tap btnCenterWeapon
        tap btnWeaponAntiAirLv1
        drag btnWeaponAntiAirLv1 41)");
    EXPECT_TRUE(battle().antiAirs.empty());
    ExpectPoolsAtRest();

    const Vec2 card = driver().rect("btnWeaponAntiAirLv1").center();
    driver().Press(card);
    // Over 70, where nothing may be placed, the preview shows one error marker. Letting go beyond
    // the left edge of the screen still places the battery, moved to x = 0, and the marker goes
    // back to its pool.
    driver().Move(driver().fieldPoint(70));
    EXPECT_EQ(root().pool(PoolKind::ErrorPrefab).inUse().size(), 1);
    driver().Release({-300, 300});
    EXPECT_EQ(battle().antiAirs.at(0)->object().position(), (Vec2{0, 0})) << "kept on the field";
    EXPECT_TRUE(root().pool(PoolKind::ErrorPrefab).inUse().empty());

    driver().Press(card);
    driver().Move(driver().fieldPoint(20));
    // The battle is reset while the card is still held, so the release must find no preview left
    // to place.
    battle().Reset();
    driver().Release(driver().fieldPoint(20));
    ExpectPoolsAtRest();
}

TEST_F(LevelPlayTest, APreviewIsNeitherHitNorInTheWay) {
    StartLevel();
    // A gun that has stood before comes back from its pool with a live hit box.
    for (int gun = 0; gun < 5; ++gun) AddGun(20);
    battle().Reset();
    driver().Tap("btnCenterWeapon");
    driver().Press(driver().rect("btnWeaponAntiTank").center());
    driver().Move(driver().fieldPoint(20));
    // The missile is aimed at the very spot where the preview is held. It has to burst on the
    // ground there, and the drag must survive it, since the release at 30 still places the gun.
    root().Get().Get<AttackMissile>().Init({150, 0}, {20, 0}, 30, 30, 5);
    driver().Until([] { return !root().pool(PoolKind::Ground5Effect).inUse().empty(); },
                   "a burst on the ground");
    driver().Wait(0.1f);
    driver().Release(driver().fieldPoint(30));
    EXPECT_EQ(battle().antiTanks.size(), 1);
}

}  // namespace
}  // namespace skarnwall
