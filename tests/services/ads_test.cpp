#include <gmock/gmock.h>

#include "menu/shop/ads_btn.h"
#include "platform/log.h"
#include "services/ads/mediation_rewarded_ad_manager.h"
#include "support/menu_test.h"

namespace skarnwall {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Mediation = MediationRewardedAdManager;

class AdsTest : public MenuTest {
protected:
    static Mediation& mediation() { return *Mediation::Instance(); }
    static std::string adLog() { return std::string(menu().debugText->text()); }
};

TEST_F(AdsTest, AWatchedAdPaysAndCoolsDownAndOneClosedEarlyDoesNeither) {
    OpenMenu();
    // Closed with the countdown at 2, the ad pays nothing even 6 seconds later, and the button can
    // be tapped again at once.
    Do("tap btnShop\ntap btnShopFreeAds\nuntil adCountdown 2\ntap btnAdClose\nwait 6\nexpect rubyText 0");
    Do("tap btnShopFreeAds\nuntil btnShopFreeAds Wait 60s");
    EXPECT_EQ(saved().ruby, 20);
    EXPECT_FALSE(driver().usable("btnShopFreeAds"));

    // The label rounds up: 60 - 30.4 leaves 29.6, shown as 30s. After 29.5 more about 0.1 is left,
    // still shown as 1s.
    Do("tap btnShopClose\nwait 30.4\ntap btnShop\nexpect btnShopFreeAds Wait 30s");
    // An extra refresh in mid-cooldown must not restart the count, or the waits below would miss
    // Free.
    AdsBtn::Instance()->UpdateButtonState();
    Do("wait 29.5\nexpect btnShopFreeAds Wait 1s\nwait 0.6\nexpect btnShopFreeAds Free");
    EXPECT_TRUE(driver().usable("btnShopFreeAds"));
}

TEST_F(AdsTest, AMediatedAdSharesTheRewardAndTheCooldown) {
    OpenMenu([&] { desktop().directAds.noFill = true; });
    Do("tap btnShop\nwait 0.3\nexpect btnShopFreeAds Free");
    // Without a direct ad the label still reads Free, so the label alone does not tell whether a
    // tap works.
    EXPECT_FALSE(driver().usable("btnShopFreeAds") || driver().visible("mediationPanel"));

    mediation().ShowAd();
    Do("until btnShopFreeAds Wait 60s\nwait 0.6\nexpect rubyText 20");
    EXPECT_THAT(adLog(), HasSubstr("] OnAdClosed → reload\n"));
    EXPECT_TRUE(mediation().isReady);

    mediation().ShowAd();
    engine().world.UnloadScene(kMenuScene);
    Do("wait 6");
    EXPECT_EQ(profile().ruby, 20) << "no menu, no reward";

    engine().world.LoadScene(kMenuScene);
    // The cooldown outlives the scene: the rebuilt button goes on counting down instead of
    // offering an ad.
    Do("tap btnShop\nuntil btnShopFreeAds Wait 50s");
}

TEST_F(AdsTest, AFailedLoadIsExplainedWithoutItsKeysAndRetriedOnlyOnRequest) {
    // The unit contains the trimmed app key. Masking the key first would leave "unit" and "xyz"
    // readable, while the expected error has the whole unit as 16 stars.
    UseSettings(
        R"({"mediationAndroidAppKey": " 12ab34cd5 ", "mediationAndroidRewardedAd": "unit12ab34cd5xyz"})");
    std::string engineLog;
    // The listener writes into engineLog by reference, so the string is declared first and
    // destroyed last.
    const log::Listener listener([&](log::Level, std::string_view line) { engineLog += line; });
    OpenMenu([&] { desktop().adMediation.faults.load = {"No unit12ab34cd5xyz", "626", "key 12ab34cd5"}; });

    const std::string error = "No **************** | ErrorCode=626 | key *********";
    EXPECT_THAT(adLog(), HasSubstr("] Start Init appKey=********* adUnit=**************** len=16\n"));
    EXPECT_THAT(adLog(), HasSubstr("] OnAdLoad FAILED: " + error));
    EXPECT_THAT(adLog(), HasSubstr("] >>> "));
    EXPECT_THAT(adLog(), Not(HasSubstr("12ab")));

    desktop().adMediation.faults = {};
    // With the fault gone, a second passes and there is still no ad, until a load is asked for
    // below.
    Do("wait 1");
    mediation().ShowAd();
    EXPECT_THAT(adLog(), EndsWith("ShowAd skip: IsAdReady=false"));
    mediation().LoadInterstitialAd();
    Do("wait 0.1");
    EXPECT_TRUE(mediation().isReady);

    Stop();
    EXPECT_THAT(engineLog, HasSubstr(error));
    EXPECT_THAT(engineLog, Not(HasSubstr("12ab")));
}

TEST_F(AdsTest, MediationThatNeverStartedSaysWhy) {
    OpenMenu([&] { desktop().adMediation.faults.init = {.message = "Offline", .fullText = "no route"}; });
    EXPECT_THAT(adLog(), EndsWith("Init FAILED: Offline | no route"));

    UseSettings(R"({"mediationAndroidAppKey": "  "})");
    OpenMenu();
    EXPECT_THAT(adLog(), EndsWith("rỗng sau Trim."));
    // A blank key stops the start before any ad object exists, hence "null" here and not the
    // "IsAdReady=false" of a failed load.
    mediation().ShowAd();
    EXPECT_THAT(adLog(), EndsWith("ShowAd skip: RewardedAd null"));
}

TEST_F(AdsTest, TheLogKeepsOnlyItsNewestLinesAndCharacters) {
    OpenMenu([&] {
        driver().RunFrames(20);
        for (int line = 1; line <= 85; ++line) mediation().LogUi(fmt::format("line {}.", line));
    });
    EXPECT_THAT(adLog(), HasSubstr("line 6."));
    EXPECT_THAT(adLog(), Not(HasSubstr("line 5.")));

    // The arrow is one unit of three bytes, and a line with its break and stamp takes 12 more than its text.
    menu().updateError("ab→→" + std::string(5986, 'x'));
    // The text has 2 + 2 + 5986 = 5990 units, and this line adds 1 + 12, which makes 6003. A cap
    // of 6000 drops "ab" and one arrow. Counted in bytes, 6007, the cut would fall inside the
    // second arrow.
    menu().AppendMediationDebug("!");
    EXPECT_THAT(adLog(), testing::StartsWith("→x"));
}

TEST(MediationErrors, ACodeIsANumberOrAWholeNumberInText) {
    EXPECT_EQ(Mediation::GetMediationErrorCode(std::nullopt), -1);
    EXPECT_EQ(Mediation::FormatMediationAdError(std::nullopt), "null");
    // Text must be a number to its last character and fit an int; otherwise it gives the same -1
    // as a missing code.
    const std::pair<MediationError, int> cases[] = {{{}, -1},
                                                    {{.code = 626}, 626},
                                                    {{.code = "626"}, 626},
                                                    {{.code = "62x"}, -1},
                                                    {{.code = "99999999999"}, -1}};
    for (const auto& [error, code] : cases) EXPECT_EQ(Mediation::GetMediationErrorCode(error), code);
}

}  // namespace
}  // namespace skarnwall
