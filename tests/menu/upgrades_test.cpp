/*
 * Taps through the defence pages of the real menu and checks prices, labels and what is kept of
 * each purchase. A test puts rubies into the live profile, opens a page and buys, then compares
 * the labels on the page and the figures in saved(). OpenMenu() comes first in each test, before
 * the profile is touched.
 */
#include "platform/files.h"
#include "support/menu_test.h"

namespace skarnwall {
namespace {

class UpgradesTest : public MenuTest {
protected:
    // Pages count from 1, which btnDefense itself opens, so page 4 takes three taps on
    // btnDefenseNext.
    void OpenPage(int page, int rubies) {
        profile().ruby = rubies;
        driver().Tap("btnDefense");
        for (int turn = 1; turn < page; ++turn) driver().Tap("btnDefenseNext");
    }

    /// Returns what each purchase cost.
    std::vector<int> Buy(std::string_view button, int times) {
        std::vector<int> prices;
        while (times-- > 0) {
            // The price is measured as the fall in rubies, not read from the button, so a wrong
            // label cannot hide a wrong charge.
            const int before = profile().ruby;
            driver().Tap(button);
            prices.push_back(before - profile().ruby);
        }
        return prices;
    }
};

TEST_F(UpgradesTest, TheRadarNeedsANewRingAt25And35AndEndsAtItsCap) {
    OpenMenu();
    OpenPage(1, 100'000);
    Do("expect attr 15\nexpect attrUpdate 15.5");
    EXPECT_FALSE(driver().visible("btnUpdate[1]"));
    EXPECT_EQ(Buy("btnUpdate", 13), (std::vector{10, 11, 12, 13, 14, 15, 17, 19, 21, 23, 26, 29, 33}));

    for (const auto& [range, ringPrice] : {std::pair{25, 200}, {35, 2000}}) {
        // Skips the long way up: from 24.5 one ordinary step reaches 25, where the title changes
        // and the next purchase is the ring for 200. After it the title is Range again.
        profile().radarData.radius = range - "0.5"_dec;
        Do("tap btnUpdate\nexpect upgradeTitle Multi-layer radar");
        EXPECT_EQ(Buy("btnUpdate", 1), std::vector{ringPrice});
        Do("expect upgradeTitle Range");
    }
    profile().radarData.radius = "49.5"_dec;
    Do("tap btnUpdate\nexpect attr 50.0");
    EXPECT_FALSE(driver().visible("btnUpdate") || driver().visible("attrUpdate"));
    EXPECT_EQ(saved().radarData.superLevel, 3);
    // Rubies spent turn into power one for one, so the sum stays at the starting 100,000 whatever
    // was bought.
    EXPECT_EQ(saved().ruby + saved().power, 100'000);
}

TEST_F(UpgradesTest, ABatteryPageUpgradesItsOwnLevelWhileTheRubiesLast) {
    OpenMenu();
    // The seven delay steps cost 56 and the range step 10, which leaves 9 of the 75: too little
    // for either next step, so both buttons stay in view but cannot be used.
    OpenPage(2, 75);
    Do("expect attr[1] 5\nexpect attrUpdate[1] 4.95");
    EXPECT_EQ(Buy("btnUpdate[1]", 7), (std::vector{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Buy("btnUpdate", 1), std::vector{10});
    EXPECT_TRUE(driver().visible("btnUpdate"));
    EXPECT_FALSE(driver().usable("btnUpdate") || driver().usable("btnUpdate[1]"));

    // Seven steps of 0.05 down from 5.
    EXPECT_EQ(saved().antiAir(1).delay, "4.65"_dec);
    EXPECT_EQ(saved().antiAir(1).radius, "10.25"_dec);
    EXPECT_EQ(saved().antiAir(2), StartingUpgrades().antiAir(2));

    menu().OnUpdateAntiTankDelay();
    EXPECT_EQ(saved().antiTank.delay, "4.95"_dec);
    EXPECT_EQ(saved().antiTank.updateDelayPrice, 11);
}

TEST_F(UpgradesTest, ALockedBatteryOffersOnlyItsUnlock) {
    OpenMenu();
    profile().antiAir(3).locked = true;
    // One ruby short of the price of 50.
    OpenPage(4, 49);
    Do("wait 0.3\nexpect btnDefenseSystemUnlock 50");
    EXPECT_FALSE(driver().usable("btnDefenseSystemUnlock") || driver().visible("btnUpdate"));

    profile().ruby = 60;
    Do("tap btnDefense\ntap btnDefenseSystemUnlock\nuntil btnUpdate[1]\nuntil rubyText 10\nuntil powerText "
       "50");
    EXPECT_FALSE(saved().antiAir(3).locked);
}

TEST_F(UpgradesTest, ANewLanguageRebuildsThePageThatIsShown) {
    OpenMenu();
    OpenPage(4, 0);
    // Changed behind the open page, so 20.5 can show only if the page is built anew from the
    // profile.
    profile().antiAir(3).radius = "20.5"_dec;
    menu().OnChangeLanguage();
    Do("expect attr 20.5\nexpect upgradeTitle Range");
}

TEST_F(UpgradesTest, ThePriceAndTheUpgradeReachTheDiskInOneSave) {
    OpenMenu();
    OpenPage(1, 10);
    // Puts the present profile on disk first, so that the file which the purchase replaces is
    // known.
    PlayControler::Instance()->SaveProfile();
    const std::string before = files::Read(dataFolder() / "system-data.dat");
    driver().Tap("btnUpdate");
    // Every save keeps the file before it, so a second one would show here.
    EXPECT_EQ(files::Read(dataFolder() / "system-data.dat.bak"), before);
    EXPECT_EQ(saved().ruby, 0);
    EXPECT_EQ(saved().radarData.radius, "15.5"_dec);
}

}  // namespace
}  // namespace skarnwall
