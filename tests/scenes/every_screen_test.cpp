// A newcomer's way through every screen, once in each language the menu offers. On each screen every
// readable label must come from its own language, have all its glyphs and fit its box.
#include <gmock/gmock.h>

#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "desktop/system/locations.h"
#include "drive/controls.h"
#include "duel/battle_controller.h"
#include "duel/screen/advice.h"
#include "level_battle/advice/level_advice.h"
#include "menu/main_menu.h"
#include "platform/drawing/draw_list.h"
#include "spar/match.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

class EveryScreenTest : public LevelTest, public testing::WithParamInterface<std::string_view> {
protected:
    std::string locale() const { return std::string(GetParam()); }

    void Look(std::string_view screen) {
        const Localization& texts = engine().localization;
        const auto& own = texts.entries(LocalizationManager::kTable, locale());
        // A picture, as a screen shows one: what is posed before drawing, such as the advice line, is set.
        DrawList picture;
        engine().Draw(picture, engine().screenSize());
        engine().canvases.LayOut();
        for (Label* label : controls::Labels(engine())) {
            const std::string where =
                fmt::format("{} on {}: \"{}\"", controls::Path(label->object()), screen, label->text());
            EXPECT_TRUE(label->key().empty() || own.contains(label->key())) << "not translated: " << where;
            if (label->key().empty()) ExpectNoEnglishLine(label->text(), own, where);
            EXPECT_EQ(label->text().find("{}"), std::string_view::npos) << "a blank left unfilled: " << where;
            const TextMetrics metrics = label->metrics();
            EXPECT_FALSE(metrics.missingGlyphs) << "a glyph is missing: " << where;
            EXPECT_TRUE(metrics.fits)
                << "does not fit: " << where << " needs " << metrics.size.x << " x " << metrics.size.y
                << " in " << label->object().Get<RectTransform>().size().x << " x "
                << label->object().Get<RectTransform>().size().y;
        }
        EXPECT_THAT(texts.gaps(), testing::IsEmpty()) << "on " << screen;
    }

