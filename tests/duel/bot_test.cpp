// What the bot does on the field.
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "support/duel_test.h"

namespace skarnwall {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// The cases sit on both sides of the steps at 20 and 60 medals. With the seed fixed, 500 draws
// have to bring up both ends of each range, and nothing outside it.
TEST(BotIntelligence, FollowsTheMedals) {
    struct Case {
        int medals, lowest, highest;
    };
    Random random(1);
    for (const Case c : {Case{19, 1, 1}, Case{20, 1, 8}, Case{59, 2, 9}, Case{60, 3, 10}, Case{250, 6, 10}}) {
        std::set<int> drawn;
        for (int i = 0; i < 500; ++i) drawn.insert(DrawIntelligence(c.medals, random));
        EXPECT_EQ(*drawn.begin(), c.lowest) << c.medals;
        EXPECT_EQ(*drawn.rbegin(), c.highest) << c.medals;
    }
}

TEST_F(DuelTest, BotBuildsOnItsOwnStripWithItsBatteriesNearItsRadar) {
    for (const BattleSide playerSide : {BattleSide::Left, BattleSide::Right}) {
        Begin({playerSide});
        // Depth is measured from the bot's own end: x = 200 when the player is on the left, and 0
        // when the player is on the right.
        const auto depth = [&](const Component* unit) {
            return std::abs(unit->object().position().x - (playerSide == BattleSide::Left ? 200.0f : 0.0f));
        };
        BotController& bot = *duel().bot;
        bot.hardBot = true;
        enemy().balance = 10'000;
        // The radar goes first, because the batteries are expected within two thirds of their
        // radius from it.
        bot.RadarAction();
        while (bot.AntiAirAction(1)) continue;
        // More calls than the 39 buildings allowed, and money for them, so that the limits are
        // what stops the bot.
        for (int i = 0; i < 50; ++i) bot.BuildingAction();

        EXPECT_EQ(enemy().buildings.size(), 39u) << "every limit reached, and none passed";
        for (const Building* house : enemy().buildings) {
            EXPECT_LE(depth(house), house->level >= 8 ? 5 : house->level >= 6 ? 10 : 40);
        }
        const float radar = depth(enemy().radars.at(0));
        EXPECT_THAT(radar, AllOf(Ge(18), Le(22)));
        for (const AntiAir* battery : enemy().antiAirs) {
            EXPECT_NEAR(depth(battery), radar, battery->radius.toFloat() * 2 / 3 + 0.01f);
        }
    }
}

TEST_F(DuelTest, BotSalvoStaysWithinItsBalanceAndNeedsABuildingToAimAt) {
    Begin();
    BotController& bot = *duel().bot;
    for (int level = 2; level <= kMissileLevels; ++level) enemy().attackData(level).locked = false;
    enemy().balance = 500;
    // The player has no building yet, so nothing is fired and nothing is paid.
    bot.AttackAction(100);
    EXPECT_EQ(enemy().balance, 500);

    SparringPartner partner(own());
    partner.PlaceBuilding(1, 5);
    partner.PlaceDefence(1, 15, 0);
    bot.AttackAction(100);
    // At least 30 of the 500 is spent and at least a tenth of it is kept.
    EXPECT_THAT(enemy().balance, AllOf(Ge(50), Le(470)));
    EXPECT_TRUE(enemy().attackRunning.lv(5));

    // The shares add up to the 400 asked for: 5 at the radar, 15 at the defence placed at 15 and
    // 380 at the only building.
    const std::vector<float> xs = bot.AttackCheckPossition(400);
    EXPECT_EQ(std::ranges::count(xs, own().radars[0]->object().position().x), 5);
    EXPECT_EQ(std::ranges::count(xs, 15.0f), 15);
    EXPECT_EQ(std::ranges::count(xs, 5.0f), 380);
}

TEST_F(DuelTest, NoStrategyIdlesThroughItsOpening) {
    Begin();
    // Outside the range of intelligence it idles whenever it may.
    BotController dunce(enemy(), 0, engine().random);
    // The ticks lie on both sides of the openings: BotBase may idle at 2 but not at 3 or 12, the
    // others not before 13.
    for (const int tick : {2, 3, 12, 13}) {
        const auto idles = [](const RandomAI& weights) { return weights.rate == RandomAI::Idle().rate; };
        EXPECT_EQ(idles(dunce.BotBase(tick, 100)), tick == 2 || tick == 13);
        EXPECT_EQ(idles(dunce.BotAdvance(tick, 100)), tick == 13);
        EXPECT_EQ(idles(dunce.BotAdvance2(tick, 100)), tick == 13);
        EXPECT_EQ(idles(dunce.BotAdvance3(tick, 100)), tick == 13);
    }
}

TEST_F(DuelTest, BotAnswersLossesWithADefenceInItsOrderOfPreference) {
    Begin({BattleSide::Left, kBotStrategies[0], kHighestIntelligence});
    SparringPartner placer(enemy());
    // The loop below strikes the first house until the bot has answered with a radar. Should the
    // houses run out first, at(0) throws, so a bot that never places one fails the test instead of
    // hanging it.
    for (int house = 0; house < 3; ++house) placer.PlaceBuilding(1, 5);
    // Enough for level 4 with its interceptors, and then for no other.
    enemy().balance = 100;
    while (enemy().radars.empty()) enemy().buildings.at(0)->attacted(100'000, {});

    EXPECT_THAT(enemy().antiAirMissile(1).count, AllOf(Ge(2), Le(5)));
    EXPECT_THAT(enemy().antiAirMissile(4).count, AllOf(Ge(3), Le(4)));
    // One battery of level 1 and one of level 4, to match the two kinds of rounds counted above.
    EXPECT_EQ(enemy().antiAirs.size(), 2u);
}

TEST_F(DuelTest, BotInDebtBuysNoInterceptors) {
    Begin();
    duel().bot->AntiAirAction(1);
    // Set after the battery is placed, so that there is something to buy rounds for but no money
    // to pay for them.
    enemy().balance = -9;
    for (int i = 0; i < 20; ++i) duel().bot->OnUnderAttack();
    EXPECT_EQ(enemy().antiAirMissile(1).count, 0);
    EXPECT_EQ(enemy().balance, -9);
}

TEST_F(DuelTest, RichBotUpgradesPastTheEndsButKeepsSomeReloadTime) {
    Begin();
    enemy().balance = 10'000'000;
    // Far more calls than the upgrades need, so the delays come to rest on their floors: 0.05 for
    // batteries and 0.1 for the attack.
    for (int i = 0; i < 800; ++i) duel().bot->DelayAction();
    for (int i = 0; i < 80; ++i) duel().bot->RadiusAction();
    for (const AntiAirData& battery : enemy().systemDataUpgrade.antiAir) EXPECT_EQ(battery.delay, "0.05"_dec);
    EXPECT_EQ(enemy().attackData(1).delay, "0.1"_dec);
    EXPECT_GT(enemy().systemDataUpgrade.radarData.radius, 50);
}

// The parameter is an index into kBotStrategies.
class BotMatch : public DuelTest, public testing::WithParamInterface<size_t> {};

TEST_P(BotMatch, BuildsDefendsAndAttacksAndEarnsMoreWhenClever) {
    for (const BattleSide playerSide : {BattleSide::Left, BattleSide::Right}) {
        std::vector<Decimal> earned;
        for (const int intelligence : {kLowestIntelligence, kHighestIntelligence}) {
            SCOPED_TRACE(fmt::format("side {}, intelligence {}", static_cast<int>(playerSide), intelligence));
            Begin({playerSide, kBotStrategies[GetParam()], intelligence});
            SparringPartner partner(own());
            // Holds back the partner's own attacks, so that the bot's income is not cut by them.
            partner.firstAttackTick = INT_MAX;
            bool launched = false;
            while (!launched || duel().frameTime < 30 || enemy().yourResult.defenseBudget == 0) {
                // Ends a match in which the bot never launches or never spends on defence, which
                // would otherwise go on for good.
                ASSERT_LT(duel().frameTime, 120);
                ASSERT_FALSE(own().endGame);
                const int tick = duel().frameTime;
                partner.Move(tick);
                driver().Wait(5);
                launched |= inUse(PoolKind::AttackMissilePVE) > 0;
                // The tick was read before the wait, which moves the clock on. One turn has to
                // begin at tick 29 in each match: a skipped or repeated one would shift the
                // entries, and at(0) and at(1) would no longer be the low and the high
                // intelligence.
                if (tick == 29) earned.push_back(enemy().yourResult.income);
            }
            EXPECT_FALSE(enemy().radars.empty());
            EXPECT_FALSE(enemy().antiAirs.empty());
        }
        EXPECT_GT(earned.at(1), earned.at(0));
    }
}

// Range leaves out its end, so each strategy gets one run. GoogleTest wants these names unique and
// without spaces or punctuation, which binds the names of the strategies too.
INSTANTIATE_TEST_SUITE_P(Strategies, BotMatch, testing::Range(size_t{0}, kBotStrategies.size()),
                         [](const auto& info) { return std::string(kBotStrategies[info.param].name); });

TEST_F(DuelTest, BattleGoesOnThroughTheSixthLevelUp) {
    Begin({BattleSide::Left, kBotStrategies[2], kHighestIntelligence});
    SparringPartner partner(own());
    own().balance = 100'000;
    while (duel().frameTime <= 730) {
        // The clock is hurried along, and the player's side is kept standing whatever it costs.
        for (int tick = 0; tick < 5; ++tick) duel().ExecuteTask();
        // Refilled each turn, since a lost base would end the game long before tick 730.
        if (own().buildings.size() < 5) partner.PlaceBuilding(9, 40);
        partner.Move(duel().frameTime);
        driver().Wait(SparringPartner::kPace);
    }
    EXPECT_FALSE(own().endGame);
    EXPECT_EQ(enemy().building(1).limit, 24);
}

}  // namespace
}  // namespace skarnwall
