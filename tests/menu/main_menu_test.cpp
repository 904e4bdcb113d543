/*
 * Covers the title menu: its tabs, counters, settings, guide pages and the ways into and out of a
 * battle. Most tests open the menu, act through its buttons and compare the live profile with the
 * saved one or with what is on screen. Opening the menu again rebuilds it from what was saved, so
 * changes made only in memory do not carry over. Some tests call the menu's handlers directly,
 * where taps could not come close enough together or would be refused.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "menu/pager.h"
#include "platform/files.h"
#include "services/analytics/analytics_init.h"
#include "support/menu_test.h"

namespace skarnwall {
namespace {

using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, ATabOpensItsDialogAndClosesTheOthers) {
    OpenMenu();
    EXPECT_TRUE(menu().tabs.at(MenuTab::PlayPVE).marker->activeSelf());
    EXPECT_FALSE(driver().visible("quitBtn"));

    const std::vector<std::string> tabs{"btnShop", "btnDefense", "btnSetting", "btnGuide"};
    for (const std::string& tab : tabs) {
        // The second tap on the same tab must not close its dialog again.
        Do("tap " + tab + "\ntap " + tab + "\nwait 0.3");
        for (const std::string& other : tabs)
            EXPECT_EQ(driver().visible(other + "Close"), other == tab) << tab;
    }
    Do("tap btnGuideClose\nwait 0.3");
    EXPECT_FALSE(driver().visible("guideText"));
    for (const auto& [tab, controls] : menu().tabs) EXPECT_FALSE(controls.marker->activeSelf());

    Do("tap btnRanking\ntap btnCloseLeaderboard\ntap btnCampaign\nuntil mapName\ntap btnMainMenu\nuntil "
       "mainMenu");
    EXPECT_FALSE(driver().visible("btnMapLevel"));
}

TEST_F(MainMenuTest, TheLastPanelAskedForWins) {
    OpenMenu();
    // The second request comes while the first has only just been made. Once the slower transition
    // is over the map must be showing, not the title.
    menu().OnMainMenu(MainMenu::Transition::Cut);
    menu().OnLevelManager(MainMenu::Transition::CoverAndUncover);
    driver().Wait(1.1f);
    EXPECT_TRUE(driver().usable("btnMapLevel"));
}

TEST_F(MainMenuTest, ACounterChangesAtOnceAndItsLabelCatchesUpExactly) {
    OpenMenu();
    profile().ruby = 100'000'001;
    menu().UpdateRuby(2000);
    EXPECT_EQ(profile().ruby, 100'002'001);
    driver().Wait(0.25f);
    // Halfway through, the label has covered 1750 of the 2000, or 7/8, as a cubic ease-out does: 1
    // - 0.5³ = 0.875.
    EXPECT_NEAR(std::stoi(driver().text("rubyText")), 100'001'751, 30);
    menu().UpdateRuby(-5);
    // 100,002,001 - 5 = 100,001,996. A float cannot hold this number exactly, so the label has to
    // finish on the integer itself.
    Do("wait 0.6\nexpect rubyText 100001996");

    // Adding 10 to one below the largest int would overflow. The counter stops at the largest int
    // instead.
    profile().medal = std::numeric_limits<int>::max() - 1;
    menu().UpdateMedal(10);
    Do("wait 0.6\nexpect medalText 2147483647");
}

TEST_F(MainMenuTest, ASliderIsSavedOnceItRestsAndTheOtherSettingsAtOnce) {
    OpenMenu();
    Do("tap btnSetting\nwait 0.3");
    const Rect track = driver().rect("musicSlider");
    driver().DragBetween(track.center(), track.at({0.9f, 0.5f}));
    EXPECT_NEAR(profile().setting.music, 0.9f, 0.01f);
    // The profile follows the slider at once, but the file keeps the old 0.5 until the slider has
    // rested.
    EXPECT_EQ(saved().setting.music, 0.5f) << "a drag must not wait for the disk";
    driver().Wait(0.5f);
    EXPECT_EQ(saved().setting.music, profile().setting.music);

    Do("tap btnSettingVibrate\nexpect btnSettingVibrate Off\ntap btnLanguage[4]");
    // An empty code, an unsupported one and one in the wrong case are all ignored, so "de" stays
    // selected.
    for (const char* refused : {"", "pt", "FR"}) menu().ChangeLanguage(refused);
    EXPECT_FALSE(saved().setting.vibrate);
    EXPECT_EQ(saved().setting.locale, "de");

    OpenMenu();
    EXPECT_NEAR(menu().musicSlider->value(), 0.9f, 0.01f);
    EXPECT_EQ(menu().vibrateIcon->sprite, menu().offSprite);
    for (const auto& [code, image] : menu().languageButtons)
        EXPECT_EQ(image->sprite == menu().onSprite, code == "de");
}

TEST_F(MainMenuTest, ASwipeTurnsThePageOnlyBeyondItsThresholdAndWithinTheBook) {
    OpenMenu();
    Do("tap btnGuide\nwait 0.3");
    EXPECT_EQ(menu().guideText->key(), "guide_radar");
    const Vec2 from{300, 400};
    // Each pair is a swipe and the page it must end on. -30 stays on page 1 and -31 turns to page
    // 2, so the distance has to exceed 30. A swipe right on page 1 and one left on page 6 change
    // nothing.
    const std::pair<float, int> swipes[] = {{80, 1},  {-30, 1}, {-31, 2}, {-80, 3}, {31, 2},
                                            {-80, 3}, {-80, 4}, {-80, 5}, {-80, 6}, {-80, 6}};
    for (const auto& [dx, page] : swipes) {
        driver().DragBetween(from, from + Vec2{dx, 0});
        EXPECT_EQ(SwipeGuideControl::Instance()->currentPage(), page) << dx;
    }
    EXPECT_FALSE(driver().usable("btnGuideNext"));
    driver().Tap("btnGuidePrev");
    EXPECT_EQ(menu().guideText->key(), "guide_anti_air4");
}

TEST_F(MainMenuTest, AVisitToTheMapIsAPlayPeriodAndTheLevelPlayedIsReported) {
    OpenMenu();
    // Opens the second level, which is the one played below.
    profile().levelIndex = 1;
    driver().Until([] { return AnalyticsInit::Instance()->IsReady(); }, "the analytics");
    // Opening the map starts a play period and returning to the title ends it. Looking at level 0
    // and closing it reports nothing, so only four events are expected.
    Do("tap btnCampaign\nuntil mapName\nwait 1\ntap btnMainMenu\nuntil mainMenu\ntap btnCampaign\n"
       "tap btnMapLevel[0]\ntap btnLevelInfoClose\ntap btnMapLevel[1]\ntap btnPlayLevel\nwait 1");

    std::vector<nlohmann::json> events;
    std::istringstream lines(files::Read(dataFolder() / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["event"] != "app_open") events.push_back(std::move(event));
    }
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "game_play_start");
    EXPECT_EQ(events[1]["event"], "game_play_end");
    // The period covers the one-second wait and part of the transitions around it, hence the wide
    // tolerance.
    EXPECT_NEAR(events[1]["parameters"]["duration"].get<double>(), 1.5, 0.2);
    EXPECT_EQ(events[2]["event"], "game_play_start");
    EXPECT_EQ(events[3]["event"], "level_start");
    EXPECT_EQ(events[3]["parameters"]["level"], PlayControler::Instance()->mapData.maps[0].levels[1].level);
}

TEST_F(MainMenuTest, EachBattleIsLeftByAButtonNamedForWhereItLeads) {
    OpenMenu();
    Do(R"(
        tap btnCampaign
        tap btnMapLevel[0]
        tap btnPlayLevel
        tap btnPlayPause
        expect menuMainMenu Back to the map
        tap menuMainMenu
        until mapName)");
    // A duel started from the map leads to the title all the same.
    Do(R"(
        tap btnDuel
        tap btnSkip
        tap btnGameMenu
        tap btnMenuInGameGiveUp
        expect btnMenuInGameMainMenu Main menu
        tap btnMenuInGameMainMenu
        until mainMenu
        wait 1)");
    EXPECT_FALSE(driver().visible("mapName"));
}

TEST_F(MainMenuTest, EitherBattleIsEnteredOnceAndLeavesThePooledWidgetsIntact) {
    for (const bool duel : {false, true}) {
        OpenMenu();
        // No level has been chosen yet, so this call must leave the menu usable for the taps that
        // follow.
        menu().OnLevel();
        Do("tap btnDefense\ntap btnCampaign\ntap btnMapLevel\nwait 0.3");
        // The handles are read again once the menu is gone, to show that its pooled widgets were
        // not destroyed with it.
        const Handle<GameObject> levelButton = driver().find("btnMapLevel");
        const Handle<GameObject> row =
            &menu().defenseSystemContent->child(menu().defenseSystemContent->childCount() - 1);

        int loads = 0;
        // An empty scene that counts its loads takes the place of the battle, so that two calls in
        // a row can be seen to load it once.
        engine().world.RegisterScene(duel ? kPlayPVEScene : kPlayScene, [&loads](Scene&) { ++loads; });
        for (int call = 0; call < 2; ++call) duel ? menu().OnPve() : menu().OnLevel();
        driver().Wait(1);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(MainMenu::Instance(), nullptr);
        EXPECT_TRUE(levelButton && row);

        engine().world.LoadScene(kMenuScene);
        driver().Wait(0.1f);
        // The menu comes back on the map after a level and on the title after a duel.
        EXPECT_EQ(driver().visible("mapName"), !duel);
    }
}

}  // namespace
}  // namespace skarnwall
