// Missiles across the double field: whom they strike, and who answers them.
#include "support/duel_test.h"

namespace skarnwall {
namespace {

constexpr BattleSide kSides[]{BattleSide::Left, BattleSide::Right};

// Measures depth from a side's own outer end of the 200-wide field. Depth 20 is x 20 on the left
// and x 180 on the right, so one test body serves both sides.
Vec2 GroundOf(const PlayerState& side, float depth) {
    return {side.side == BattleSide::Left ? depth : 200 - depth, 0};
}

// Every level has one interceptor except level 2, which has none. Mach 2 must therefore be
// answered by level 3, and any other mach by its own level.
TEST_F(DuelTest, MissileIsAnsweredByTheLowestStockedLevelAtOrAboveIts) {
    for (const BattleSide side : kSides) {
        for (int mach = 1; mach <= kMissileLevels; ++mach) {
            SCOPED_TRACE(fmt::format("side {}, mach {}", static_cast<int>(side), mach));
            Begin({side});
            enemy().balance = 1000;
            SparringPartner defender(enemy());
            // Level 2 stands there with nothing to fire.
            for (int level = 1; level <= kMissileLevels; ++level)
                defender.PlaceDefence(level, 20, level == 2 ? 0 : 1);
            // OnAttacks notes the target and OnAttackEnemy launches what has been noted, so the
            // order matters.
            own().OnAttacks(mach, GroundOf(enemy(), 20));
            own().OnAttackEnemy();
            driver().Until([] { return inUse(PoolKind::AttackMissilePVE) == 0; });
            driver().Wait(1);

            EXPECT_EQ(enemy().antiAirMissile(mach == 2 ? 3 : mach).count, 0);
            EXPECT_EQ(enemy().yourResult.damage, 0);
        }
    }
}

TEST_F(DuelTest, MissilesPassTheirOwnBaseAndItsRadar) {
    for (const BattleSide side : kSides) {
        Begin({side});
        own().balance = 10'000;
        SparringPartner partner(own());
        for (int level = 1; level <= kMissileLevels; ++level) {
            partner.PlaceBuilding(9, static_cast<float>(level - 1) * 10);
            partner.PlaceDefence(level, static_cast<float>(level - 1), 1);
            // Depth 0 is the far end of the enemy's half and makes the missile cross the whole
            // field, over the launcher's own buildings and radar. Depth 100 is the middle.
            for (const float depth : {0.0f, 0.0f, 100.0f}) own().OnAttacks(level, GroundOf(enemy(), depth));
        }
        SparringPartner(enemy()).PlaceBuilding(1, 0);
        own().OnAttackEnemy();
        driver().Wait(40);

        EXPECT_EQ(inUse(PoolKind::AttackMissilePVE), 0);
        EXPECT_EQ(inUse(PoolKind::SmokeEffect), 0);
        EXPECT_EQ(own().yourResult.damage, 0);
        // The launcher's own interceptor of level 5 is still there, so its defence did not take
        // its own missiles for the enemy's.
        EXPECT_EQ(own().antiAirMissile(5).count, 1);
        // Without this check the test would also pass if no missile had arrived.
        EXPECT_TRUE(enemy().buildings.empty());
    }
}

TEST_F(DuelTest, AMissileFliesOnTheLayerOfTheSideThatLaunchedIt) {
    const auto collider = [](GameObject& missile) -> GameObject& {
        return missile.child(pooled_child::kMissileBody).child(pooled_child::kMissileCollider);
    };
    const Pool& missiles = PlayControler::Instance()->pool(PoolKind::AttackMissilePVE);
    for (const BattleSide local : kSides) {
        Begin({local});
        for (PlayerState* launcher : {&own(), &enemy()}) {
            const bool left = launcher->side == BattleSide::Left;
            const std::string_view layer = left ? "RocketBaseLeft" : "RocketBaseRight";
            // An idle missile may still carry the other side's layer from its last flight.
            for (GameObject* idle : missiles.queue())
                collider(*idle).SetLayer(left ? "RocketBaseRight" : "RocketBaseLeft");
            launcher->OnAttacks(1, {100, 0});
            launcher->OnAttackEnemy();
            // The missile launched last is at the back of the list. It starts 6 beyond the
            // launcher's end of the field, at -6 or 206.
            GameObject& missile = *missiles.inUse().back();
            EXPECT_EQ(std::pair(missile.position().x, collider(missile).layer()),
                      std::pair(left ? -6.0f : 206.0f, layer));
        }
    }
}

TEST(DuelLeadTime, ShortensOnlyFastFlightsAtALowFps) {
    struct Case {
        float speed, seconds, fps, factor;
    };
    // At 0 fps the factor shrinks for speeds above 10 and stays 1 at 10 itself. At 30 fps and more
    // even speed 31 keeps its full time.
    for (const Case c : {Case{31, 1, 0, 0.70303f}, Case{31, 1, 30, 1}, Case{31, 1, 60, 1},
                         Case{11, 2.5f, 0, 0.990909f}, Case{25, 0.1f, 0, 0.727273f}, Case{10, 1, 0, 1}}) {
        BattleController controller;
        controller.fps = c.fps;
        EXPECT_NEAR(controller.fastRate(c.speed, c.seconds), c.factor, 1e-5f);
    }
}

}  // namespace
}  // namespace skarnwall
