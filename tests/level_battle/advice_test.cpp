// What a level's advice line asks of a player whose base has a gap.
#include "level_battle/advice/level_advice.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "battlefield/defenders/building.h"
#include "battlefield/field.h"
#include "level_battle/fire_control/magazine.h"
#include "platform/drawing/draw_list.h"
#include "platform/ui/label.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

class LevelAdviceTest : public LevelTest {
protected:
    static constexpr float kBattery = 22;

    void SetUp() override {
        level.steps = {{1, 10, {Missile(1), Missile(1, 8), Missile(1, 8)}}, {2, 0, {Missile(1)}}};
        StartLevel();
    }

    /// The line, once the judgement of the base and the search for its mend have been finished, as it is a
    /// moment after a change.
    static AdviceLine settled() {
        battle().BaseCover();
        AdviceLine line = ShownLine();
        for (int picture = 0; picture < 10'000 && line.mendKey == "advice_mend_searching"; ++picture)
            line = ShownLine();
        return line;
    }
    /// The line without the units that it marks.
    static AdviceLine advice() {
        AdviceLine line = settled();
        line.marked.clear();
        return line;
    }
    template <typename Unit>
    static std::vector<const Defender*> units(const std::vector<Unit*>& list) {
        return {list.begin(), list.end()};
    }
    static std::string price(Decimal amount) { return "$" + amount.text(); }
    /// The units that the line marks, whatever their causes.
    static std::vector<const Defender*> markedUnits() {
        std::vector<const Defender*> found;
        for (const MarkedUnit& mark : settled().marked) found.push_back(mark.unit);
        return found;
    }
    /// A fresh start of the level, with these waves.
    void Restart(std::vector<Step> steps) {
        level.steps = std::move(steps);
        battle().Reset();
        battle().RestartGame();
    }
};

/// Where units stand; a negative place leaves the unit out.
struct Layout {
    float building = 0;
    float battery = 0;
    float radar = 0;
    AdviceLine advice;
};

TEST_F(LevelAdviceTest, NamesTheFirstGapInTheOrderABaseIsLaidOut) {
    EXPECT_EQ(advice(), AdviceLine{"advice_building"});
    const Layout layouts[] = {
        {12, -1, -1, {"advice_battery"}},
        // No battery reaches a building so far in front of it, and no one unit more would mend that.
        {kBattery + 9, kBattery, -1, {"advice_uncovered_restart"}},
        {kBattery - 10, kBattery, -1, {"advice_radar"}},
        // So far ahead, its dome sees the missiles only once no battery can meet them.
        {kBattery - 10, kBattery, kBattery + 15, {"advice_radar_late"}},
        {kBattery - 10, kBattery, kBattery + 4, {"advice_ammo", {"3", "0"}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(
            fmt::format("building {}, battery {}, radar {}", layout.building, layout.battery, layout.radar));
        battle().Reset();
        battle().RestartGame();
        AddBuilding(1, layout.building);
        if (layout.battery >= 0) AddBattery(1, layout.battery);
        if (layout.radar >= 0) AddRadar(layout.radar);
        // The figures of the cover's lines are prices, which have their own test.
        EXPECT_EQ(advice().key, layout.advice.key);
        if (layout.advice.key == "advice_ammo") {
            EXPECT_EQ(advice(), layout.advice);
        }
        // The lines of a gap in the cover mark the building that would fall; without a radar, nothing is
        // seen.
        const bool falls = layout.advice.key == "advice_uncovered_restart" ||
                           layout.advice.key == "advice_radar" || layout.advice.key == "advice_radar_late";
        EXPECT_EQ(markedUnits(), falls ? units(battle().buildings) : std::vector<const Defender*>());
    }
}

TEST_F(LevelAdviceTest, MarksEveryUnitThatWouldFallWhateverItsCause) {
    Building& behind = AddBuilding(1, kBattery - 8);
    Building& ahead = AddBuilding(1, kBattery + 10);
    AddBattery(1, kBattery);
    AddRadar(kBattery + 15);
    // Out of reach in front, seen too late behind.
    const Verdict& verdict = battle().BaseCover();
    ASSERT_EQ(verdict.of(ahead), Breach::OutOfReach);
    ASSERT_EQ(verdict.of(behind), Breach::Unseen);
    EXPECT_EQ(settled().key, "advice_uncovered");
    EXPECT_EQ(settled().marked,
              (std::vector<MarkedUnit>{{&behind, Breach::Unseen}, {&ahead, Breach::OutOfReach}}));
    // Once nothing is out of reach, the line speaks of the radar, and still marks all that would fall.
    ahead.object().SetPosition({kBattery - 4, 0});
    EXPECT_EQ(settled().key, "advice_radar_late");
    EXPECT_EQ(settled().marked, (std::vector<MarkedUnit>{{&behind, Breach::Unseen}}));
}

TEST_F(LevelAdviceTest, SaysItIsCheckingUntilTheBaseAsItStandsIsJudged) {
    struct Case {
        std::vector<float> buildings;
        float battery = 0;
        float radar = 0;
        std::string_view judged;
    };
    const Case cases[] = {
        // Far ahead, its dome sees the missiles too late: a line of the base before would call it ready.
        {{12, 13.5f}, 8, 37, "advice_radar_late"},
        // A base that holds, where the line of the base before would warn.
        {{3, 4}, 10, 14, "advice_fire"},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(fmt::format("radar at {}", shown.radar));
        battle().Reset();
        battle().RestartGame();
        for (const float x : shown.buildings) AddBuilding(1, x);
        AddBattery(1, shown.battery);
        battle().rows.antiAirMissile(1).count = 10;
        for (int picture = 0; picture < 1000 && ShownLine().key == "advice_judging"; ++picture) {
        }
        // The radar placed last: from its first picture on, the line says that it is judging, and marks
        // nothing until it has judged the base as it stands.
        AddRadar(shown.radar);
        AdviceLine line = ShownLine();
        for (int picture = 0; picture < 1000 && line.key == "advice_judging"; ++picture) {
            EXPECT_THAT(line.marked, testing::IsEmpty());
            line = ShownLine();
        }
        EXPECT_EQ(line.key, shown.judged);
    }
}

TEST_F(LevelAdviceTest, AsksForAnInterceptorForEveryMissileOfTheWave) {
    AddBuilding(1, kBattery - 6);
    AddRadar(kBattery + 4);
    AddBattery(1, kBattery);
    // Rounds of a level count only where a battery of that level stands, and a higher level stops a lower.
    const std::tuple<ByLevel<int>, bool, AdviceLine> stocks[] = {
        {{{2, 0, 0, 0, 0}}, false, {"advice_ammo", {"3", "2"}}},
        {{{2, 0, 5, 0, 0}}, false, {"advice_ammo", {"3", "2"}}},
        {{{3, 0, 0, 0, 0}}, false, {"advice_fire"}},
        {{{4, 0, 0, 0, 0}}, false, {"advice_fire"}},
        {{{1, 2, 0, 0, 0}}, true, {"advice_fire"}},
        {{{0, 2, 0, 0, 0}}, true, {"advice_ammo", {"3", "2"}}},
    };
    for (const auto& [stock, second, expected] : stocks) {
        if (second && battle().antiAirs.size() == 1) AddBattery(2, kBattery + 1);
        for (int level = 1; level <= kMissileLevels; ++level)
            battle().rows.antiAirMissile(level).count = stock(level);
        EXPECT_EQ(advice(), expected) << stock(1) << " " << stock(2) << " " << stock(3);
    }
    // Before a later wave, too, once the base is judged and holds.
    battle().NextStep();
    ASSERT_EQ(battle().step->step, 2);
    EXPECT_EQ(advice(), AdviceLine{"advice_fire"});
}

TEST_F(LevelAdviceTest, KeepsCountingOnceTheStockRunsOutDuringTheWave) {
    AddBuilding(1, kBattery - 6).hp = 100000;
    AddRadar(kBattery + 4);
    AddBattery(1, kBattery);
    battle().rows.antiAirMissile(1).count = 1;
    driver().Tap("btnFire");
    EXPECT_EQ(advice(), (AdviceLine{"advice_ammo_wave", {"3", "1"}}));
    driver().Until([] { return battle().rows.antiAirMissile(1).count == 0; }, "the first interceptor");
    EXPECT_EQ(advice(), (AdviceLine{"advice_ammo_wave", {"2", "0"}}));
    // The line on the screen carries its figures.
    DrawList drawn;
    engine().Draw(drawn, engine().screenSize());
    EXPECT_EQ(driver().find("advice")->Get<Label>().text(),
              "Missiles still to come: 2. Interceptors that can stop them: 0. Buy more "
              "under Ammunition.");
}

TEST_F(LevelAdviceTest, AsksForAnotherUnitWhenOneCanBePlacedAndElseForARestart) {
    // A placed unit stays, so a gap in the cover asks for another one on a spot of the strip, at its price or
    // with what is missing, or for a fresh start.
    const auto expectMend = [](const AdviceLine& line, std::string_view mendKey, UnitChoice unit,
                               const std::vector<std::string>& figures) {
        EXPECT_EQ(line.mendKey, mendKey);
        EXPECT_EQ(line.mendFigures, figures);
        ASSERT_TRUE(line.spot);
        EXPECT_EQ(line.spot->unit, unit);
        EXPECT_GE(line.spot->x, 0);
        EXPECT_LE(line.spot->x, field::kStripWidth);
    };
    const std::string battery = price(battle().rows.antiAir(1).cost);
    AddBuilding(1, kBattery + 9);
    AddBattery(1, kBattery);
    AddRadar(kBattery + 1);
    battle().balance = 1000;
    AdviceLine line = settled();
    EXPECT_EQ(line.key, "advice_uncovered");
    expectMend(line, "advice_mend_battery", {UnitKind::AntiAir, 1},
               {"advice_where_beside_buildings", "1", battery});
    battle().balance = 0;
    expectMend(settled(), "advice_mend_battery_short", {UnitKind::AntiAir, 1},
               {"advice_where_beside_buildings", "1", battery, battery});

    Restart(level.steps);
    AddBuilding(1, kBattery - 10);
    AddBattery(1, kBattery);
    AddRadar(kBattery + 15);
    battle().balance = 1000;
    line = settled();
    EXPECT_EQ(line.key, "advice_radar_late");
    expectMend(line, "advice_mend_radar", {UnitKind::Radar, 0},
               {"advice_where_beside_buildings", price(battle().rows.radar.cost)});
    // Radars are only so many, whatever the money, and no battery sees for them.
    AddRadar(kBattery + 16);
    line = settled();
    EXPECT_EQ(line.key, "advice_radar_late_restart");
    EXPECT_FALSE(line.spot);

    // Against missiles of level 3, with the radars at their limit, only a battery of that level mends it, at
    // its own price.
    Restart({{1, 0, {Missile(3)}}});
    AntiAirInfo& third = battle().rows.antiAir(3);
    third.unlocked = true;
    ASSERT_NE(third.cost, battle().rows.antiAir(1).cost);
    AddBuilding(1, kBattery + 9);
    AddBattery(3, kBattery);
    AddRadar(kBattery + 1);
    AddRadar(kBattery + 2);
    battle().balance = 1000;
    expectMend(settled(), "advice_mend_battery", {UnitKind::AntiAir, 3},
               {"advice_where_beside_buildings", "3", price(third.cost)});
}

TEST_F(LevelAdviceTest, AsksForARadarThatCanBePlacedWhereNoneAloneMendsTheBase) {
    // Three at once: one battery answers one of them, wherever a radar stands.
    Restart({{1, 0, {Missile(1), Missile(1), Missile(1)}}});
    AddBuilding(1, 12);
    AddBattery(1, 22);
    const AdviceLine line = settled();
    EXPECT_EQ(line.key, "advice_radar");
    EXPECT_FALSE(line.spot);
}

TEST_F(LevelAdviceTest, NamesTheBatteryLevelThatTheWaveNeedsAndWhereToGetIt) {
    // Three missiles of level 1 and one of level 3, further apart than a battery reloads.
    Restart({{1, 0, {Missile(1), Missile(1, 8), Missile(1, 8), Missile(3, 8)}}});
    AddBuilding(1, kBattery - 6);
    AddBattery(1, kBattery);
    AddRadar(kBattery + 2);
    battle().rows.antiAirMissile(1).count = 5;
    AntiAirInfo& third = battle().rows.antiAir(3);
    third.unlocked = false;
    EXPECT_EQ(advice(), (AdviceLine{"advice_outranked_locked", {"3", price(third.unlockCost)}}));
    // The missile of level 3 is marked with what it would strike.
    EXPECT_THAT(settled().marked, testing::Not(testing::IsEmpty()));
    third.unlocked = true;
    EXPECT_EQ(advice(), (AdviceLine{"advice_outranked", {"3", price(third.cost)}}));
    // With a battery of level 3 beside, the rounds are counted from the level at which they fall short.
    AddBattery(3, kBattery + 1);
    EXPECT_EQ(advice(), (AdviceLine{"advice_ammo_level", {"3", "1", "0"}}));
    battle().rows.antiAirMissile(3).count = 1;
    EXPECT_EQ(advice(), AdviceLine{"advice_fire"});
}

TEST_F(LevelAdviceTest, CountsTheMissilesAboveALevelToTheLastOneInFlight) {
    Restart({{1, 0, {Missile(2), Missile(2, 1)}}});
    AddBuilding(1, kBattery - 6).hp = 100000;
    // Two batteries, for missiles closer together than one reloads.
    AddBattery(2, kBattery);
    AddBattery(2, kBattery - 1);
    AddRadar(kBattery + 2);
    battle().rows.antiAirMissile(2).count = 0;
    EXPECT_EQ(advice(), (AdviceLine{"advice_ammo_level", {"2", "2", "0"}}));
    driver().Tap("btnFire");
    driver().Until([] { return battle().enemies.size() == 2; }, "the last launch");
    EXPECT_EQ(advice(), (AdviceLine{"advice_ammo_wave_level", {"2", "2", "0"}}));
    driver().Until([] { return battle().enemies.size() == 1; }, "the first strike");
    EXPECT_EQ(advice(), (AdviceLine{"advice_ammo_wave_level", {"2", "1", "0"}}));
}

TEST(FindShortfallTest, NamesTheLowestLevelThatFallsShortAndHasMissilesOfItsOwn) {
    const std::tuple<ByLevel<int>, ByLevel<int>, std::optional<Shortfall>> stocks[] = {
        // Missiles by level, then rounds by level.
        {{{3, 0, 1, 0, 0}}, {{5, 0, 0, 0, 0}}, Shortfall{3, 1, 0}},
        {{{3, 0, 1, 0, 0}}, {{2, 0, 1, 0, 0}}, Shortfall{1, 4, 3}},
        {{{3, 0, 1, 0, 0}}, {{3, 0, 1, 0, 0}}, std::nullopt},
        // Rounds of a higher level stop lower missiles.
        {{{0, 2, 0, 0, 0}}, {{0, 0, 2, 0, 0}}, std::nullopt},
        {{{0, 1, 0, 1, 0}}, {{0, 0, 1, 0, 0}}, Shortfall{2, 2, 1}},
        {{{1, 0, 0, 0, 2}}, {{9, 9, 9, 9, 1}}, Shortfall{5, 2, 1}},
    };
    for (const auto& [missiles, rounds, expected] : stocks) {
        EXPECT_EQ(FindShortfall(missiles, rounds), expected)
            << fmt::format("missiles {}, rounds {}", fmt::join(missiles, " "), fmt::join(rounds, " "));
    }
}

}  // namespace
}  // namespace skarnwall
