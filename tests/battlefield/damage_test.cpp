/*
 * Plays blasts, missile strikes and interceptor flights in a running level, and checks what they
 * leave in hit points, smoke, wreckage and pools. Each test starts with one building at x 0 and
 * puts its own targets well away from it. It spawns effects or missiles through root() and then
 * lets driver() run frames or seconds, since blasts and flights need time to act. Whether
 * something is still under way is read from its pool's list of objects in use.
 */
#include "battlefield/attackers/attack_missile.h"
#include "battlefield/attackers/attack_missile_pve.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/shots/defense_weapon.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

class DamageTest : public LevelTest {
protected:
    void SetUp() override {
        StartLevel();
        // This building outlives the targets of the tests, so it is the one left in the buildings
        // count of 1 and the income of 1 checked below.
        AddBuilding(1, 0);
    }

    static size_t out(PoolKind kind) { return root().pool(kind).inUse().size(); }
};

TEST_F(DamageTest, EveryKindOfDefenderSmokesAndThenFallsOnce) {
    const std::vector<std::function<Defender&()>> kinds{
        []() -> Defender& { return AddBuilding(1, 20); }, []() -> Defender& { return AddRadar(20); },
        []() -> Defender& { return AddBattery(1, 20); }, []() -> Defender& { return AddGun(20); }};
    for (const auto& add : kinds) {
        Defender& unit = add();
        // One smoke and one hit point left show that a single hit counted, the 99. The other two
        // effects at the same spot must hurt nobody.
        root().GetDefenseEffect({20, 1});
        root().GetAttackMissileGroundNoRadiusEffect({20, 1}, 50);
        root().GetAttackMissileGround1Effect({20, 1}, 99);
        driver().Wait(1.1f);
        EXPECT_EQ(std::pair(unit.hp, out(PoolKind::SmokeEffect)), std::pair(1, size_t{1}));

        // With one hit point left, either blast is enough. Two in one frame and a direct
        // attacted() a frame later must still count as one fall.
        root().GetAttackMissileGround1Effect({20, 1}, 1);
        root().GetAttackMissileAir1Effect({20, 1}, 500);
        driver().RunFrames(1);
        unit.attacted(500, {});
        driver().Wait(4.1f);
        EXPECT_FALSE(unit.object().active());
        EXPECT_EQ(out(PoolKind::SmokeEffect), 0);
    }
    // One term for each of the four kinds; a unit that fell twice would add its term twice.
    EXPECT_EQ(battle().resultLevel.damage, 2 + 30 + 18 + 18);
    battle().Reset();
    ExpectPoolsAtRest();
}

TEST_F(DamageTest, AMissileStrikesWithTheDamageOfItsMachLevel) {
    Building& target = AddBuilding(9, 30);
    // The strikes take 1140 in all and the target is not renewed between cases, so it needs hit
    // points enough to outlive them.
    target.hp = 100'000;
    struct Case {
        int mach, damage, lost;
    };
    // A level outside 1 to 5 deals the damage of the first, yet bursts into nothing.
    for (const Case c : {Case{1, 120, 120}, Case{2, 160, 160}, Case{3, 220, 220}, Case{4, 280, 280},
                         Case{5, 360, 360}, Case{0, 120, 0}, Case{6, 120, 0}}) {
        const int before = target.hp;
        auto& missile = root().Get().Get<AttackMissile>();
        missile.Init({150, 0}, {30, 0}, 20, 30, c.mach);
        EXPECT_EQ(missile.dame, c.damage) << "mach " << c.mach;
        driver().Until([] { return out(PoolKind::AttackMissile) == 0; }, "the strike");
        // The missile is back in its pool before its burst is over, so the loss is read a little
        // later.
        driver().Wait(1.1f);
        EXPECT_EQ(before - target.hp, c.lost) << "mach " << c.mach;
    }
}