    /// A text that code has put together, such as a level's name, is held to its language as a bound one is:
    /// no line of it may be an English entry that this language words otherwise, with or without the dots
    /// that show something going on.
    void ExpectNoEnglishLine(std::string_view text, const Localization::Entries& own,
                             const std::string& where) {
        const auto& english = engine().localization.entries(LocalizationManager::kTable, "en");
        const auto undotted = [](std::string_view line) {
            return line.substr(0, line.find_last_not_of('.') + 1);
        };
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view shown = text.substr(start, end - start);
            for (const auto& [key, words] : english) {
                const bool inEnglish = words == shown || words == undotted(shown);
                EXPECT_FALSE(inEnglish && own.at(key) != words) << "left in English: " << where;
            }
            start = end + 1;
        }
    }

    /// Runs the script, then looks.
    void Then(std::string_view screen, std::string_view script) {
        driver().RunScript(script);
        driver().Wait(0.5f);
        Look(screen);
    }

    void WalkTheMenu() {
        Then("the title", "until btnCampaign");
        Then("the shop", "tap btnShop");
        Then("the test store", "tap btnSmall");
        Then("the placeholder ad", "tap btnStoreCancel\nwait 0.5\ntap btnShopFreeAds");
        Then("the share sheet", "tap btnAdClose\nwait 0.5\ntap btnShare");
        Then("an upgrade page", "tap btnShareCancel\nwait 0.5\ntap btnShopClose\ntap btnDefense");
        for (int page = 2; page <= MainMenu::kPageCount; ++page)
            Then("an upgrade page", "tap btnDefenseNext");
        Then("a guide page", "tap btnDefenseClose\ntap btnGuide");
        for (int page = 2; page <= MainMenu::kPageCount; ++page) Then("a guide page", "tap btnGuideNext");
        Then("the settings", "tap btnGuideClose\ntap btnSetting");
        Then("the leaderboard", "tap btnSettingClose\ntap btnRanking");
        Then("the level map", "tap btnCloseLeaderboard\ntap btnCampaign\nuntil mapName");
        // Every map's page, for the names of its levels, and back to the first.
        const auto maps = std::ssize(PlayControler::Instance()->mapData.maps);
        for (int map = 1; map < maps; ++map) Then("a later map", "tap btnNext\nwait 0.3");
        for (int map = 1; map < maps; ++map) driver().RunScript("tap btnPrev\nwait 0.3");
        Then("the level preview", "tap btnMapLevel[0]");
    }

    void WinTheFirstLevel() {
        Then("the battle", "tap btnPlayLevel\nwait 1");
        Then("the refused wave", "tap btnFire");
        Then("the buildings tray", "tap btnAlert\nwait 0.5\ntap btnCenterBuilding");
        Then("the defences tray", R"(
            drag btnBuildingLv1 10
            drag btnBuildingLv1 13
            tap btnBack
            tap btnCenterWeapon)");
        Then("the ammunition tray", R"(
            drag btnWeaponRadar 18
            drag btnWeaponAntiAirLv1 16
            tap btnBack
            tap btnCenterWar)");
        Then("the pause menu", "tap btnPlayPause\nuntil menuContinue");
        driver().Tap("menuContinue");
        while (!driver().visible("menuTitle")) {
            for (int round = 0; round < 6 && driver().usable("btnWeaponAntiAirMissileLv1"); ++round)
                driver().Tap("btnWeaponAntiAirMissileLv1");
            driver().RunScript("tap btnFire\nwait 1");
            Look("a wave");
            driver().Until([this] { return driver().usable("btnFire") || driver().visible("menuTitle"); });
        }
        Then("the victory", "");
    }

    void LoseTheFirstDuel() {
        Then("the search", "tap menuMainMenu\nuntil mapName\ntap btnMainMenu\ntap btnDuel\nwait 1");
        Then("the lesson", "until YourPower");
        Then("the lesson's buildings", "tap btnCenterBuilding");
        Then("the lesson's defences", R"(
            drag btnBuildingLv5 12.6
            drag btnBuildingLv4 15.2
            drag btnBuildingLv3 17.8
            drag btnBuildingLv4 20.4
            tap btnBack
            tap btnCenterWeapon)");
        Then("the lesson's interceptors", R"(
            drag btnWeaponRadar 24.6
            drag btnWeaponAntiAirLv1 22.4
            tap btnBack
            tap btnCenterWar)");
        Then("the truce", "tap btnWeaponAntiAirMissileLv1\ntap btnBack\nuntil noti_defense\ntap btnRight");
        Then("the enemy base", "tap btnAttackMissileLv1\nuntil icbmAttack\ntap-field 190");
        Then("the duel's menu", "tap btnFire\nuntil noti_attack\nwait 5\ntap btnGameMenu");
        Then("the defeat", "tap btnMenuInGameGiveUp");
    }

    /// The first level once more for each line that a defeat can say, on a stand-in with one wave that the
    /// restart takes up. The units go down by hand where each cause needs them.
    void LoseTheLevelEveryWay() {
        constexpr float kBattery = 22;
        struct Loss {
            std::string_view line;
            float building = kBattery - 5;
            float radar = kBattery + 4;
            int interceptors = 3;
            std::vector<Attack> wave{Missile(1)};
        };
        // The radar falls first, then the building to a missile that no radar saw.
        const auto blinding = [](std::vector<Attack> atRadar) {
            for (Attack& attack : atRadar) attack.targetTag = TargetTag::Radar;
            atRadar.push_back(Missile(1, 8));
            return atRadar;
        };
        const Loss losses[] = {
            {.line = "level_end_out_of_reach", .building = kBattery + 10},
            // Far behind, the radar sees no missile before it is past meeting.
            {.line = "level_end_unseen", .building = kBattery - 10, .radar = kBattery - 18},
            {.line = "level_end_no_interceptors", .interceptors = 0},
            // The second comes while the one battery reloads.
            {.line = "level_end_reload", .wave = {Missile(1), Missile(1)}},
            {.line = "level_end_missed"},
            {.line = "level_end_base_lost", .wave = {Vehicle(AttackerTag::Tank, 9)}},
            {.line = "level_end_blind_out_of_reach", .radar = kBattery + 14, .wave = blinding({Missile(1)})},
            {.line = "level_end_blind_unseen", .radar = kBattery - 14, .wave = blinding({Missile(1)})},
            {.line = "level_end_blind_no_interceptors", .interceptors = 0, .wave = blinding({Missile(1)})},
            {.line = "level_end_blind_reload", .wave = blinding({Missile(1), Missile(1)})},
            {.line = "level_end_blind_missed", .wave = blinding({Missile(1)})},
        };
        level.name = root().chosenLevel->name;
        root().chosenLevel = &level;
        for (const Loss& loss : losses) {
            level.steps = {{1, 0, loss.wave}};
            // The restart leaves the ammunition tray open, as the wave before did.
            std::string script = fmt::format(
                "tap menuRestart\ntap btnBack\ntap btnCenterBuilding\ndrag btnBuildingLv1 {}\ntap btnBack\n"
                "tap btnCenterWeapon\ndrag btnWeaponRadar {}\ndrag btnWeaponAntiAirLv1 {}\ntap btnBack\n"
                "tap btnCenterWar\n",
                loss.building, loss.radar, kBattery);
            for (int round = 0; round < loss.interceptors; ++round)
                script += "tap btnWeaponAntiAirMissileLv1\n";
            driver().RunScript(script + "tap btnFire");
            if (loss.line == "level_end_missed" || loss.line == "level_end_blind_missed") {
                // The interceptor is taken off before it bursts.
                driver().Until([] { return !root().pool(PoolKind::DefenseWeapon).inUse().empty(); },
                               "the launch");
                root().Release(*root().pool(PoolKind::DefenseWeapon).inUse().front());
            }
            Then(fmt::format("the defeat of {}", loss.line), "until menuTitle");
            EXPECT_EQ(driver().text("menuReason"), LocalizationManager::Instance()->GetText(loss.line));
        }
    }

    /// The stand-in level once more for each gap that the advice line can name, from the defeat before. The
    /// trays are left as a restart finds them.
    void ReadEveryAdviceLine() {
        constexpr float kBattery = 22;
        struct Gap {
            std::string_view line;
            /// The mend that follows the line, if any.
            std::string_view mend;
            std::vector<Attack> wave{Missile(1)};
            float building = kBattery - 6;
            /// None when negative.
            float radar = kBattery + 2;
            /// Money after the drops, when it is to be cut.
            std::optional<int> balance;
            /// A battery of level 3 can be unlocked, or is on sale and placed too.
            bool thirdLevel = false;
            bool placeThird = false;
            bool fire = false;
            /// A second radar beside the first, the most that may stand.
            bool secondRadar = false;
        };
        const Gap gaps[] = {
            {.line = "advice_radar", .mend = "advice_mend_radar", .radar = -1},
            // Out of reach, and no one unit more mends it without a radar.
            {.line = "advice_uncovered_restart", .building = kBattery + 10, .radar = -1, .balance = 1000},
            {.line = "advice_uncovered",
             .mend = "advice_mend_battery",
             .building = kBattery + 10,
             .radar = kBattery + 1,
             .balance = 1000},
            {.line = "advice_uncovered",
             .mend = "advice_mend_battery_short",
             .building = kBattery + 10,
             .radar = kBattery + 1,
             .balance = 0},
            {.line = "advice_radar_late",
             .mend = "advice_mend_radar",
             .building = kBattery - 10,
             .radar = kBattery + 15,
             .balance = 1000},
            {.line = "advice_radar_late",
             .mend = "advice_mend_radar_short",
             .building = kBattery - 10,
             .radar = kBattery + 15,
             .balance = 0},
            {.line = "advice_radar_late_restart",
             .building = kBattery - 10,
             .radar = kBattery + 15,
             .balance = 0,
             .secondRadar = true},
            {.line = "advice_outranked_locked", .wave = {Missile(3)}},
            {.line = "advice_outranked", .wave = {Missile(3)}, .thirdLevel = true},
            {.line = "advice_ammo_level",
             .wave = {Missile(1), Missile(3)},
             .thirdLevel = true,
             .placeThird = true},
            {.line = "advice_ammo_wave_level",
             .wave = {Missile(1), Missile(3, 30)},
             .thirdLevel = true,
             .placeThird = true,
             .fire = true},
        };
        for (const Gap& gap : gaps) {
            level.steps = {{1, 0, gap.wave}};
            driver().RunScript("tap menuRestart\ntap btnBack");
            AntiAirInfo& third = BattleManager::Instance()->rows.antiAir(3);
            third.unlocked = gap.thirdLevel;
            BattleManager::Instance()->balance = 100'000;
            std::string script = fmt::format(
                "tap btnCenterBuilding\ndrag btnBuildingLv1 {}\ntap btnBack\ntap btnCenterWeapon\n"
                "drag btnWeaponAntiAirLv1 {}\n",
                gap.building, kBattery);
            if (gap.radar >= 0) script += fmt::format("drag btnWeaponRadar {}\n", gap.radar);
            if (gap.secondRadar) script += fmt::format("drag btnWeaponRadar {}\n", gap.radar + 1);
            if (gap.placeThird) script += fmt::format("drag btnWeaponAntiAirLv3 {}\n", kBattery + 1);
            // Rounds for every missile of level 1.
            driver().RunScript(script +
                               "tap btnBack\ntap btnCenterWar\ntap btnWeaponAntiAirMissileLv1\n"
                               "tap btnWeaponAntiAirMissileLv1");
            if (gap.balance) BattleManager::Instance()->balance = *gap.balance;
            if (gap.fire) driver().RunScript("tap btnFire\nwait 2");
            // As the line is a moment after the drops, once the judgement and the search for a mend have been
            // finished.
            BattleManager::Instance()->BaseCover();
            driver().Until(
                [] {
                    BattleManager& battle = *BattleManager::Instance();
                    const AdviceLine line = LevelAdvice(battle);
                    battle.AfterDraw();
                    return line.mendKey != "advice_mend_searching";
                },
                "the mend");
            Then(fmt::format("the advice {} {}", gap.line, gap.mend), "wait 0.5");
            const AdviceLine line = LevelAdvice(*BattleManager::Instance());
            EXPECT_EQ(line.key, gap.line);
            EXPECT_EQ(line.mendKey, gap.mend);
            driver().RunScript("tap btnPlayPause\nuntil menuRestart");
        }
    }

    /// A duel after the lesson, left without a building until the countdown of a side without income shows,
    /// and on until it runs out.
    void StandWithoutIncome() {
        Then("the end countdown", "tap btnMenuInGameMainMenu\nuntil btnDuel\ntap btnDuel\nuntil endGame");
        Then("the defeat by the countdown", "until menuTitle");
        EXPECT_EQ(BattleController::Instance()->ending, DuelEnd::OwnWithoutIncome);
    }

    /// Two duels against an opponent that never builds: one where the player does not either, and one where
    /// the player does.
    void OutlastAnIdleEnemy() {
        driver().RunScript("tap btnMenuInGameMainMenu\nuntil btnDuel");
        StartDuel(engine(), driver(), {});
        Then("the enemy's end countdown", "until endGame");
        Then("the tie", "until menuTitle");
        EXPECT_EQ(BattleController::Instance()->ending, DuelEnd::NeitherWithIncome);

        driver().RunScript("tap btnMenuInGameMainMenu\nuntil btnDuel");
        StartDuel(engine(), driver(), {});
        Then("the duel's victory",
             "tap btnCenterBuilding\ndrag btnBuildingLv1 10\ntap btnBack\nuntil menuTitle");
        EXPECT_EQ(BattleController::Instance()->ending, DuelEnd::EnemyWithoutIncome);
    }

    /// A duel against an idle opponent for each gap that the duel's advice line can name.
    void ReadEveryDuelAdviceLine() {
        constexpr float kBattery = 24;
        struct Gap {
            std::string_view line;
            /// How the mend that follows the line begins, if one does.
            std::string_view mend;
            float building = kBattery - 8;
            /// None when negative.
            float battery = kBattery;
            float radar = kBattery + 2;
            bool rounds = true;
            /// Money after the drops, when it is to be cut.
            std::optional<int> balance;
            /// The highest attack level that the opponent has unlocked.
            int enemyLevel = 1;
            /// A battery of level 3 stands beside, without rounds.
            bool thirdLevel = false;
            /// No row takes another unit.
            bool atLimits = false;
        };
        const Gap gaps[] = {
            {.line = "duel_advice_battery", .battery = -1, .radar = -1},
            {.line = "duel_advice_radar", .mend = "advice_mend_radar", .radar = -1},
            {.line = "duel_advice_uncovered",
             .mend = "advice_mend_",
             .building = kBattery + 9,
             .balance = 1000},
            {.line = "duel_advice_uncovered_wait",
             .building = kBattery + 9,
             .balance = 1000,
             .atLimits = true},
            {.line = "duel_advice_radar_late",
             .mend = "advice_mend_",
             .building = kBattery - 10,
             .radar = kBattery - 7,
             .balance = 1000},
            {.line = "duel_advice_radar_late",
             .mend = "advice_mend_",
             .building = kBattery - 10,
             .radar = kBattery - 7,
             .balance = 0},
            {.line = "duel_advice_radar_late_wait",
             .building = kBattery - 10,
             .radar = kBattery - 7,
             .balance = 1000,
             .atLimits = true},
            {.line = "duel_advice_outranked", .enemyLevel = 3},
            {.line = "duel_advice_interceptors", .rounds = false},
            {.line = "duel_advice_interceptors_level", .enemyLevel = 3, .thirdLevel = true},
        };
        for (const Gap& gap : gaps) {
            BattleController& duel = StartDuel(engine(), driver(), {});
            PlayerState& own = duel.LocalPlayer();
            own.balance = 100'000;
            std::string script = fmt::format(
                "tap btnCenterBuilding\ndrag btnBuildingLv1 {}\ntap btnBack\ntap btnCenterWeapon\n",
                gap.building);
            if (gap.battery >= 0) script += fmt::format("drag btnWeaponAntiAirLv1 {}\n", gap.battery);
            if (gap.radar >= 0) script += fmt::format("drag btnWeaponRadar {}\n", gap.radar);
            if (gap.thirdLevel) script += fmt::format("drag btnWeaponAntiAirLv3 {}\n", kBattery + 4);
            script += "tap btnBack\n";
            if (gap.rounds) script += "tap btnCenterWar\ntap btnWeaponAntiAirMissileLv1\ntap btnBack\n";
            driver().RunScript(script);
            if (gap.balance) own.balance = *gap.balance;
            if (gap.atLimits) {
                // A limit of none is no limit: a row at its limit has one standing.
                own.radar.limit = own.radar.count = std::max(own.radar.count, 1);
                for (int level = 1; level <= kMissileLevels; ++level) {
                    UnitInfo& row = own.antiAir(level);
                    row.limit = row.count = std::max(row.count, 1);
                }
            }
            for (int level = 2; level <= gap.enemyLevel; ++level)
                duel.EnenyPlayer().attackData(level).locked = false;
            // As the line is a moment after the drops, once the judgement and the search for a mend have been
            // finished.
            duel.CoverOf(own);
            driver().Until(
                [&own] {
                    const AdviceLine line = BaseAdvice(own);
                    BattleController::Instance()->AfterDraw();
                    return line.mendKey != "advice_mend_searching";
                },
                "the mend");
            Then(fmt::format("the advice {} {}", gap.line, gap.mend), "wait 0.5");
            const AdviceLine line = BaseAdvice(own);
            EXPECT_EQ(line.key, gap.line);
            EXPECT_TRUE(gap.mend.empty() ? line.mendKey.empty() : line.mendKey.starts_with(gap.mend))
                << line.mendKey;
        }
    }
};

