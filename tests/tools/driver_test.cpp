/*
 * Checks the script driver itself on screens built by the tests and laid over the starting game.
 * One test provokes each kind of refusal and compares the message, the other checks scrolling and
 * the choice among controls of the same name.
 */
#include <gmock/gmock.h>

#include "scenes/theme/controls.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

using testing::HasSubstr;

/// A screen of its own, in front of the starting game.
class DriverTest : public GameTest {
protected:
    Widget StartWithScreen() {
        Start();
        // Most scripts here are meant to fail, so the driver gives up after a tenth of a second
        // instead of its usual patience.
        driver().patience = 0.1f;
        return Widget::Screen(engine().world.persistentScene(), "", 100).Wash(kBlack).Solid();
    }

    std::string FailureOf(std::string_view script) {
        try {
            driver().RunScript(script);
        } catch (const DriveError& error) {
            return error.what();
        }
        // This text contains none of the expected reasons, so a script that wrongly succeeds fails
        // its case.
        return "no failure";
    }
};

TEST_F(DriverTest, IsStoppedByWhateverStopsAPlayer) {
    const Widget row = StartWithScreen().Box().Size(1200, 100).Row();
    row.Pad("dead").Flex().button()->interactable = false;
    const Widget covered = row.Box().Flex();
    covered.Pad("under");
    covered.Wash(kWhite).Named("lid").Solid();
    row.Pad("faded").Flex().object()->Add<CanvasGroup>().alpha = 0;
    row.Pad("away").Size(100, 100).At(kCenter, {5000, 0});
    row.Text("12 coins", theme::kLabel).Named("purse").Flex();

    const std::pair<std::string, std::string> cases[] = {
        {"tap dead", "dead is disabled"},
        {"tap under", "under is covered by lid"},
        {"until faded", "faded is not visible"},
        {"tap away", "away is off the screen"},
        {"tap lid", "lid takes no pointer events"},
        {"until purse 12", R"(purse shows "12 coins", not "12")"},
        {"expect purse 12 coins\n\n# a comment\nexpect purse[1] 12 coins", "line 4"},
        {"wait soon", "SECONDS"},
        {"drag purse", "X is missing"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason));
    EXPECT_THAT(driver().Dump(), HasSubstr(R"({"name":"purse","text":"12 coins","rect":[)"));
}

TEST_F(DriverTest, ScrollsToAControlAndTapsTheButtonInsideIt) {
    // Twenty items of height 100 fill the 2000 of content, while the view shows 300 of it, so most
    // items start out of sight.
    const Widget list = AddScrolledContent(StartWithScreen().Box().Size(400, 300), {0, 2000}).Column(0);
    std::vector<int> tapped;
    for (int i = 0; i < 20; ++i) {
        // The name is on the outer box and the click handler on the unnamed button inside, so a
        // tap on `item` has to find that button.
        list.Box().Named("item").Size(0, 100).Pad("").OnClick([&tapped, i] { tapped.push_back(i); });
    }
    // Item 17 needs scrolling down and item 3 scrolling back up. Without an index the first match
    // is meant, so the last tap gives 0.
    driver().RunScript("tap item[17]\ntap item[3]\ntap item");
    EXPECT_THAT(tapped, testing::ElementsAre(17, 3, 0));
}

}  // namespace
}  // namespace skarnwall
