// The strategies' tables at their edges, and the choice made from them.
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "duel/bot/strategies/strategies.h"

namespace skarnwall {
namespace {

using Table = RandomAI (*)(const Situation&);
using SetUp = std::function<void(SideLedger&)>;

// Goes into every Situation as its third member. The Advance case that sets the income to this
// same figure expects 180 for a building where a fresh side gets 80.
constexpr int kPoint = 100;

SetUp Income(int income) {
    return [=](SideLedger& side) { side.income = income; };
}

// Gives the side one radar, one battery of the level and the stock for it. A stock of 0 means a
// battery with nothing to fire. The income is written even when left out, so the default 0
// replaces whatever a fresh side starts with.
SetUp Armed(int level, int stock, int income = 0) {
    return [=](SideLedger& side) {
        side.radar.count = side.antiAir(level).count = 1;
        side.antiAirMissile(level).count = stock;
        side.income = income;
    };
}

void Broke(SideLedger& side) {
    side.balance = 0;
}

// Fills every row to its own limit, so nothing more can be built: at tick 25 Base then wants 0
// instead of the 800 of a fresh side.
void BuiltUp(SideLedger& side) {
    for (BuildingInfo& row : side.building) row.count = row.limit;
}

// Asks a table about a side made for this call alone, so no case can colour the next. The
// generator is new as well, and with the same seed a table that draws numbers gives the same
// weights again.
RandomAI Weigh(Table table, int tick, const SetUp& setUp, std::uint64_t seed = 1) {
    SideLedger side(BattleSide::Right, 500, StartingUpgrades());
    // Cases written with {} carry an empty function, and calling one would throw.
    if (setUp) setUp(side);
    Random random(seed);
    return table({side, tick, kPoint, random});
}

struct Cell {
    int slot;
    int tick;
    SetUp setUp;
    // A bare number sets the rate and leaves the count at its default; {20, 1} states both. The
    // count is compared with the table's value, not with its rate.
    Weight wanted;
};

void ExpectCells(Table table, std::initializer_list<Cell> cells) {
    for (const Cell& cell : cells) {
        // The index comes from the distance between addresses, which works because cell is a
        // reference into the list. A copy would make it meaningless.
        SCOPED_TRACE(fmt::format("case {}: slot {} at tick {}", &cell - cells.begin(), cell.slot, cell.tick));
        const RandomAI weights = Weigh(table, cell.tick, cell.setUp);
        EXPECT_EQ(weights.rate[cell.slot], cell.wanted.rate);
        EXPECT_EQ(weights.value[cell.slot], cell.wanted.count);
    }
}

// Cases come in pairs on both sides of a threshold. An interceptor of level 1 with 5 in stock goes
// from 20 to 100 between ticks 50 and 51, and at tick 101 a stock of 24 instead of 23 drops it
// from 80 to 20.
TEST(BotWeights, Base) {
    const auto radarsFull = [](SideLedger& side) { side.radar.count = side.radar.limit; };
    ExpectCells(BaseWeights, {{kBuildingSlot, 23, {}, 1000},
                              {kBuildingSlot, 24, {}, 20},
                              {kBuildingSlot, 25, {}, 800},
                              {kBuildingSlot, 25, BuiltUp, 0},
                              {kRadarSlot, 70, radarsFull, 0},
                              {BatterySlot(1), 1, Broke, 900},
                              {BatterySlot(2), 20, Broke, 0},
                              {BatterySlot(5), 51, Armed(5, 0), 30},
                              {InterceptorSlot(1), 50, Armed(1, 5), {20, 1}},
                              {InterceptorSlot(1), 51, Armed(1, 5), {100, 1}},
                              {InterceptorSlot(1), 101, Armed(1, 23), {80, 1}},
                              {InterceptorSlot(1), 101, Armed(1, 24), {20, 1}},
                              {InterceptorSlot(2), 101, Armed(1, 0), 0},
                              {InterceptorSlot(4), 250, Armed(4, 3), {15, 1}},
                              {InterceptorSlot(4), 251, Armed(4, 3), {80, 5}},
                              {kAttackSlot, 12, {}, 0}});
}

TEST(BotWeights, Advance) {
    ExpectCells(AdvanceWeights, {{kBuildingSlot, 13, {}, 950},
                                 {kBuildingSlot, 14, {}, 80},
                                 {kBuildingSlot, 14, Armed(1, 2, kPoint), 180},
                                 {kBuildingSlot, 17, Armed(5, 2), 280},
                                 {kBuildingSlot, 18, Armed(5, 2), 400},
                                 {kBuildingSlot, 24, Armed(4, 2), 400},
                                 {kRadarSlot, 13, {}, 80},
                                 {kRadarSlot, 14, {}, 420},
                                 {InterceptorSlot(1), 40, Armed(1, 0), {60, 1}},
                                 {InterceptorSlot(2), 20, Armed(2, 3), {90, 1}},
                                 {InterceptorSlot(5), 31, Armed(5, 3), {160, 2}},
                                 {kAttackSlot, 11, {}, 0}});
}

TEST(BotWeights, Advance2) {
    // Without allowAttack the attack slot stays at 0 even at tick 99, so the attack cases have to
    // set it. The inner function copies the income, as it runs after this one has returned.
    const auto atWar = [](int income) {
        return [=](SideLedger& side) {
            side.allowAttack = true;
            side.income = income;
        };
    };
    ExpectCells(Advance2Weights, {{kBuildingSlot, 11, Income(50), 950},
                                  {kBuildingSlot, 12, Income(50), 500},
                                  {kBuildingSlot, 12, Income(49), 850},
                                  {kBuildingSlot, 18, Income(50), 450},
                                  {kBuildingSlot, 30, Income(50), 500},
                                  {kAttackSlot, 99, {}, 0},
                                  {kAttackSlot, 12, atWar(49), 200},
                                  {kAttackSlot, 12, atWar(50), 60},
                                  {kRadiusSlot, 99, {}, 0},
                                  {kIdleSlot, 0, Broke, 30}});
}

TEST(BotWeights, Advance3) {
    ExpectCells(Advance3Weights, {{kBuildingSlot, 0, Income(79), 102},
                                  {kBuildingSlot, 0, Income(80), 99},
                                  {kRadarSlot, 13, Broke, 101},
                                  {BatterySlot(2), 30, {}, 0},
                                  {BatterySlot(2), 30, Armed(3, 0), 60},
                                  {BatterySlot(2), 5, Income(301), 100},
                                  {InterceptorSlot(4), 20, Armed(4, 0, 300), {100, 1}},
                                  {InterceptorSlot(4), 20, Armed(4, 0, 301), {100, 3}},
                                  {kAttackSlot, 40, Income(300), 0},
                                  {kUnlockSlot, 24, Broke, 20}});

    const auto richButBroke = [](SideLedger& side) {
        side.income = 301;
        side.balance = "1.5"_dec;
    };
    // Both calls use the default seed and differ in the balance alone, so the two rates can be
    // compared. The poor side gets half, rounded down: 45 would become 22.
    const float urge = Weigh(Advance3Weights, 40, Income(301)).rate[kAttackSlot];
    EXPECT_GE(urge, 40);
    EXPECT_EQ(Weigh(Advance3Weights, 40, richButBroke).rate[kAttackSlot], std::floor(urge / 2));
}

// Counts 2000 choices from one seeded generator, so the result is the same on every run. A slot
// that is not chosen has no entry at all, which lets the matchers below rule out further slots.
std::map<int, int> Picks(const RandomAI& weights) {
    Random random(7);
    std::map<int, int> picks;
    for (int i = 0; i < 2000; ++i) ++picks[weights.Choose(random)];
    return picks;
}

TEST(BotChoice, UrgentWeightsTieAndSmallOnesDrawLots) {
    using testing::ElementsAre;
    const auto about = [](int slot, int times) {
        return testing::Pair(slot, testing::AllOf(testing::Gt(times - 70), testing::Lt(times + 70)));
    };
    // Of the urgent weights just the highest count: the two at 950 share the draws evenly and 900
    // gets none.
    EXPECT_THAT(Picks({0, 950, 900, 0, 950}), ElementsAre(about(1, 1000), about(4, 1000)));
    // Small weights are shares of their sum: 95 of 100 gives about 1900 of the 2000 draws, 5 of
    // 100 about 100.
    EXPECT_THAT(Picks({0, 95, 0, 5}), ElementsAre(about(1, 1900), about(3, 100)));
    EXPECT_THAT(Picks({0, 0, 0}), ElementsAre(about(kNoSlot, 2000)));
    EXPECT_THAT(Picks(RandomAI::Idle()), ElementsAre(about(kIdleSlot, 2000)));
}

}  // namespace
}  // namespace skarnwall
