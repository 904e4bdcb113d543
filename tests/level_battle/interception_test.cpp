/*
 * Checks when and where batteries answer a missile, from bare geometry up to whole launches. The
 * missile is either held at a chosen spot and handed straight to the matching, or flown by the
 * frame loop until no enemy is left. Stock is the shared measure: rows are filled to 1000 before
 * the matching, so that a drop in a row shows the rounds spent.
 */
#include <fmt/core.h>

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "level_battle/fire_control/intercept_geometry.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

TEST(InterceptGeometry, PicksTheMeetingPointOrElseTheEdgeOfTheRange) {
    struct Case {
        float radius = 0;
        Vec2 battery;
        std::optional<Vec2> picked;
    };
    // The path falls 0.375 per unit of x. With radius 40 the point picked is 38.1 from both
    // missile and battery; 15 is too short for that, so the near edge of the ring is picked.
    // Radius 2 never touches the path, which passes 3.5 away. In the last case the missile leaves
    // the ring after 28.9, before the equal distance at 32.2.
    for (const Case& c : {Case{15, {30, 0}, Vec2{42.42f, 8.41f}}, Case{40, {30, 0}, Vec2{64.31f, 16.62f}},
                          Case{2, {30, 0}, std::nullopt}, Case{30, {99, 5}, std::nullopt}}) {
        const std::optional<Vec2> point = PickInterceptPoint({100, 30}, {20, 0}, c.battery, c.radius);
        ASSERT_EQ(point.has_value(), c.picked.has_value()) << c.radius;
        EXPECT_LT((point.value_or(Vec2{}) - c.picked.value_or(Vec2{})).length(), 0.01) << c.radius;
    }
}

class InterceptionTest : public LevelTest {
protected:
    /// A missile that is held at a point of its path, as if it had just entered a radar's ring there.
    static AttackMissile& HoldMissile(int mach, float x, float impactX, float apex = 30) {
        // The missile is not passed to SpawnEnemies; the tests hand it to the matching themselves.
        auto& missile = root().Get().Get<AttackMissile>();
        missile.Init({150, 0}, {impactX, 0}, apex, 10, mach);
        missile.speed = 10;
        missile.object().SetPosition({x, missile.GetNextPositionY(x)});
        return missile;
    }

    void FillMagazines() {
        for (AntiAirMissileInfo& row : battle().rows.antiAirMissile) row.count = 1000;
    }
};

TEST_F(InterceptionTest, TheLowestBatteryThatIsFastEnoughReadyAndStockedAnswers) {
    StartLevel();
    const AntiAir& slow = AddBattery(2, 20);
    AntiAir& rear = AddBattery(3, 16);
    AntiAir& front = AddBattery(3, 22);
    AntiAir& heavy = AddBattery(4, 20);
    FillMagazines();
    // No time passes between calls, so a battery that has fired is still locked at the next one.
    const auto answer = [&] {
        AttackMissile& missile = HoldMissile(3, 50, 15);
        battle().MatchWeaponsToMissiles(missile);
        return missile.locked;
    };

    EXPECT_TRUE(answer() && front.locked && !rear.locked) << "it meets the missile higher";
    EXPECT_EQ(battle().rows.antiAirMissile(3).count, 999);
    battle().rows.antiAirMissile(3).count = 0;
    EXPECT_TRUE(answer() && heavy.locked && !rear.locked);
    // Front and heavy are reloading, level 3 has no stock left for the rear, and level 2 is too
    // slow for mach 3.
    EXPECT_FALSE(answer() || slow.locked);
    driver().Wait(3.75f);
    EXPECT_TRUE(front.locked && !heavy.locked) << "they reload in 4 s and 3.7 s";
}

TEST_F(InterceptionTest, NoRoundIsSpentOnAPointBehindTheMissile) {
    StartLevel();
    const AntiAir& battery = AddBattery(5, 23);
    FillMagazines();
    // From (12, 9) to its impact at 0 the missile heads along (-0.8, -0.6), while the battery lies
    // 11 ahead in x and 9 below. A point equally far from both would therefore lie behind the
    // missile.
    AttackMissile& missile = HoldMissile(1, 12, 0, 30.57f);
    ASSERT_NEAR(missile.object().position().y, 9, 0.01);
    battle().MatchWeaponsToMissiles(missile);
    EXPECT_FALSE(battery.locked);
    EXPECT_EQ(battle().rows.antiAirMissile(5).count, 1000);
}

TEST_F(InterceptionTest, VeryFastMissilesHurryTheInterceptor) {
    StartLevel();
    EXPECT_EQ(battle().fastRate(20), 1);
    EXPECT_NEAR(battle().fastRate(33), 0.7574, 1e-4);
}

/// Whether the profile is fully upgraded, and the game speed.
class HitRateTest : public InterceptionTest, public testing::WithParamInterface<std::tuple<bool, float>> {};

TEST_P(HitRateTest, NearlyEveryMissileThatIsFiredAtIsBroken) {
    const auto [upgraded, speed] = GetParam();
    // The environment can ask for a longer run.
    const char* wanted = std::getenv("SKARNWALL_LAUNCHES");
    const int launches = wanted ? std::stoi(wanted) : 40;
    options.seed = static_cast<std::uint64_t>(speed);
    StartInMenu();
    // The upgrades go in after the menu has started and before the level does.
    if (upgraded) {
        RadarData& radar = root().systemData.radarData;
        radar.radius = radar.radiusMax;
        radar.superLevel = 3;
        for (AntiAirData& battery : root().systemData.antiAir) {
            battery.radius = battery.radiusMax;
            battery.delay = battery.maxDelay;
        }
    }
    StartLevel();
    // The fixed seed repeats the layouts from run to run. One generator serves all levels, so
    // another launch count shifts the layouts of the later ones.
    Random layout(7);
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        int firedAt = 0;
        int broken = 0;
        for (int launch = 0; launch < launches; ++launch) {
            battle().Reset();
            engine().clock.timeScale = speed;
            FillMagazines();
            const float middle = layout.Range(8.0f, 32.0f);
            AddBuilding(layout.Range(1, 10), middle + layout.Range(-8.0f, 8.0f));
            AddRadar(middle + layout.Range(-8.0f, 8.0f));
            // The battery's level starts at mach, so that it is fast enough for the missile.
            AddBattery(layout.Range(mach, 6), middle + layout.Range(-8.0f, 8.0f));
            battle().FireAttack(Missile(mach));
            while (!battle().enemies.empty()) engine().RunFrame();
            for (const AntiAirMissileInfo& row : battle().rows.antiAirMissile) firedAt += 1000 - row.count;
            // Adding the count once per launch relies on Reset having cleared it.
            broken += battle().resultLevel.missileDestroyCount(mach);
        }
        if (wanted) {
            fmt::print("{} upgrades, speed {}, mach {}: {} of {} fired at broken, {} launched\n",
                       upgraded ? "full" : "starting", speed, mach, broken, firedAt, launches);
        }
        // Without this floor, a level at which nothing was fired would pass the next check as 0 >=
        // 0.
        EXPECT_GT(firedAt, launches / 2) << "mach " << mach;
        // Whole numbers avoid rounding. With 40 fired at, 39 broken gives 3900 against 3960 and
        // fails; a single miss passes only from 100 on.
        EXPECT_GE(broken * 100, firedAt * 99) << "mach " << mach;
    }
}

INSTANTIATE_TEST_SUITE_P(, HitRateTest, testing::Combine(testing::Bool(), testing::Values(1.0f, 2.0f)));

}  // namespace
}  // namespace skarnwall
