/*
 * Checks the campaign map and the level preview: which levels are open, which page shows, and what
 * the preview says about a level. The tests set the player's progress straight in the profile,
 * then open the map through the menu and read its buttons. Progress is a pair of map and level
 * index. Levels before it are open, the one it names is the frontier, and those after it are
 * locked.
 */
#include "support/menu_test.h"

namespace skarnwall {
namespace {

class LevelMapTest : public MenuTest {
protected:
    /// A map's or a level's name as the player reads it.
    std::string Text(std::string_view key) { return std::string(engine().localization.text(key)); }

    /// A letter for each button: `M` carries the marker, `o` is open and `-` locked.
    std::string buttons() const {
        std::string letters;
        for (const auto& button : menu().levelManagerContent->children()) {
            const bool marked = button->child(0).activeSelf() && button->child(1).activeSelf();
            // A locked button gives '-' even if it carries the marker, and the marker counts only
            // when both of its parts are on.
            letters += !button->Get<Button>().interactable ? '-' : marked ? 'M' : 'o';
        }
        return letters;
    }
};

// With the frontier at map 1, level 3, the whole of page 0 is open and its marker sits on the last
// level. Page 1 is open up to index 3 and page 2 is locked.
TEST_F(LevelMapTest, LevelsOpenUpToTheFrontierOnEveryPage) {
    OpenMenu();
    profile().mapIndex = 1;
    profile().levelIndex = 3;
    Do("tap btnCampaign\nwait 1\ntap btnCampaign\nwait 0.1");
    EXPECT_EQ(buttons(), "oooooooooooM");
    EXPECT_FALSE(driver().visible("btnPrev"));

    Do("tap btnNext\nwait 0.1");
    EXPECT_EQ(buttons(), "oooM--------");
    Do("tap btnMapLevel[3]");
    // Turning the page right after a level was tapped must not leave that level's preview open,
    // and the new page starts at scroll position zero.
    menu().onNextMap();
    Do("wait 0.3");
    EXPECT_FALSE(driver().visible("btnPlayLevel"));
    EXPECT_EQ(buttons(), "------------");
    EXPECT_EQ(menu().levelManagerScrollRect->normalizedPosition(), Vec2{});

    Do("tap btnNext\nwait 0.1");
    // Page 3 is the last, so a further step is ignored and 3 is what gets saved.
    menu().onNextMap();
    EXPECT_FALSE(driver().visible("btnNext"));
    EXPECT_EQ(saved().selectedMapIndex, 3);
}

TEST_F(LevelMapTest, ASecondStartOpensOnlyTheFirstLevelOfAProfileThatHasWonNothing) {
    OpenMenu();
    OpenMenu();
    Do("tap btnCampaign\nwait 0.1");
    EXPECT_EQ(buttons(), "M-----------");
}

TEST_F(LevelMapTest, TheMenuOpensOnTheStoredMapBroughtIntoRange) {
    OpenMenu();
    for (const auto& [stored, shown] : {std::pair{2, 2}, {-7, 0}, {40, 3}}) {
        profile().selectedMapIndex = stored;
        // OpenMenu() starts from the stored profile, so the value has to be saved first. -7
        // becomes 0 and 40 becomes the last map, 3.
        PlayControler::Instance()->SaveProfile();
        OpenMenu();
        Do("tap btnCampaign\nuntil mapName " + Text(PlayControler::Instance()->mapData.maps[shown].map));
        EXPECT_EQ(profile().selectedMapIndex, shown);
    }
}

TEST_F(LevelMapTest, EveryFrontierIsInViewAndUncoveredOnEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        options.size = size;
        OpenMenu();
        while (menu().map->mapIndex > 0) menu().onPrevMap();
        // The menu turns one page per map to keep level with the loop. The next screen size has to
        // go back to page 0 first, since the selected map is remembered.
        for (const MapData& map : PlayControler::Instance()->mapData.maps) {
            for (const LevelData& level : map.levels) {
                profile().mapIndex = map.mapIndex;
                profile().levelIndex = level.levelIndex;
                menu().OnLevelManager(MainMenu::Transition::Cut);
                driver().RunFrames(2);
                EXPECT_TRUE(driver().usable(fmt::format("btnMapLevel[{}]", level.levelIndex)))
                    << level.name << " at width " << size.x;
            }
            menu().onNextMap();
        }
    }
}

TEST_F(LevelMapTest, EveryLevelCanBeScrolledToAndOpensItsOwnPreview) {
    OpenMenu();
    // A frontier on map 2 leaves every level of map 1 open, so none of the taps below meets a
    // locked button.
    profile().mapIndex = 2;
    Do("tap btnCampaign\ntap btnNext\nwait 0.1");
    for (const LevelData& level : menu().map->levels) {
        Do(fmt::format("tap btnMapLevel[{}]\nexpect title {}\ntap btnLevelInfoClose", level.levelIndex,
                       Text(level.name)));
    }
}

TEST_F(LevelMapTest, ThePreviewCountsTheAttackersAndShowsTheRewardThatIsPaid) {
    OpenMenu();
    profile().mapIndex = 2;
    Do("tap btnCampaign\ntap btnNext\ntap btnMapLevel[2]\nexpect reward 24\nexpect missileDestroyCount2 0");
    EXPECT_FALSE(driver().visible("result"));

    PlayControler& game = *PlayControler::Instance();
    ResultLevel tally{.income = "12.50"_dec, .defenseBudget = 7, .damage = 3};
    tally.missileDestroyCount(2) = 9;
    // A loss keeps the first-win reward of 24 on offer. After the win the same level offers only
    // 2.
    game.LossLevel(1, 2, tally);
    Do("tap btnLevelInfoClose\ntap btnMapLevel[2]\nexpect rsTitle Defeat\nexpect reward 24\n"
       "expect missileDestroyCount2 9\nexpect rsIncome 12.50m\nexpect rsDefenseBudget 7m\nexpect rsDamage "
       "3m");
    game.SuccessLevel(1, 2, tally);
    Do("tap btnLevelInfoClose\ntap btnMapLevel[2]\nexpect rsTitle Victory\nexpect reward 2");

    const LevelData* previewed = menu().level;
    // An index outside the map must leave the current preview as it is.
    menu().OnLevelInfo(-1);
    EXPECT_EQ(menu().level, previewed);

    const auto rocket = [](int mach) { return Attack{.tag = AttackerTag::Rocket, .mach = mach}; };
    const Attack tank{.tag = AttackerTag::Tank, .mach = 1, .ammoCapacity = 5};
    // Counts run across all waves: mach 1 comes once in each and gives 2. The mach 6 rocket is not
    // added to mach 5, and the tank counts once whatever its ammunition.
    const LevelData mixed{
        .init = {.incomeRate = "0.05"_dec},
        .steps = {{.attacks = {rocket(1), rocket(6), tank}}, {.attacks = {rocket(1), rocket(5)}}}};
    menu().levelPreview.Show(mixed, nullptr, 0);
    Do("expect imcomeRate 5.00%\nexpect missileCount1 2\nexpect missileCount5 1\nexpect tankCount 1\n"
       "expect rocketArtilleryCount 0");
}

}  // namespace
}  // namespace skarnwall
