// The duel as the player handles it, from the search to the result.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "battlefield/defenders/building.h"
#include "core/localization_manager.h"
#include "core/scene_names.h"
#include "desktop/system/locations.h"
#include "duel/battle_entry.h"
#include "duel/input/effect_maker_manager.h"
#include "duel/screen/duel_reward.h"
#include "platform/ui/button.h"
#include "support/duel_test.h"

namespace skarnwall {
namespace {

// The last argument limits a loss: with 3 there the loss is 3, and with 0 nothing is taken. A win
// still pays 1 when it is 0.
TEST(DuelReward, MedalsFollowTheGapInPower) {
    EXPECT_EQ(MedalsAtStake(true, 1000, 1023, 50), 10);
    EXPECT_EQ(MedalsAtStake(false, 1023, 1000, 50), 4);
    EXPECT_EQ(MedalsAtStake(true, 1000, 1000, 0), 1);
    EXPECT_EQ(MedalsAtStake(false, 1000, 1040, 3), 3);
    EXPECT_EQ(MedalsAtStake(false, 1000, 1000, 0), 0);
}

// Plays eight duels, four ends on two sides, in one running game. Medals and rubies are therefore
// put back before each duel, or the saved result of the last one would shift the expected figures.
TEST_F(DuelTest, EveryEndSaysWhyAndPaysOnceAndIsSavedOnEitherSide) {
    enum class End { Win, BothBroke, Loss, GiveUp };
    const std::map<End, std::string_view> reasons{
        {End::Win, "The 6-second countdown ran out while the enemy had no income."},
        {End::BothBroke, "The 6-second countdown ran out while neither side had income: a tie goes to you."},
        {End::Loss, "The 6-second countdown ran out while you had no income."},
        {End::GiveUp, "You gave up."},
    };
    for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
        for (const auto& [end, reason] : reasons) {
            SCOPED_TRACE(fmt::format("side {}, end {}", static_cast<int>(side), static_cast<int>(end)));
            profile().medal = 15;
            profile().ruby = 0;
            Begin({side});
            // Set after Begin, since the enemy belongs to the duel that Begin starts. It equals
            // the player's 15 medals, and the stakes checked below, +7 and -3, go with it.
            enemy().systemData.power = 15;
            // A lone building decides who has income. For BothBroke neither side gets one, so the
            // countdown runs out for both. GiveUp has none either, but leaves through the menu
            // before that.
            if (end == End::Win) SparringPartner(own()).PlaceBuilding(1, 5);
            if (end == End::Loss) SparringPartner(enemy()).PlaceBuilding(1, 5);
            if (end == End::GiveUp) driver().RunScript("tap btnGameMenu\ntap btnMenuInGameGiveUp");

            const bool win = end == End::Win || end == End::BothBroke;
            driver().Until("menuTitle", win ? "Victory" : "Defeat");
            driver().Expect("menuReason", reason);
            // Another notification after the end must not pay again. A second payment would turn
            // 22 medals and 10 rubies into 29 and 20.
            own().Notify();
            driver().Expect("medalUp", win ? "+7" : "-3");
            EXPECT_TRUE(driver().visible(win ? "coinwin" : "coinloss"));
            // Giving up sets the enemy's isWin, but a loss by countdown leaves it false, so it
            // cannot serve as a general sign of defeat.
            EXPECT_EQ(enemy().isWin, end == End::GiveUp);
            EXPECT_EQ(engine().clock.timeScale, 0);
            EXPECT_EQ(savedProfile().medal, win ? 22 : 12);
            EXPECT_EQ(savedProfile().ruby, win ? 10 : 0);
        }
    }
    // Eight duels leave two entries: equal results are listed once, the higher one first.
    EXPECT_THAT(desktop().social.scores().best(), testing::ElementsAre(22, 12));
}

TEST_F(DuelTest, DuelWonInALanguageWithBrokenBlanksStillEndsAndKeepsItsReward) {
    // The lines that say why a duel ended, as a careless translation might leave them.
    const std::filesystem::path folder = scratchFolder() / "text";
    // Works on a copy, so the game's own texts stay as they are.
    std::filesystem::copy(FindAssetFolder() + "/text", folder);
    nlohmann::json german = nlohmann::json::parse(std::ifstream(folder / "de.json"));
    for (auto& [group, entries] : german.items()) {
        for (const char* key : {"duel_end_enemy_broke", "duel_end_both_broke", "duel_end_own_broke"}) {
            // Asks for a second argument, which these lines are not given, so the German text
            // cannot be filled in. The English line expected below is what the game falls back to.
            if (entries.contains(key)) entries[key] = "{1}";
        }
    }
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before LoadTable reads it.
    std::ofstream(folder / "de.json") << german;
    engine().localization.LoadTable(LocalizationManager::kTable, folder.string());
    LocalizationManager::Instance()->ChangeLanguage("de");

    profile().medal = 15;
    profile().ruby = 0;
    Begin();
    enemy().systemData.power = 15;
    SparringPartner(own()).PlaceBuilding(1, 5);
    // The German title shows that the language did change, and that the fallback covers just the
    // broken line.
    driver().Until("menuTitle", "Sieg");
    driver().Expect("menuReason", "The 6-second countdown ran out while the enemy had no income.");
    driver().Expect("medalUp", "+7");
    EXPECT_EQ(engine().clock.timeScale, 0);
    EXPECT_EQ(savedProfile().medal, 22);
    EXPECT_EQ(savedProfile().ruby, 10);
}

TEST_F(DuelTest, EndCountdownRunsOnWhenTheSideWithoutIncomeChangesAndItsEndSaysWhoHadNone) {
    // Deals the newest building exactly the hit points it has left. The side must have a building,
    // as back() on an empty list is undefined, and it loses all income only if this was its last
    // one.
    const auto lose = [](PlayerState& side) {
        Building& last = *side.buildings.back();
        last.attacted(last.hp, last.object().position());
    };
    const auto rebuild = [](PlayerState& side) { SparringPartner(side).PlaceBuilding(1, 4); };
    const std::map<DuelEnd, std::string_view> lines{
        {DuelEnd::EnemyWithoutIncome, "The 6-second countdown ran out while the enemy had no income."},
        {DuelEnd::NeitherWithIncome,
         "The 6-second countdown ran out while neither side had income: a tie goes to you."},
        {DuelEnd::OwnWithoutIncome, "The 6-second countdown ran out while you had no income."},
    };
    // One course of the countdown: who loses the income first, whether and when the other side
    // follows, and which end must come of it.
    struct Case {
        std::string_view what;
        DuelEnd end;
        /// Seconds into the countdown at which the other side loses its income, if it does.
        std::optional<float> switchAt;
        bool enemyFirst;
        /// At the switch, the first side finds income again.
        bool firstRecovers;
    };
    // In each case the times add up to the 6 seconds of a single countdown: 3 + 3, 4 + 2, 5.01 +
    // 0.99. The end is named after whoever has no income at the last moment, not after the side
    // that started it.
    const Case cases[] = {
        {"the enemy throughout", DuelEnd::EnemyWithoutIncome, std::nullopt, true, false},
        {"the player for 3 s, then the enemy for 3 s", DuelEnd::EnemyWithoutIncome, 3, false, true},
        {"the enemy for 4 s, then the player for 2 s", DuelEnd::OwnWithoutIncome, 4, true, true},
        {"the enemy throughout, the player for the last 0.99 s", DuelEnd::NeitherWithIncome, 5.01f, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        OutlastTruce();
        driver().Wait(2);
        PlayerState& first = c.enemyFirst ? enemy() : own();
        lose(first);
        float elapsed = 0;
        if (c.switchAt) {
            // Notes the elapsed time while waiting, so that the wait further down can be shortened
            // by it.
            driver().Wait(elapsed = *c.switchAt);
            // In the other order both would have income for a moment, which ends the countdown.
            lose(*first.enemy);
            if (c.firstRecovers) rebuild(first);
        }
        // Stops 5.9 s after the first loss whatever happened between: with a switch at 3 s this
        // waits 2.9 s more. A countdown that started afresh at the switch would still be running
        // at 6.1 s and fail the second check.
        driver().Wait(5.9f - elapsed);
        ASSERT_FALSE(duel().ending) << "before the countdown's end";
        driver().Wait(0.2f);
        ASSERT_EQ(duel().ending, c.end) << "just after it";
        driver().Expect("menuReason", lines.at(c.end));
    }
}

TEST_F(DuelTest, NewBuildingCancelsTheEndCountdown) {
    Begin();
    SparringPartner(enemy()).PlaceBuilding(1, 5);
    driver().Wait(60);
    EXPECT_FALSE(driver().visible("endGame"));
    // The building is placed when the countdown reads 2. The 10 seconds after it are longer than
    // what was left, so a countdown that went on would have ended the duel.
    driver().RunScript("until endGame 2\ntap btnCenterBuilding\ndrag btnBuildingLv1 10\nwait 10");
    EXPECT_FALSE(driver().visible("endGame"));
    EXPECT_FALSE(own().endGame);
}

TEST_F(DuelTest, GivingUpInTheLastMomentEndsOnceAndQuittingLoadsOneMenu) {
    Begin();
    // Gives up 0.7 s after the countdown begins to read 1, so both ends fall within a fraction of
    // a second. Neither side has a building, so the countdown alone would be a tie, which counts
    // as a win and pays rubies.
    driver().RunScript("tap btnGameMenu\nuntil endGame 1\nwait 0.7\ntap btnMenuInGameGiveUp");
    driver().Until([this] { return driver().usable("btnMenuInGameMainMenu"); });
    // Calls the button directly, past the driver's check that it is usable. That is how a second
    // click can arrive a few frames after the first.
    auto& quit = driver().find("btnMenuInGameMainMenu")->Get<Button>();
    quit.OnClick();
    driver().RunFrames(5);
    quit.OnClick();
    driver().Wait(3);

    EXPECT_EQ(engine().clock.timeScale, 1);
    // No rubies means that giving up stood and the tie did not pay after it.
    EXPECT_EQ(profile().ruby, 0);
    EXPECT_FALSE(engine().world.isLoaded(kPlayPVEScene));
    // Unloading once must leave no menu. Had both clicks loaded one, the second would still be
    // there.
    engine().world.UnloadScene(kMenuScene);
    EXPECT_FALSE(engine().world.isLoaded(kMenuScene));
}

TEST_F(DuelTest, AttackIsAimedByTapsAndLaunchedByFire) {
    Begin({BattleSide::Right});
    driver().Expect("rightName", "You");
    driver().RunScript("tap btnLeft\nwait 1");
    EXPECT_FALSE(driver().usable("btnAttackMissileLv1")) << "during the truce";
    OutlastTruce();
    EXPECT_FALSE(driver().usable("btnAttackMissileLv2")) << "locked";

    // The tap on the field comes before a missile is chosen, so it sets no target and there is
    // nothing to fire.
    driver().RunScript("tap-field 20\ntap btnAttackMissileLv1");
    EXPECT_FALSE(driver().usable("btnFire"));
    for (const float x : {10.0f, 20.0f, 30.0f}) {
        driver().TapField(x);
        driver().Wait(1);
    }
    EXPECT_EQ(inUse(PoolKind::AttackTargetEffect), 3);
    EXPECT_NEAR(own().attackStack.lv(1).at(2).position.x, 30, 0.1f);
    // The chosen targets show as +3 and are gone from the button after firing. Half a second later
    // their markers are back in the pool.
    driver().RunScript("expect btnAttackMissileLv1 +3\ntap btnFire\nexpect btnAttackMissileLv1 2\nwait 0.5");
    EXPECT_EQ(inUse(PoolKind::AttackTargetEffect), 0);
    EXPECT_TRUE(EffectMakerManager::Instance()->tabMissileTargetEffects.empty());

    // Enough for one missile but not two: the first tap takes the balance from 2.9 to 1.4, a price
    // of 1.5, and the second can no longer be paid. The money goes at the tap, before anything is
    // fired.
    own().balance = "2.9"_dec;
    driver().RunScript("tap-field 5\ntap-field 5\nexpect btnAttackMissileLv1 2 +1\nexpect balanceText 1.4");
}

TEST_F(DuelTest, TapCountsByTheChosenHalfAndNotByWhereTheCameraIs) {
    Begin();
    OutlastTruce();
    driver().RunScript("tap btnRight\ntap btnAttackMissileLv1\ntap btnLeft\nwait 1\ntap-field 30");
    EXPECT_TRUE(own().attackStack.empty()) << "the own half is chosen";

    // Taps at once, without waiting for the camera to travel. The same place that was ignored a
    // moment ago now becomes a target.
    driver().RunScript("tap btnRight\ntap-field 30");
    ASSERT_EQ(own().attackStack.size(1), 1) << "the camera is still at home, but the other half is chosen";
    EXPECT_NEAR(own().attackStack.lv(1)[0].position.x, 30, 0.1f);
}

TEST_F(DuelTest, TraysFollowMoneyLimitsAndUpgradeEnds) {
    // Leaves one step to the end of the radar upgrade, so that a single tap below brings it to
    // Max. It has to be set before the duel starts.
    profile().radarData.radius = "49.5"_dec;
    Begin();
    driver().RunScript(R"(
        tap btnCenterWeapon
        expect btnWeaponRadar Free +1
        drag btnWeaponRadar 20
        drag btnWeaponRadar 30
        expect btnWeaponRadar 2/2
        tap btnBack
        tap btnCenterWar
        tap btnMultiple
        tap btnWeaponAntiAirMissileLv2
        expect btnWeaponAntiAirMissileLv2 2
        expect balanceText 12)");
    EXPECT_FALSE(driver().usable("btnWeaponAntiAirMissileLv4"));

    driver().RunScript(R"(
        tap btnBack
        tap btnUpgrade
        expect btnMenuAttack2Reload Unlock
        expect btnMenuAntiAir1Reload -0.05s
        tap btnMenuRadarRadius
        expect btnMenuRadarRadius 1000m
        expect btnMenuRadarRadius Max
        tap btnBorderLight)");
    // A setting changed in the menu is saved, while the upgrade bought in the duel stays out of
    // the profile: the saved radius is still 49.5.
    EXPECT_FALSE(savedProfile().settingBorderLight);
    EXPECT_EQ(savedProfile().radarData.radius, "49.5"_dec);
}

TEST_F(DuelTest, NetworkDuelIsAgainstTheStartingProfile) {
    // Loads the scene by hand, because the duel must start through the network entry and not
    // through Begin. The frame after it lets the scene come up first.
    engine().world.LoadScene(kPlayPVEScene);
    driver().RunFrames(1);
    BattleEntry::Instance()->StartGameFromNetwork(BattleSide::Right);
    EXPECT_EQ(enemy().systemData, StartingUpgrades());
    driver().Expect("leftName", "Enemy");
}

}  // namespace
}  // namespace skarnwall
