// A side's money, purchases, upgrades and launches.
#include <gmock/gmock.h>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "support/duel_test.h"

namespace skarnwall {
namespace {

// The members are initialised in the order of their declaration, so profile and random must stand
// before side, which is built from both.
class SideTest : public testing::Test {
protected:
    SystemData profile = StartingUpgrades();
    Random random{1};
    PlayerState side{BattleSide::Left, 50, profile, "", true, random};
};

TEST_F(SideTest, InterceptorsAreBoughtWholeOrNotAtAll) {
    struct Case {
        int balance, free, count, stock, left;
    };
    // After three calls an order for 1 means ten interceptors, at 2 each. With 14 in hand and 3
    // free ones, the other seven cost exactly 14; with 1 in hand only the 3 free ones arrive and
    // nothing is paid.
    for (int i = 0; i < 3; ++i) side.OnX2();
    for (const Case c : {Case{19, 0, 1, 0, 19}, Case{20, 0, 1, 10, 0}, Case{1, 3, 1, 3, 1},
                         Case{14, 3, 1, 10, 0}, Case{-30, 0, -2, 0, -30}, Case{5, 3, 0, 0, 5}}) {
        side.balance = c.balance;
        side.antiAirMissile(1).aid = c.free;
        side.antiAirMissile(1).count = 0;
        side.OnAntiAirMissile(1, c.count);
        EXPECT_EQ(side.antiAirMissile(1).count, c.stock) << "with " << c.balance;
        EXPECT_EQ(side.balance, c.left);
    }
    // The fourth call wraps the multiplier round to 1.
    side.OnX2();
    EXPECT_EQ(side.multiple, 1);
}

TEST_F(SideTest, AttackUpgradeUnlocksFirstAndThenGrowsDearerByAFixedAmount) {
    // The unlock costs 10, then the two upgrades cost 6 and 14, a rise of 8. The three sums make
    // up the attackBudget of 30 below.
    for (const int left : {40, 34, 20}) {
        side.OnUpgradeAttackReload(2);
        EXPECT_EQ(side.balance, left);
    }
    EXPECT_EQ(side.attackData(2).delay, "4.8"_dec);
    EXPECT_EQ(side.yourResult.attackBudget, 30);
    // The side upgrades data of its own; the profile it was built from stays as it was.
    EXPECT_EQ(profile, StartingUpgrades());
}

TEST_F(SideTest, MultiStepUpgradeTakesOnlyItsFirstStepOnCredit) {
    struct Case {
        int balance = 0;
        Decimal delay;
        Decimal delayAfter;
        int left = 0;
    };
    // The steps cost 5, 10 and 15, so three of them take 50 down to 20. With 14, the second step
    // is too dear for the 9 left. With 1, the first step still goes through and leaves a debt of
    // 4. From 1.1 a single step is taken although there is money for more, because the reload
    // stops at 1; a delay already below that stays and costs nothing.
    for (const Case& c : {Case{50, 5, "4.7"_dec, 20}, Case{14, 5, "4.9"_dec, 9}, Case{1, 5, "4.9"_dec, -4},
                          Case{50, "1.1"_dec, 1, 45}, Case{50, "0.1"_dec, "0.1"_dec, 50}}) {
        side.balance = c.balance;
        side.attackData(1).delay = c.delay;
        // Each step raises this price, so it is set anew for every case.
        side.attackData(1).updateDelayPrice = 5;
        side.OnUpgradeMultiAttackReload(1, 3);
        EXPECT_EQ(side.attackData(1).delay, c.delayAfter);
        EXPECT_EQ(side.balance, c.left);
    }
}

TEST_F(SideTest, RadarRingsFollowTheRangeAndNotTheProfile) {
    // Were this value copied, the first three radii below would fail. The rings come from the
    // radius instead: one up to 25, two up to 35, three beyond.
    profile.radarData.superLevel = 3;
    for (const auto& [radius, rings] : {std::pair{25, 1}, {26, 2}, {35, 2}, {36, 3}}) {
        profile.radarData.radius = radius;
        EXPECT_EQ(SideLedger(BattleSide::Right, 0, profile).systemDataUpgrade.radarData.superLevel, rings);
    }
}

TEST_F(DuelTest, ClockPaysASixthAndLevelsUpEveryTenMinutes) {
    Begin();
    SparringPartner(own()).PlaceBuilding(6, 5);
    driver().Wait(5.1f);
    // The building costs 24, and 2 has been paid in by the time 5.1 seconds are over.
    EXPECT_EQ(own().balance, 50 - 24 + 2);

    // Runs the duel's task directly instead of playing frames, which lets a test pass many minutes
    // at once. It ends only because the task moves frameTime on.
    const auto tickTo = [](int tick) {
        while (duel().frameTime < tick) duel().ExecuteTask();
    };
    // One tick before the level rises the limit is still the old one; at 120 the rise reaches the
    // enemy's side too.
    tickTo(119);
    EXPECT_EQ(own().building(1).limit, 6);
    tickTo(120);
    EXPECT_EQ(enemy().building(1).limit, 9);
    tickTo(1000);
    EXPECT_EQ(own().building(4).limit, 17);
    EXPECT_EQ(own().antiAir(4).limit, 3);
    EXPECT_EQ(own().antiAir(5).limit, 2);
    EXPECT_EQ(own().attackData(3).maxDelay, "0.5"_dec);
}

TEST_F(DuelTest, LossesGoToTheOwnerOnceAndFreePlacementsDoNotReturn) {
    Begin({BattleSide::Right});
    SparringPartner partner(own());
    partner.PlaceBuilding(4, 5);
    partner.PlaceDefence(1, 20, 0);
    // Only the building was paid for, with 10; the radar and the battery were this side's free
    // placements.
    EXPECT_EQ(own().balance, 40);

    Radar& radar = *own().radars[0];
    radar.attacted(1000, {});
    // The hit above has already destroyed the radar, so removing it here must not count its loss a
    // second time.
    duel().RemoveRadar(radar);
    own().antiAirs[0]->attacted(1000, {});
    own().buildings[0]->attacted(100'000, {});
    EXPECT_EQ(own().yourResult.damage, 30 + 18 + 10);
    EXPECT_EQ(own().income, 0);
    EXPECT_EQ(enemy().yourResult.damage, 0);

    // The free placements are used up even though their units are lost, so this pair is charged in
    // full, 48.
    partner.PlaceDefence(1, 20, 0);
    EXPECT_EQ(own().yourResult.defenseBudget, 30 + 18);
}

TEST_F(DuelTest, StandingBatteryGetsAShorterReloadOnlyWithTheNextRangeUpgrade) {
    Begin();
    SparringPartner(own()).PlaceDefence(2, 20, 0);
    AntiAir& battery = *own().antiAirs[0];
    battery.attacted(50, {});
    own().OnUpgradeAntiAirReload(2);
    // The upgrade applies to the side's data, while the battery already standing keeps its old
    // reload until the call below.
    EXPECT_EQ(battery.delay, "4.5"_dec);
    own().OnUpgradeAntiAirRadius(5);
    EXPECT_EQ(battery.delay, "4.45"_dec);
    EXPECT_EQ(battery.hp, 100);
}

TEST_F(DuelTest, SecondOrderQueuesBehindTheFirstOfItsLevelOnly) {
    Begin();
    const auto order = [](std::initializer_list<int> levels) {
        for (const int level : levels) own().OnAttacks(level, {190, 0});
        own().OnAttackEnemy();
    };
    // Levels reload independently. One missile of level 1 flies at once and the other waits; a
    // second later the missile of level 2 flies at once, while the new one of level 1 joins the
    // queue. That makes two in flight and two waiting.
    order({1, 1});
    driver().Wait(1);
    order({1, 2});
    EXPECT_EQ(inUse(PoolKind::AttackMissilePVE), 2);
    EXPECT_EQ(own().attackStackCounting(1), 2);
    // 1 and 4.1 seconds pass the reload of 5 seconds, so the next missile of level 1 leaves.
    driver().Wait(4.1f);
    EXPECT_EQ(inUse(PoolKind::AttackMissilePVE), 3);
    driver().Wait(5);
    EXPECT_EQ(own().attackStackCounting(1), 0);
    // The queue is empty after the last launch, but the level counts as running until one more
    // reload has passed.
    EXPECT_TRUE(own().attackRunning.lv(1));
    driver().Wait(5);
    EXPECT_FALSE(own().attackRunning.lv(1));
}

}  // namespace
}  // namespace skarnwall
