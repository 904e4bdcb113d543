/*
 * Checks the rules inside a wave: when attackers launch, when the wave ends, where missiles aim,
 * and how guns share out targets and shells. Most tests start a wave against a building too strong
 * to fall, then step the clock and read the battle's lists and its shell row. A gun locks a
 * vehicle and reserves a shell before it fires, and the later tests follow both through shots,
 * losses and vanished targets.
 */
#include <gmock/gmock.h>

#include <set>

#include "battlefield/attackers/vehicles.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/shots/anti_tank_shell.h"
#include "level_battle/aim.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

class WavesTest : public LevelTest {
protected:
    /// Starts a wave that needs no radar or battery, against a building that outlasts it.
    void StartWave(std::vector<Attack> attacks) {
        level.steps = {{2, 10, std::move(attacks)}, {3, 10, {Missile(1)}}};
        StartLevel();
        AddBuilding(9, 2).hp = 100000;
        battle().Fire();
    }

    static AntiTankMissileInfo& shells() { return battle().rows.antiTankMissile; }
    // The index is the place among the vehicles still alive, so it shifts when one is removed.
    static skarnwall::Vehicle& vehicle(size_t index) {
        return battle().targetEnemies.at(index)->Get<skarnwall::Vehicle>();
    }
};

TEST_F(WavesTest, EachAttackFollowsTheOneBeforeByItsDelay) {
    StartWave({Missile(1, 3), Missile(1, 0), Missile(1, 2)});
    // Each unit of delay takes 120 frames here. Delay 3 launches on frame 360, delay 0 goes out on
    // that same frame, and delay 2 follows 240 frames later, on frame 600.
    for (const auto& [frames, launched] : {std::pair{359, 0}, {1, 2}, {239, 2}, {1, 3}}) {
        driver().RunFrames(frames);
        EXPECT_EQ(battle().enemies.size(), launched);
    }
}

TEST_F(WavesTest, AVehicleHoldsTheWaveOnlyWhileItHasRounds) {
    StartWave({Vehicle(AttackerTag::Tank, 2), Vehicle(AttackerTag::RocketArtillery, 3)});
    // The label shows the number given in the step, 3, over the count of steps, 2. It is reached
    // while both vehicles still stand, as their rounds are spent.
    driver().Until("wave", "Wave 3/2");
    EXPECT_EQ(std::pair(vehicle(0).fired, vehicle(1).fired), std::pair(2, 3));
    EXPECT_EQ(vehicle(0).object().position(), (Vec2{60, 0}));
    EXPECT_LE(battle().buildings.at(0)->hp, 100000 - 2 * 50);
}

TEST_F(WavesTest, AimGoesToTheKindWantedElseToAnyDefender) {
    StartLevel();
    Random random(1);
    // Equal results collapse in the set, so a single element means that all 200 draws agreed.
    const auto draws = [&](TargetTag wanted, float apex, bool matching) {
        std::set<float> xs;
        for (int draw = 0; draw < 200; ++draw)
            xs.insert(MissileAimX(battle(), random, wanted, apex, matching));
        return xs;
    };
    EXPECT_GT(draws(TargetTag::Radar, 10, true).size(), 190) << "nothing stands";
    AddBuilding(4, 20);
    AddBattery(1, 30);
    EXPECT_THAT(draws(TargetTag::AntiAir, 10, true), testing::ElementsAre(30));
    EXPECT_THAT(draws(TargetTag::Radar, 10, true), testing::ElementsAre(20, 30));
    EXPECT_THAT(draws(TargetTag::Building, 4, true), testing::ElementsAre(20));
    // A low apex of 4 hits exactly 20, while an apex of 10 scatters down to about 18.4. Without
    // matching the spread reaches up to about 40.
    EXPECT_NEAR(*draws(TargetTag::Building, 10, true).begin(), 20 - 1.6f, 0.05);
    EXPECT_NEAR(*draws(TargetTag::Building, 10, false).rbegin(), 40, 1);
}

TEST_F(WavesTest, OneGunTakesTheVehiclesInTurnForOneShellEach) {
    StartWave({Vehicle(AttackerTag::Tank, 50), Vehicle(AttackerTag::RocketArtillery, 50)});
    AddGun(30).hp = 100000;
    driver().Wait(2);
    EXPECT_FALSE(vehicle(0).locked) << "no shells yet";
    battle().multiple = 5;
    battle().BuyAntiTankMissile();
    EXPECT_EQ(std::tuple(vehicle(0).locked, vehicle(1).locked, shells().readyCount),
              std::tuple(true, false, 1));
    driver().Until([] { return battle().targetEnemies.empty(); });
    // Five shells were bought and two vehicles took one each, which leaves 3 and none reserved.
    EXPECT_EQ(std::pair(shells().count, shells().readyCount), std::pair(3, 0));
}

TEST_F(WavesTest, AShotThatIsNeverFiredGivesBackItsRoundAndItsTarget) {
    StartWave(
        {Vehicle(AttackerTag::Tank, 50), Vehicle(AttackerTag::Tank, 50), Vehicle(AttackerTag::Tank, 50)});
    shells().count = 1;
    AntiTank& doomed = AddGun(30);
    doomed.attacted(100, {});
    EXPECT_EQ(std::pair(vehicle(0).locked, shells().readyCount), std::pair(false, 0));

    // Its target vanishes while it aims, so it fires at the next at once, with the one shell that there is.
    AddGun(30).hp = 100000;
    // Taken before the removal, after which vehicle(0) is the tank that used to be second.
    GameObject& first = vehicle(0).object();
    root().Returntank(first);
    battle().RemoveTargetEnemies(first, false);
    driver().Wait(5.1f);
    EXPECT_EQ(std::pair(shells().count, shells().readyCount), std::pair(0, 0));
    EXPECT_EQ(std::pair(vehicle(0).locked, vehicle(1).locked), std::pair(true, false));
}

TEST_F(WavesTest, TwoShellsThatStrikeAVehicleTogetherDestroyItOnce) {
    StartWave({Vehicle(AttackerTag::Tank, 50)});
    driver().Wait(1);
    skarnwall::Vehicle& tank = vehicle(0);
    // Both shells share start, target and speed, so they arrive together.
    for (int shell = 0; shell < 2; ++shell) {
        root().GetantiTankShell({40, 1}).Get<AntiTankShell>().Init(tank, {39.5f, 0.5f}, 6.8f);
    }
    driver().Until([] { return battle().targetEnemies.empty(); });
    driver().RunFrames(2);
    // A tank queued twice in its pool could be handed out as two units at once.
    EXPECT_EQ(std::ranges::count(root().pool(PoolKind::Tank).queue(), &tank.object()), 1);
    EXPECT_EQ(battle().resultLevel.tankDestroyCount, 1);
}

}  // namespace
}  // namespace skarnwall