TEST_P(EveryScreenTest, ReadsWhole) {
    CacheContent();
    Start();
    driver().Until("btnCampaign");
    MainMenu::Instance()->ChangeLanguage(GetParam());
    ASSERT_EQ(engine().localization.locale(), locale());
    WalkTheMenu();
    WinTheFirstLevel();
    LoseTheLevelEveryWay();
    ReadEveryAdviceLine();
    LoseTheFirstDuel();
    StandWithoutIncome();
    OutlastAnIdleEnemy();
    ReadEveryDuelAdviceLine();

    // The download prompt of a first start, in the language that the profile keeps.
    Stop();
    for (const auto& file : std::filesystem::directory_iterator(dataFolder())) {
        if (file.path().extension() != ".dat") std::filesystem::remove_all(file.path());
    }
    Start();
    Then("the download prompt", "until alertTitle");
    Then("the download", "tap btnAlert\nuntil loadImageText");
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryScreenTest, testing::ValuesIn(MainMenu::SupportedLocales),
                         [](const auto& info) { return std::string(info.param); });

TEST(TextFilesTest, EveryLanguageHasEveryEnglishKeyWithItsBlanksAndNoOther) {
    Localization texts;
    texts.LoadTable("texts", FindAssetFolder() + "/text");
    EXPECT_THAT(texts.locales(), testing::UnorderedElementsAreArray(MainMenu::SupportedLocales));
    const auto keys = [&texts](const std::string& code) {
        std::vector<std::string> all;
        for (const auto& [key, text] : texts.entries("texts", code)) all.push_back(key);
        return all;
    };
    // A figure is filled into each blank. A translation whose blanks differ from the English ones is refused
    // at load, and English is shown instead.
    EXPECT_THAT(texts.refused(), testing::IsEmpty());
    for (const auto& [key, words] : texts.entries("texts", "en")) {
        EXPECT_TRUE(Blanks(words)) << "a stray brace in " << key;
    }
    for (const std::string_view code : MainMenu::SupportedLocales) {
        EXPECT_EQ(keys(std::string(code)), keys("en")) << code;
    }
}

}  // namespace
}  // namespace skarnwall