TEST_F(DamageTest, ABuildingSmokesAfterEveryHitItOutlivesHalfwayFromItsMiddleToTheHit) {
    // Its outline spans x 38.95 to 41.05 and y 0 to 2.82; each blast reaches 1.6.
    Building& building = AddBuilding(3, 40);
    // Smoke stands halfway in x but at the height of the hit itself. In the second case the blast
    // reaches 1.6 from (42, 0.5) towards (40, 0) and ends at (40.448, 0.112), so the smoke is at
    // (40.224, 0.112). In the first the corner (41.05, 2.82) gives (40.525, 2.82).
    struct Case {
        Vec2 blast;
        int dame = 0, hp = 0;
        size_t smokes = 0;
        Vec2 smoke;
    };
    for (const Case& c :
         {// Beside the roof the outline's corner lies nearer to the middle than the blast's edge.
          Case{{42, 3.5f}, 1, 149, 1, {40.525f, 2.82f}},
          // Low beside the wall the blast's edge lies nearer, inside the outline.
          Case{{42, 0.5f}, 100, 49, 2, {40.224f, 0.112f}},
          // Exactly what is left destroys it, and a wreck smokes no more.
          Case{{42, 0.5f}, 49, 49, 2, {40.224f, 0.112f}}}) {
        root().GetAttackMissileGround1Effect(c.blast, c.dame);
        driver().RunFrames(2);
        ASSERT_EQ(std::pair(building.hp, building.smokes.size()), std::pair(c.hp, c.smokes)) << c.dame;
        const Vec2 smoke = building.smokes.back()->position();
        EXPECT_LT((smoke - c.smoke).length(), 0.005f) << smoke.x << ", " << smoke.y;
    }
    // The fatal hit leaves hp reading 49, so the fall shows here and not in the hit points.
    EXPECT_EQ(battle().buildings.size(), 1);
}

TEST_F(DamageTest, AWreckStopsCountingAtOnceAndIsWholeAgainInItsPool) {
    Building& building = AddBuilding(5, 20);
    // Reached by child order, so rearranging the building's parts changes which piece this is.
    const GameObject& fragment = building.object().child(3).child(0).child(7);
    const Vec2 whole = fragment.localPosition;
    building.attacted(1000, {});
    // No frame has run since the hit: the income must drop in the call itself, not when the wreck
    // is cleared about 4 s later.
    EXPECT_EQ(battle().incomePerStep, 1);
    driver().Wait(3.9f);
    EXPECT_TRUE(fragment.active());
    EXPECT_NEAR(fragment.position().y, 0.5, 0.4) << "it lies on the ground";
    driver().Wait(0.2f);
    EXPECT_FALSE(building.object().active());
    EXPECT_EQ(fragment.localPosition, whole);
}

TEST_F(DamageTest, AnInterceptorBurstsOnTimeAtThePlannedPointInEveryMode) {
    using enum DefenseWeapon::Mode;
    struct Case {
        Vec2 point;
        float rate = 0;
        DefenseWeapon::Mode mode{};
    };
    // The cases sit close to where the mode changes: a rate of 1.49 against 1.5, and a height of
    // 7.9 against 8.
    for (const Case& c : {Case{{28, 6}, 1.49f, FlyCurve}, Case{{28, 7.9f}, 1.5f, FlyCurveForMaxTime},
                          Case{{24, 8}, 3, FlyCurveForMaxAndHeightTime}}) {
        auto& weapon = root().GetDefenseWeapon({20, 0}).Get<DefenseWeapon>();
        // A dash whose curve falls short of the burst height must burst all the same.
        weapon.nextPositionYCorrectionAbsolute = -0.05f;
        weapon.Init({20, 0}, c.point, c.rate, 10);
        EXPECT_EQ(weapon.mode, c.mode);
        // The rate is the flight time in seconds, and the burst must come between 0.02 s before it
        // and 0.03 s after.
        driver().Wait(c.rate - 0.02f);
        EXPECT_EQ(out(PoolKind::DefenseEffect), 0);
        driver().Wait(0.05f);
        EXPECT_LT((weapon.object().position() - c.point).length(), 0.1);
        EXPECT_EQ(root().pool(PoolKind::DefenseEffect).inUse().at(0)->position(), c.point);
        // Lets the burst return to its pool, as the next case begins by expecting none in use.
        driver().Wait(1);
    }
}

TEST_F(DamageTest, ADuelMissileAimedBeyondTheGroundStillEnds) {
    auto& missile = root().GetAttackMissilePVE({120, 0}, "RocketBaseRight").Get<AttackMissilePVE>();
    missile.Init({120, 0}, {107, 0}, 5, 10, 2);
    // With this object off, the missile has to end without it, and still leave exactly one ground
    // effect.
    engine().world.find("EndRight")->SetActive(false);
    driver().Wait(1.4f);
    EXPECT_EQ(std::pair(out(PoolKind::AttackMissilePVE), out(PoolKind::Ground2Effect)),
              std::pair(size_t{0}, size_t{1}));
}

}  // namespace
}  // namespace skarnwall
