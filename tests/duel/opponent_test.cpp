/*
 * Checks how an opponent grows from the starting upgrades and how it is named. The first three
 * tests pin down the parts: what a radar upgrade adds to power, how a price grows, and which
 * upgrade is the cheapest. GrowOpponent is then judged by its result alone. The random draws use
 * fixed seeds, so a failure repeats.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "duel/search/opponent_names.h"
#include "duel/search/opponent_profile.h"

namespace skarnwall {
namespace {

TEST(Opponent, RadarBuysARingAtTwentyFiveAndAtThirtyFive) {
    SystemData enemy = StartingUpgrades();
    for (int i = 0; i < 20; ++i) ApplyOpponentUpgrade(enemy, 0);
    EXPECT_EQ(enemy.power, 627);

    // The twenty-first upgrade brings the second ring and adds 200 to the power, from 627 to 827.
    ApplyOpponentUpgrade(enemy, 0);
    EXPECT_EQ(enemy.power, 827);
    EXPECT_EQ(enemy.radarData.radius, 25);
    EXPECT_EQ(enemy.radarData.superLevel, 2);

    for (int i = 0; i < 20; ++i) ApplyOpponentUpgrade(enemy, 0);
    const int before = enemy.power;
    ApplyOpponentUpgrade(enemy, 0);
    EXPECT_EQ(enemy.power - before, 2000);
    EXPECT_EQ(enemy.radarData.superLevel, 3);
}

TEST(Opponent, PricesGrowInSinglePrecisionAndByOneAtLeast) {
    // The result is the increase and not the new price: 5 times 1.11 is 5.55, and the growth of
    // 0.55 counts as 1.
    EXPECT_EQ(GetPrice(5, 1.11f), 1);
    // In double precision 1.15f times 20 falls just short of 23.
    EXPECT_EQ(GetPrice(20, 1.15f), 3);
}

TEST(Opponent, CheapestUpgradeIsTheFirstOfEqualsUntilNoneIsLeft) {
    SystemData enemy = StartingUpgrades();
    EXPECT_EQ(GetCheapestUpgradeActionIndex(enemy), 2);
    // A reload at maxDelay is no longer for sale, so the choice falls to index 0, the radar.
    for (AntiAirData& battery : enemy.antiAir) battery.delay = battery.maxDelay;
    EXPECT_EQ(GetCheapestUpgradeActionIndex(enemy), 0);
    enemy.radarData.radius = 50;
    for (AntiAirData& battery : enemy.antiAir) battery.radius = 25;
    EXPECT_EQ(GetCheapestUpgradeActionIndex(enemy), -1);
}

TEST(Opponent, GrowsIntoThePlayersBand) {
    struct Band {
        int player, least, most;
    };
    // The last upgrade may overshoot the band by its price.
    for (const Band band : {Band{0, 5, 18}, Band{1000, 1001, 1700}, Band{100'000, 94'750, 120'000},
                            Band{INT_MAX, 500'001, 1'000'000}}) {
        for (int seed = 0; seed < 10; ++seed) {
            Random random(seed);
            const SystemData enemy = GrowOpponent(band.player, random);
            EXPECT_GE(enemy.power, band.least);
            EXPECT_LE(enemy.power, band.most);
            EXPECT_GE(enemy.radarData.radius, 20);
            EXPECT_GE(enemy.antiAir(1).radius, 13);
        }
    }
}

TEST(Opponent, EveryNameComesUp) {
    Random random(1);
    std::set<std::string> firstNames, surnames;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = RandomName(random);
        firstNames.insert(name.substr(0, name.find(' ')));
        // The surname is all that follows the first space, further spaces included.
        surnames.insert(name.substr(name.find(' ') + 1));
    }
    EXPECT_EQ(firstNames.size(), 80u);
    EXPECT_EQ(surnames.size(), 79u) << "one stands twice";
    EXPECT_FALSE(firstNames.contains("") || surnames.contains(""));
}

}  // namespace
}  // namespace skarnwall
