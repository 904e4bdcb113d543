// What the duel's advice line asks of a player whose base has a gap.
#include "duel/screen/advice.h"

#include <fmt/core.h>

#include "battlefield/field.h"
#include "duel/battle_controller.h"
#include "support/duel_test.h"

namespace skarnwall {
namespace {

/// The line once the judgement of the base and the search for its mend are finished, each picture's read
/// before it and judged on after it.
AdviceLine Settled() {
    BattleController& duel = *BattleController::Instance();
    PlayerState& own = duel.LocalPlayer();
    duel.CoverOf(own);
    const auto shown = [&duel, &own] {
        AdviceLine line = BaseAdvice(own);
        duel.AfterDraw();
        return line;
    };
    AdviceLine line = shown();
    for (int picture = 0; picture < 10'000 && line.mendKey == "advice_mend_searching"; ++picture)
        line = shown();
    return line;
}

/// Depths from the side's own end; a negative depth leaves the unit out.
struct Layout {
    float building;
    float battery;
    float radar;
    int interceptors;
    std::string_view advice;
};

TEST_F(DuelTest, AdviceNamesTheFirstGapInTheOrderABaseIsLaidOut) {
    constexpr float kBattery = 24;
    const Layout layouts[] = {
        {10, -1, -1, 0, "duel_advice_battery"},
        // Nothing is seen without a radar; and a radar on the right spot brings even a building so far in
        // front of the battery under its cover.
        {kBattery + 9, kBattery, -1, 1, "duel_advice_radar"},
        {kBattery - 8, kBattery, -1, 0, "duel_advice_radar"},
        // Among the buildings behind the battery, its dome sees the missiles that fall about the battery only
        // once they are past meeting.
        {kBattery - 8, kBattery, kBattery - 8, 1, "duel_advice_radar_late"},
        {kBattery - 8, kBattery, kBattery + 2, 0, "duel_advice_interceptors"},
        {kBattery - 8, kBattery, kBattery + 2, 1, ""},
    };
    for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(fmt::format("side {}, building {}, battery {}, radar {}", static_cast<int>(side),
                                     layout.building, layout.battery, layout.radar));
            Begin({side});
            const auto at = [side](float depth) {
                return Vec2{side == BattleSide::Left ? depth : field::kDuelWidth - depth, 0};
            };
            EXPECT_EQ(BaseAdvice(own()).key,
                      side == BattleSide::Left ? "duel_advice_build" : "duel_advice_build_left");
            Random dice(1);
            BotController hands(own(), kHighestIntelligence, dice);
            own().DragItemEndBuilding(hands.InstanceBuilding(1, at(layout.building)));
            if (layout.battery >= 0) own().DragItemEndAntiAir(hands.InstanceAntiAir(1, at(layout.battery)));
            if (layout.radar >= 0) own().DragItemEndRadar(hands.InstanceRadar(at(layout.radar)));
            own().antiAirMissile(1).count = layout.interceptors;
            // As a moment after the drop, once the judgement of the base has been finished.
            EXPECT_EQ(Settled().key, layout.advice);
        }
    }
}

class DuelAdviceTest : public DuelTest {
protected:
    /// Places the units at those depths from the side's own end.
    void Place(float building, float battery, float radar) {
        const auto at = [](float depth) { return Vec2{depth, 0}; };
        Random dice(1);
        BotController hands(own(), kHighestIntelligence, dice);
        own().DragItemEndBuilding(hands.InstanceBuilding(1, at(building)));
        own().DragItemEndAntiAir(hands.InstanceAntiAir(1, at(battery)));
        own().DragItemEndRadar(hands.InstanceRadar(at(radar)));
        own().antiAirMissile(1).count = 1;
    }
    static AdviceLine advice() {
        AdviceLine line = Settled();
        line.marked.clear();
        return line;
    }
    static std::string price(Decimal amount) { return "$" + amount.text(); }
};

TEST_F(DuelAdviceTest, AsksForAnotherUnitAtItsPriceOrToWaitUntilOneCanBePlaced) {
    Begin({BattleSide::Left});
    Place(16, 24, 16);
    own().balance = 1000;
    AdviceLine line = advice();
    EXPECT_EQ(line.key, "duel_advice_radar_late");
    ASSERT_TRUE(line.spot);
    EXPECT_LE(line.spot->x, field::kStripWidth);
    const bool radar = line.spot->unit.kind == UnitKind::Radar;
    const std::string cost = price(radar ? own().radar.cost : own().antiAir(line.spot->unit.level).cost);
    EXPECT_EQ(line.mendKey, radar ? "advice_mend_radar" : "advice_mend_battery");
    EXPECT_EQ(line.mendFigures.back(), cost);
    // What to save for, and how much is missing.
    own().balance = 0;
    line = advice();
    EXPECT_EQ(line.mendKey, radar ? "advice_mend_radar_short" : "advice_mend_battery_short");
    EXPECT_EQ(line.mendFigures.back(), cost);
    // With every row at its limit, nothing that may be placed mends it.
    own().balance = 1000;
    own().radar.limit = own().radar.count;
    // A limit of none is no limit: a row at its limit has one standing.
    for (int level = 1; level <= kMissileLevels; ++level) {
        UnitInfo& row = own().antiAir(level);
        row.limit = row.count = std::max(row.count, 1);
    }
    EXPECT_EQ(advice(), AdviceLine{"duel_advice_radar_late_wait"});
    // Empty batteries come before a gap in the cover, which no layout mends without rounds: one seen too
    // late,
    own().antiAirMissile(1).count = 0;
    EXPECT_EQ(advice(), AdviceLine{"duel_advice_interceptors"});
    // and one out of reach.
    Begin({BattleSide::Left});
    Place(33, 24, 26);
    own().balance = 1000;
    ASSERT_EQ(advice().key, "duel_advice_uncovered");
    own().antiAirMissile(1).count = 0;
    EXPECT_EQ(advice(), AdviceLine{"duel_advice_interceptors"});
}

TEST_F(DuelAdviceTest, SaysWhileTheEnemyCanFireMissilesThatNoBatteryStops) {
    Begin({BattleSide::Left});
    Place(16, 24, 26);
    ASSERT_EQ(advice(), AdviceLine{});
    enemy().attackData(3).locked = false;
    EXPECT_EQ(advice(), (AdviceLine{"duel_advice_outranked", {"3", price(own().antiAir(3).cost)}}));
    Random dice(1);
    BotController hands(own(), kHighestIntelligence, dice);
    own().DragItemEndAntiAir(hands.InstanceAntiAir(3, {25, 0}));
    // Rounds of level 1 stop none of them.
    EXPECT_EQ(advice(), (AdviceLine{"duel_advice_interceptors_level", {"3"}}));
    own().antiAirMissile(3).count = 1;
    EXPECT_EQ(advice(), AdviceLine{});
}

}  // namespace
}  // namespace skarnwall
