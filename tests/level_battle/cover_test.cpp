// The judgement of a base against real missiles fired across the whole of each range, and finely between its
// own samples: the units that a missile would strike before it is stopped are judged so, and no others.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <utility>

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/field.h"
#include "core/pools/pool_kind.h"
#include "core/pools/pooled_units.h"
#include "duel/battle_controller.h"
#include "level_battle/advice/advice_line.h"
#include "level_battle/advice/level_advice.h"
#include "level_battle/advice/mend_search.h"
#include "platform/timing/clock.h"
#include "support/duel_test.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

using Units = std::set<const Defender*>;

std::vector<float> Steps(float from, float to, float step) {
    std::vector<float> values;
    for (int at = 0; from + static_cast<float>(at) * step <= to + 1e-4f; ++at)
        values.push_back(from + static_cast<float>(at) * step);
    return values;
}

/// Ways across the ranges of one kind of missile.
struct Sweep {
    Span apex;
    float apexStep = 1;
    std::vector<float> speeds;
    std::vector<float> aims;
    int mach = 1;

    size_t size() const { return aims.size() * Steps(apex.from, apex.to, apexStep).size() * speeds.size(); }

    /// Calls `visit(aim, apex, speed)` for each way.
    template <typename Visit>
    void Each(Visit visit) const {
        for (const float aim : aims) {
            for (const float height : Steps(apex.from, apex.to, apexStep)) {
                for (const float speed : speeds) visit(aim, height, speed);
            }
        }
    }
};

/// Far finer than the judgement samples a band of ways: aims every `aimStep` across `aims`, apexes every
/// quarter across `apex`, and top speeds at both ends of `speed` and at each quarter of it between.
Sweep Finely(Span aims, float aimStep, Span apex, Span speed, int mach) {
    const float speedStep = speed.to > speed.from ? (speed.to - speed.from) / 4 : 1;
    return {apex, 0.25f, Steps(speed.from, speed.to, speedStep), Steps(aims.from, aims.to, aimStep), mach};
}

/// Aims about each of those places, at every `step`, within `reach`.
std::vector<float> AimsAbout(std::initializer_list<float> places, float reach, float step) {
    std::set<float> aims;
    for (const float place : places) {
        for (const float aim : Steps(place - reach, place + reach, step)) aims.insert(aim);
    }
    return {aims.begin(), aims.end()};
}

/// The units that the verdict finds would fall.
Units Judged(const Verdict& verdict, const Defence& defence) {
    Units falling;
    for (const MarkedUnit& mark : Marked(verdict, defence)) falling.insert(mark.unit);
    return falling;
}

std::string Names(const Units& units, const Defence& defence) {
    std::string names;
    const auto name = [&](const auto& list, std::string_view kind) {
        for (size_t at = 0; at < list.size(); ++at) {
            if (units.contains(list[at]))
                names += fmt::format("{} {} at {:.1f}; ", kind, at, list[at]->object().position().x);
        }
    };
    name(defence.buildings, "building");
    name(defence.batteries, "battery");
    name(defence.radars, "radar");
    name(defence.guns, "gun");
    return names.empty() ? "none" : names;
}

/// Fires one real missile, and returns the units that it damaged: by striking, or, when it was stopped too
/// low, by its falling pieces. Tells into `answered`, if given, whether a battery fired at it; every battery
/// is to be ready at the launch. `eachFrame`, if given, looks on after every frame of its flight.
template <typename Launch>
Units FireOne(Driver& driver, const Defence& defence, Launch launch, bool* answered = nullptr,
              const std::function<void()>& eachFrame = {}) {
    std::map<const Defender*, int> before;
    const auto each = [&](const auto& visit) {
        for (const Defender* unit : defence.buildings) visit(*unit);
        for (const Defender* unit : defence.batteries) visit(*unit);
        for (const Defender* unit : defence.radars) visit(*unit);
        for (const Defender* unit : defence.guns) visit(*unit);
    };
    each([&](const Defender& unit) { before[&unit] = unit.hp; });
    PlayControler& pools = *PlayControler::Instance();
    launch();
    bool fired = false;
    driver.Until(
        [&] {
            // A battery that launches reloads for some seconds after.
            fired = fired || std::ranges::any_of(defence.batteries, &AntiAir::locked);
            if (eachFrame) eachFrame();
            return pools.pool(PoolKind::AttackMissile).inUse().empty() &&
                   pools.pool(PoolKind::AttackMissilePVE).inUse().empty();
        },
        "the missile's end");
    if (answered) *answered = fired;
    // A blast touches what it damages a step after it is born.
    driver.Wait(0.05f);
    Units hit;
    each([&](const Defender& unit) {
        if (unit.hp < before[&unit]) hit.insert(&unit);
    });
    return hit;
}

/// A way of a sweep on which a real missile struck, and whether a battery fired at it.
struct Strike {
    float aim = 0;
    float apex = 0;
    float speed = 0;
    bool answered = false;
};
/// Those that struck each unit.
using Strikes = std::map<const Defender*, std::vector<Strike>>;

/// The units that real missiles strike across the sweep, each launched by `launch(aim, apex, speed)` once
/// every battery has reloaded; and, into `strikes` if given, the ways that struck each.
template <typename Launch>
Units FireAcross(Driver& driver, const Defence& defence, const Sweep& sweep, Launch launch,
                 Strikes* strikes = nullptr) {
    Units struck;
    sweep.Each([&](float aim, float apex, float speed) {
        driver.Until([&] { return std::ranges::none_of(defence.batteries, &AntiAir::locked); }, "the reload");
        bool answered = false;
        const Units hit = FireOne(
            driver, defence, [&] { launch(aim, apex, speed); }, &answered);
        struck.insert(hit.begin(), hit.end());
        for (const Defender* unit : hit) {
            if (strikes) (*strikes)[unit].push_back({aim, apex, speed, answered});
        }
    });
    return struck;
}

/// A few of the foreseen ways that strike the unit; none if none does. It looks about the unit over the
/// ranges of each threat in turn, and stops at the first threat that strikes it.
std::vector<Shot> Breakthroughs(const Defence& defence, const FireControlProbe& probe,
                                std::span<const Threat> threats, const Defender& unit) {
    ForeseenField field(defence, probe);
    std::vector<Shot> striking;
    const auto look = [&](const Shot& shot) {
        if (std::ranges::count(field.Fly(shot).damaged, &unit) > 0) striking.push_back(shot);
    };
    const float x = unit.object().position().x;
    for (auto threat = threats.begin(); striking.empty() && threat != threats.end(); ++threat) {
        for (const float aim : Steps(x - 5, x + 5, 0.25f)) {
            for (const float apex : Steps(threat->apex.from, threat->apex.to, 0.25f)) {
                for (const float speed : {threat->topSpeed.from, threat->topSpeed.to})
                    look({threat->launch, aim, apex, speed, threat->mach});
            }
        }
    }
    std::vector<Shot> ways;
    if (striking.empty()) return ways;
    // The middle one, then others spread across them: a foreseen way may end otherwise than a real one, where
    // a step's difference tells.
    std::vector<size_t> picked{striking.size() / 2};
    constexpr size_t kSpread = 4;
    for (size_t part = 0; part < kSpread; ++part) {
        const size_t at = striking.size() * part / kSpread;
        if (std::ranges::find(picked, at) == picked.end()) picked.push_back(at);
    }
    for (const size_t at : picked) ways.push_back(striking[at]);
    return ways;
}

/// Every unit that a real missile struck is judged to fall, and every unit judged so is struck by a real
/// missile: among those or, as `confirm(unit)` tells, on a way that the judgement finds. `strikes`, if given,
/// tells of the ways on which each was struck.
template <typename Confirm>
void ExpectJudgedAsStruck(const Units& judged, const Units& struck, const Defence& defence, Confirm confirm,
                          const Strikes* strikes = nullptr) {
    for (const Defender* unit : struck) {
        std::string ways;
        if (strikes && strikes->contains(unit)) {
            const std::vector<Strike>& hits = strikes->at(unit);
            const auto unanswered = std::ranges::count(hits, false, &Strike::answered);
            // One that no battery fired at, if any: what the advice line promises against.
            const auto shown = std::ranges::find(hits, false, &Strike::answered);
            const Strike& one = shown == hits.end() ? hits[hits.size() / 2] : *shown;
            ways = fmt::format(
                " {} times, {} of them with no interceptor launched, such as by the one aimed at "
                "{:.2f}, {:.2f} high, at {:.2f}",
                hits.size(), unanswered, one.aim, one.apex, one.speed);
        }
        EXPECT_TRUE(judged.contains(unit))
            << Names({unit}, defence) << "struck by real missiles" << ways << ", but judged to hold";
    }
    for (const Defender* unit : judged) {
        EXPECT_TRUE(struck.contains(unit) || confirm(*unit))
            << Names({unit}, defence) << "judged to fall, but no real missile strikes it";
    }
}

/// Where units stand: along the strip in a level, depths from the side's own end in a duel.
struct LevelLayout {
    std::vector<float> buildings;
    std::vector<float> batteries;
    std::vector<float> radars;
    std::vector<float> guns;
    /// Buildings of the tallest kind.
    std::vector<float> tall;
};

class LevelCoverTest : public LevelTest {
protected:
    /// Batteries of that level.
    static void Place(const LevelLayout& layout, int batteryLevel = 1) {
        for (const float x : layout.buildings) AddBuilding(1, x);
        for (const float x : layout.batteries) AddBattery(batteryLevel, x);
        for (const float x : layout.radars) AddRadar(x);
        for (const float x : layout.guns) AddGun(x);
        for (const float x : layout.tall) AddBuilding(kBuildingLevels, x);
    }

    static constexpr float kBattery = 22;

    void SetUp() override {
        level.steps = {{1, 0, {Missile(1)}}};
        StartLevel();
    }

    static Defence defence() { return battle().defence(); }

    /// Makes the units hard to kill, and the batteries well stocked.
    static void Harden() {
        for (Building* unit : battle().buildings) unit->hp = 1'000'000;
        for (AntiAir* unit : battle().antiAirs) unit->hp = 1'000'000;
        for (Radar* unit : battle().radars) unit->hp = 1'000'000;
        for (AntiTank* unit : battle().antiTanks) unit->hp = 1'000'000;
        for (AntiAirMissileInfo& row : battle().rows.antiAirMissile) row.count = 100'000;
    }

    static AttackMissile& Launch(const Shot& shot) {
        GameObject& missile = root().Get();
        auto& launched = missile.Get<AttackMissile>();
        launched.Init(shot.launch, {shot.aimX, 0}, shot.apex, shot.topSpeed, shot.mach);
        battle().SpawnEnemies(missile);
        return launched;
    }

    /// The units that real missiles strike across the sweep.
    Units FireAcross(const Sweep& sweep, Strikes* strikes = nullptr) {
        Harden();
        return skarnwall::FireAcross(
            driver(), defence(), sweep,
            [&](float aim, float apex, float speed) {
                Launch({BattleManager::kMissileOrigin, aim, apex, speed, sweep.mach});
            },
            strikes);
    }

    /// Whether a real missile on one of the ways that the judgement finds unanswered strikes the unit.
    bool ConfirmedByARealMissile(const Defender& unit) {
        Harden();
        for (const Shot& way :
             Breakthroughs(defence(), battle().CoverProbe(), battle().ComingThreats(), unit)) {
            driver().Until([] { return std::ranges::none_of(defence().batteries, &AntiAir::locked); },
                           "the reload");
            if (FireOne(driver(), defence(), [&] { Launch(way); }).contains(&unit)) return true;
        }
        return false;
    }

    /// Fires real missiles along a few of the ways that struck the unit in `before`, spread over all of them,
    /// and expects that none strikes it now.
    void ExpectNoLongerStruck(const Defender& unit, const Verdict& before) {
        Harden();
        std::vector<Shot> ways;
        for (const Verdict::Failure& failure : before.failures()) {
            if (failure.without.reloading.empty() && std::ranges::count(failure.damaged, &unit) > 0)
                ways.push_back(failure.shot);
        }
        const size_t fired = std::min<size_t>(ways.size(), 6);
        for (size_t pick = 0; pick < fired; ++pick) {
            const Shot& way = ways[pick * ways.size() / fired];
            driver().Until([] { return std::ranges::none_of(defence().batteries, &AntiAir::locked); },
                           "the reload");
            EXPECT_FALSE(FireOne(driver(), defence(), [&] { Launch(way); }).contains(&unit))
                << Names({&unit}, defence()) << "still struck by the one aimed at " << way.aimX << ", "
                << way.apex << " high";
        }
    }

    /// The wave's one attack, 28 to 42 high as the campaign draws missiles of every level; by default of its
    /// first kind.
    void Wave(float rate, TargetTag target = TargetTag::Building, int mach = 1, Span speed = {8, 10}) {
        level.steps.front().attacks = {
            {AttackerTag::Rocket, speed.from, speed.to, 28, 42, mach, target, rate}};
        battle().Reset();
        battle().RestartGame();
    }

    /// What became of one missile: whether a battery fired at it, where it was when the ring that called
    /// fire control saw it, and what it damaged.
    struct Flown {
        bool answered = false;
        Vec2 sightedAt;
        Units damaged;

        /// One flight: the same steps, so the same sighting to the last figure, not a step apart.
        bool same(const Flown& other) const {
            return answered == other.answered && (sightedAt - other.sightedAt).length() <= 1e-4f &&
                   damaged == other.damaged;
        }
    };

    /// The shot as the judgement foresees it.
    static Flown Foreseen(const Shot& shot) {
        const Fate fate = ForeseenField(defence(), battle().CoverProbe()).Fly(shot);
        return {fate.answeredBy != nullptr, fate.sightedAt, {fate.damaged.begin(), fate.damaged.end()}};
    }

    /// The shot as a real missile, launched as a wave launches it, flies it.
    Flown Real(const Shot& shot) {
        Harden();
        driver().Until([] { return std::ranges::none_of(battle().antiAirs, &AntiAir::locked); },
                       "the reload");
        Flown flown;
        const AttackMissile* real = nullptr;
        flown.damaged = FireOne(
            driver(), defence(), [&] { real = &Launch(shot); }, nullptr,
            [&] {
                // It is locked in the frame whose contact called fire control, and stands there until the
                // next.
                if (real->locked && !std::exchange(flown.answered, true))
                    flown.sightedAt = real->object().position();
            });
        return flown;
    }
};

TEST_F(LevelCoverTest, JudgesSoExactlyTheUnitsThatRealMissilesStrike) {
    const LevelLayout layouts[] = {
        // Buildings behind the battery, the radar beside it: all hold.
        {{kBattery - 6, kBattery - 3}, {kBattery}, {kBattery + 3}},
        // A radar far ahead, where the missiles that land about it cannot be met: it falls, and then the
        // rest.
        {{kBattery - 6}, {kBattery}, {kBattery + 8}},
        // Buildings at both ends of the strip.
        {{3, 38}, {20}, {23}},
        // A gun beyond the battery's reach falls as a building there would; one behind it holds.
        {{kBattery - 6}, {kBattery}, {kBattery + 3}, {kBattery - 3, kBattery + 9}},
    };
    for (const LevelLayout& layout : layouts) {
        Wave(0.5f);
        Place(layout);
        std::vector<float> places = layout.buildings;
        places.insert(places.end(), layout.radars.begin(), layout.radars.end());
        places.insert(places.end(), layout.batteries.begin(), layout.batteries.end());
        places.insert(places.end(), layout.guns.begin(), layout.guns.end());
        const Units judged = Judged(battle().BaseCover(), defence());
        std::set<float> aims;
        for (const float place : places) {
            for (const float aim : Steps(place - 2.5f, place + 2, 0.5f)) aims.insert(aim);
        }
        const Units struck = FireAcross({{28, 42}, 2, {8, 10}, {aims.begin(), aims.end()}});
        EXPECT_EQ(Names(judged, defence()), Names(struck, defence()))
            << "layout with a radar at " << layout.radars.front();
    }
}

/// A layout and the wave that it faces, judged to hold today, with a band of ways between the judgement's
/// samples through which real missiles strike all the same.
struct Lapse {
    std::string_view what;
    LevelLayout layout;
    /// Of the wave's missiles, and of the batteries.
    int level = 1;
    Span speed;
    /// The band: where the missiles land, at every `aimStep`, and their apexes.
    Span aims;
    float aimStep = 0.03f;
    Span apexes;
    /// Of the wave's missiles, the share aimed at a building.
    float rate = 0.5f;
};

TEST_F(LevelCoverTest, JudgesToFallWhatRealMissilesStrikeBetweenItsSamples) {
    // Each judged to hold today. Level-1 units and the campaign's missiles of the row's level, 28 to 42 high,
    // half of them aimed at a building and half landing anywhere unless the row says otherwise.
    const Lapse lapses[] = {
        // The battery, by missiles that land just ahead of it, low.
        {"L1", {{12}, {22}, {16.2f}}, 1, {8, 10}, {24.22f, 24.49f}, 0.03f, {28, 29.5f}},
        // The radar ahead of the battery.
        {"L2", {{16}, {19.85f}, {25}}, 1, {8, 10}, {27.22f, 27.49f}, 0.03f, {28, 30.5f}},
        // The radar, through a band a few hundredths wide.
        {"L3", {{16}, {22}, {27.05f}}, 1, {8, 10}, {29.4f, 29.55f}, 0.01f, {28, 28.75f}},
        // The building far behind a level-3 battery, by the highest missiles of level 3.
        {"L4", {{8.5f}, {22}, {25}}, 3, {14, 16}, {4.98f, 5.22f}, 0.03f, {41, 42}},
        // A level-4 battery, by missiles of level 4.
        {"L5", {{16}, {22}, {19}}, 4, {17, 19}, {25.6f, 25.8f}, 0.01f, {28, 29}},
        // Found by flying foreseen missiles every 0.04 of aim, every 0.5 of apex and at three speeds about
        // random layouts of a battery with a radar beside it, and firing real ones where the judgement had
        // found nothing. The farther of two buildings, by the highest missiles of level 2:
        {"F1", {{13.4f, 8.85f}, {22.2f}, {19.05f}}, 2, {11, 13}, {5.75f, 5.95f}, 0.02f, {41, 42}},
        // and a level-3 battery with two buildings behind it, by missiles of level 3 that land ahead of it.
        {"F2", {{14.9f, 18.8f}, {28.45f}, {23.9f}}, 3, {14, 16}, {31.5f, 31.72f}, 0.02f, {28, 29.5f}},
        // Found by judging random layouts twice, the second time halving the boxes by other rules, and firing
        // real missiles where the verdicts differed. A level-3 battery, through a lapse among the lowest
        // missiles that is a few hundredths wide and a quarter of a unit high:
        {"F3",
         {{4.11f, 10.41f}, {18.54f, 3.11f}, {14.82f}},
         3,
         {14, 16},
         {21.78f, 21.86f},
         0.02f,
         {28, 28.5f}},
        // and the building at the far end, by low missiles of level 2 all aimed at it, between ways that the
        // one battery answers alike.
        {"F4", {{36.33f}, {28.31f}, {33.99f}}, 2, {11, 13}, {36.2f, 36.4f}, 0.02f, {28, 28.5f}, 1},
    };
    for (const Lapse& lapse : lapses) {
        SCOPED_TRACE(lapse.what);
        Wave(lapse.rate, TargetTag::Building, lapse.level, lapse.speed);
        Place(lapse.layout, lapse.level);
        const Units judged = Judged(battle().BaseCover(), defence());
        const Sweep band = Finely(lapse.aims, lapse.aimStep, lapse.apexes, lapse.speed, lapse.level);
        Strikes strikes;
        const Units struck = FireAcross(band, &strikes);
        ASSERT_FALSE(struck.empty()) << "no real missile of the " << band.size() << " strikes in the band";
        ExpectJudgedAsStruck(
            judged, struck, defence(), [&](const Defender& unit) { return ConfirmedByARealMissile(unit); },
            &strikes);
    }
}

TEST_F(LevelCoverTest, OffersOnlyAMendThatRealMissilesNoLongerBreakThrough) {
    // Bases that new players laid out: a radar three quarters along the strip; buildings at both ends of it,
    // the battery between; a radar far ahead of the buildings.
    const LevelLayout layouts[] = {{{12}, {22}, {30}}, {{2, 38}, {20}, {21}}, {{12, 13.5f}, {8}, {37}}};
    for (const LevelLayout& layout : layouts) {
        SCOPED_TRACE(fmt::format("radar at {}", layout.radars.front()));
        Wave(0.5f);
        Place(layout);
        battle().balance = 1000;
        const Verdict before = battle().BaseCover();
        AdviceLine line = ShownLine();
        for (int picture = 0; picture < 10'000 && line.mendKey == "advice_mend_searching"; ++picture)
            line = ShownLine();
        ASSERT_TRUE(line.spot) << line.key;
        ASSERT_GE(line.spot->x, 0);
        ASSERT_LE(line.spot->x, field::kStripWidth);
        Units falling;
        for (const MarkedUnit& mark : line.marked) falling.insert(mark.unit);
        // Placed where the line shows, it clears some of what was marked, and the missiles that struck those
        // before strike them no more.
        const AdviceSpot& spot = *line.spot;
        if (spot.unit.kind == UnitKind::Radar) {
            AddRadar(spot.x);
        } else {
            AddBattery(spot.unit.level, spot.x);
        }
        const Verdict& after = battle().BaseCover();
        Units cleared;
        for (const Defender* unit : falling) {
            if (after.of(*unit) == Breach::None) cleared.insert(unit);
        }
        ASSERT_FALSE(cleared.empty()) << "the mend clears none of " << Names(falling, defence());
        for (const Defender* unit : cleared) ExpectNoLongerStruck(*unit, before);
    }
}

TEST_F(LevelCoverTest, OffersNoMendFoundForTheBaseAsItStoodBeforeWhileTheNewOneIsJudged) {
    Wave(0.5f);
    Place({{12}, {22}, {30}});
    const MendAsk ask{.options = {{{UnitKind::AntiAir, 1}, battle().rows.antiAir(1).cost, true}},
                      .strip = {0, field::kStripWidth}};
    CoverWatch watch;
    MendSearch search;
    watch.Settle(defence(), battle().ComingWave(), battle().CoverProbe());
    search.Settle(watch, defence(), battle().ComingWave(), battle().CoverProbe(), ask);
    ASSERT_TRUE(search.done());
    ASSERT_TRUE(search.found());
    AddBuilding(1, 3);
    // As the line reads them before a picture, and after the picture, which begins judging anew.
    watch.Look(defence(), battle().ComingWave());
    search.Look(watch, ask);
    EXPECT_FALSE(search.done()) << "the mend of the base before is offered before the next picture";
    watch.Follow(defence(), battle().ComingWave(), battle().CoverProbe(), std::chrono::nanoseconds(1));
    ASSERT_EQ(watch.judged(), nullptr);
    search.Follow(watch, defence(), battle().ComingWave(), battle().CoverProbe(), ask,
                  std::chrono::nanoseconds::max());
    EXPECT_FALSE(search.done()) << "the mend of the base before is still offered";
}

TEST_F(LevelCoverTest, FindsTheGapBetweenTwoBatteriesThatFailAtOppositeEndsOfTheRange) {
    Wave(1);
    Place({{20}, {12, 34.2f}, {38.2f}});
    Building& building = *battle().buildings.front();
    EXPECT_NE(battle().BaseCover().of(building), Breach::None);
    EXPECT_TRUE(ConfirmedByARealMissile(building));
}

TEST_F(LevelCoverTest, CountsAMissileThatStrikesATallBuildingBeforeItsInterceptorBursts) {
    Wave(1);
    AddBattery(1, kBattery);
    AddRadar(kBattery + 4);
    Building& tall = AddBuilding(kBuildingLevels, kBattery + 7);
    ASSERT_GT(tall.height, 9);
    EXPECT_NE(battle().BaseCover().of(tall), Breach::None);
    EXPECT_TRUE(ConfirmedByARealMissile(tall));
}

TEST_F(LevelCoverTest, CountsTheMissilesAimedFarthestBehindATallBuilding) {
    // The enemy aims up to the building's height over the missile's apex behind it, times that height.
    Wave(1, TargetTag::Building, 2, {12, 14});
    Place({{}, {7.94f, 35.42f}, {30}, {6.86f}}, 2);
    Building& tall = AddBuilding(kBuildingLevels, 34.38f);
    EXPECT_NE(battle().BaseCover().of(tall), Breach::None);
    EXPECT_TRUE(ConfirmedByARealMissile(tall));
}

TEST_F(LevelCoverTest, AsksFireControlWhereARealMissileEntersTheRing) {
    AddBuilding(1, kBattery - 4);
    AntiAir& battery = AddBattery(1, kBattery);
    AddRadar(kBattery + 3);
    Harden();
    constexpr Shot kShot{BattleManager::kMissileOrigin, kBattery - 4, 35, 9, 1};
    GameObject& missile = root().Get();
    auto& real = missile.Get<AttackMissile>();
    real.Init(kShot.launch, {kShot.aimX, 0}, kShot.apex, kShot.topSpeed, kShot.mach);
    battle().SpawnEnemies(missile);
    driver().Until([&] { return real.locked; }, "the sighting");
    const Vec2 realSighting = real.object().position();
    ASSERT_TRUE(battery.locked);
    driver().Until([] { return battle().enemies.empty(); }, "the missile's end");

    const Fate foreseen = ForeseenField(defence(), battle().CoverProbe()).Fly(kShot);
    ASSERT_EQ(foreseen.answeredBy, &battery);
    // Within a step of the way: the warhead's own size counts.
    EXPECT_NEAR(foreseen.sightedAt.x, realSighting.x, kShot.topSpeed * Clock::kStep);
}

TEST_F(LevelCoverTest, FliesAForeseenMissileAsTheRealOneOfTheSameShot) {
    // As an outside review found them: a wave of mach-3 missiles against a level-3 battery, on two ways where
    // a step of difference decides. On the first the battery can meet the missile where the ring sees it on
    // one step and not on the next; the second strikes the ground on one step, the building on the next.
    Wave(1, TargetTag::Building, 3, {14, 16});
    AddBuilding(1, 8.5f);
    AddBattery(3, kBattery);
    AddRadar(kBattery + 3);
    for (const float apex : {41.5f, 42.0f}) {
        SCOPED_TRACE(fmt::format("apex {}", apex));
        const Shot shot{BattleManager::kMissileOrigin, 5.05f, apex, 14, 3};
        const Flown foreseen = Foreseen(shot);
        const Flown real = Real(shot);
        EXPECT_EQ(foreseen.answered, real.answered);
        EXPECT_NEAR(foreseen.sightedAt.x, real.sightedAt.x, 1e-4f);
        EXPECT_NEAR(foreseen.sightedAt.y, real.sightedAt.y, 1e-4f);
        EXPECT_EQ(Names(foreseen.damaged, defence()), Names(real.damaged, defence()));
    }
    // And every way of the band about them, where the warhead also meets the building or the ground within a
    // hundredth of the one or the other: a polygon's sensor touches that much sooner.
    std::vector<std::string> otherwise;
    Finely({4.98f, 5.22f}, 0.03f, {41, 42}, {14, 16}, 3).Each([&](float aim, float apex, float speed) {
        const Shot shot{BattleManager::kMissileOrigin, aim, apex, speed, 3};
        if (!Foreseen(shot).same(Real(shot)))
            otherwise.push_back(fmt::format("aimed at {:.2f}, {:.2f} high, at {:.2f}", aim, apex, speed));
    });
    EXPECT_TRUE(otherwise.empty()) << otherwise.size() << " ways of the band fly otherwise than foreseen, "
                                   << "such as the one " << otherwise.front();
}

TEST_F(LevelCoverTest, EndsAForeseenFlightAsTheRealOneEnds) {
    struct Way {
        std::string_view what;
        LevelLayout layout;
        /// Of the missile and the batteries.
        int level = 1;
        Shot shot;
        /// Where a building of the tallest kind stands besides; none for a negative place.
        float tall = -1;
    };
    const Vec2 origin = BattleManager::kMissileOrigin;
    const Way ways[] = {
        // It strikes the tall building far from that building's left edge, where its blast reaches the gun
        // beside it too.
        {"the top of a tall building",
         {{}, {19.55f}, {31.74f}, {5.34f}},
         2,
         {origin, 1.5f, 35, 13, 2},
         2.46f},
        // Stopped just short of a battery: the pieces of a broken missile reach less far than an air blast.
        {"pieces above a battery",
         {{2.7f, 18.68f}, {28.1f, 35.35f}, {17.13f}},
         1,
         {origin, 25.45f, 28.5f, 9, 1}},
        // It is already inside the ring when it comes within the battery's reach: fire control, called only
        // as it entered, sends nothing.
        {"inside the ring", {{30.01f}, {2.91f}, {29.32f}}, 1, {origin, 9.85f, 28.5f, 8, 1}},
        // A fast missile grazes the far top corner of the tall building, its warhead's centre still above the
        // top, and would go on past it: it strikes there, not on the ground beyond.
        {"the far top corner of a tall building", {}, 4, {origin, 6.6f, 30, 19, 4}, 20},
        // Its interceptor bursts in the very step that it strikes the tall building: the strike is taken, and
        // its blast, wider than the pieces would fall, reaches the building beside too.
        {"a strike as the interceptor bursts",
         {{25.22f}, {13.31f}, {18.29f}},
         4,
         {origin, 19.3f, 35.5f, 19, 4},
         22.08f},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        battle().Reset();
        battle().RestartGame();
        Place(way.layout, way.level);
        if (way.tall >= 0) AddBuilding(kBuildingLevels, way.tall);
        const Flown foreseen = Foreseen(way.shot);
        const Flown real = Real(way.shot);
        EXPECT_EQ(foreseen.answered, real.answered);
        EXPECT_EQ(Names(foreseen.damaged, defence()), Names(real.damaged, defence()));
    }
}

/// A judgement so fine that no answer can change between its samples.
Units FineJudgement(const Defence& defence, const std::vector<Threat>& threats,
                    const FireControlProbe& probe) {
    ForeseenField field(defence, probe);
    Units threatened;
    for (const Threat& threat : threats) {
        for (const ForeseenField::Target& target : field.targets()) {
            const Rect box = target.shape.bounds;
            for (const float aim : Steps(box.min.x - 5, box.max.x + 3, 0.125f)) {
                for (const float apex : Steps(threat.apex.from, threat.apex.to, 0.25f)) {
                    for (const float speed : Steps(threat.topSpeed.from, threat.topSpeed.to, 1)) {
                        const Fate fate = field.Fly({threat.launch, aim, apex, speed, threat.mach});
                        threatened.insert(fate.damaged.begin(), fate.damaged.end());
                    }
                }
            }
        }
    }
    return threatened;
}

TEST_F(LevelCoverTest, MissesNoAnswerThatAFineSweepOfEachRangeFinds) {
    const LevelLayout layouts[] = {
        {{20}, {12, 34.2f}, {38.2f}},
        {{kBattery - 6}, {kBattery}, {kBattery + 8}},
        {{kBattery - 12, kBattery + 6}, {kBattery}, {kBattery + 4}},
        // A radar ahead of two batteries, and a gun far ahead of it.
        {{21.51f}, {10.7f, 2.06f}, {17.74f}, {34.22f}},
    };
    for (const LevelLayout& layout : layouts) {
        Wave(0.5f);
        Place(layout);
        const Units judged = Judged(battle().BaseCover(), defence());
        const Units fine = FineJudgement(defence(), battle().ComingThreats(), battle().CoverProbe());
        EXPECT_EQ(Names(judged, defence()), Names(fine, defence()));
    }
}

TEST_F(LevelCoverTest, AimsAtAnyUnitWhileNoneOfTheKindWantedStands) {
    // Missiles aimed at guns, while none stands, come down on whatever does: on the radar far ahead too.
    Wave(1, TargetTag::AntiTank);
    Place({{kBattery - 6}, {kBattery}, {kBattery + 8}});
    const Radar& radar = *battle().radars.front();
    EXPECT_NE(battle().BaseCover().of(radar), Breach::None);
    EXPECT_TRUE(ConfirmedByARealMissile(radar));
    // Once a gun stands behind the battery, they come down on it alone.
    AddGun(kBattery - 3);
    EXPECT_TRUE(battle().BaseCover().holds()) << Names(Judged(battle().BaseCover(), defence()), defence());
}

TEST_F(LevelCoverTest, LetsMissilesLandAnywhereWhereTheEnemyAimsThemSo) {
    // A missile lands at random when its draw goes above its rate, or when it has no target.
    const std::tuple<float, TargetTag, bool> attacks[] = {
        {1, TargetTag::Building, false},
        {0.5f, TargetTag::Building, true},
        {1, TargetTag::None, true},
    };
    for (const auto& [rate, target, anywhere] : attacks) {
        Wave(rate, target);
        ASSERT_EQ(battle().ComingThreats().size(), 1);
        EXPECT_EQ(battle().ComingThreats().front().anywhere.has_value(), anywhere) << rate;
    }
}

TEST_F(LevelCoverTest, JudgesAgainWhenWhatItDependsOnChanges) {
    Wave(1);
    Building& building = AddBuilding(1, kBattery - 4);
    AntiAir& battery = AddBattery(1, kBattery);
    Radar& radar = AddRadar(kBattery + 3);
    const auto ring = [&radar]() -> GameObject& { return radar.object().child(pooled_child::kRangeCircle); };
    const Vec2 scale = ring().localScale;
    ASSERT_TRUE(battle().BaseCover().holds());
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"the battery moved",
         [&] {
             battery.object().SetPosition({kBattery - 20, 0});
         }},
        {"the battery's range", [&] { battery.radius = 3; }},
        {"the radar's ring",
         [&] {
             ring().localScale = {0.1f, 0.1f};
         }},
        {"the building moved",
         [&] {
             building.object().SetPosition({kBattery + 9, 0});
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(battle().BaseCover().holds());
        make();
        EXPECT_FALSE(battle().BaseCover().holds());
        battery.object().SetPosition({kBattery, 0});
        battery.radius = root().systemData.antiAir(1).radius;
        ring().localScale = scale;
        building.object().SetPosition({kBattery - 4, 0});
    }
}

TEST_F(LevelCoverTest, SpreadsItsWorkOverPicturesAndHasNoVerdictWhileItJudges) {
    Wave(1);
    AddBuilding(1, kBattery - 4);
    AntiAir& battery = AddBattery(1, kBattery);
    AddRadar(kBattery + 3);
    // So short a budget that a picture flies one way.
    CoverWatch watch;
    const auto picture = [&watch] {
        watch.Follow(defence(), battle().ComingWave(), battle().CoverProbe(), std::chrono::nanoseconds(1));
    };
    picture();
    int pictures = 1;
    for (; !watch.judged(); ++pictures) picture();
    EXPECT_GT(pictures, 2);
    EXPECT_TRUE(watch.judged()->holds());

    // The line reads the watch before a picture, and the judging follows after it.
    battery.object().SetPosition({kBattery - 20, 0});
    watch.Look(defence(), battle().ComingWave());
    EXPECT_EQ(watch.known(), nullptr) << "a verdict of the base as it stood before, before any judging";
    picture();
    EXPECT_EQ(watch.judged(), nullptr) << "a verdict of the base as it stood before";
    while (!watch.judged()) picture();
    EXPECT_FALSE(watch.judged()->holds());
}

TEST_F(LevelCoverTest, JudgesASecondMissileWithinTheReloadUntilABatteryMoreSharesTheSalvo) {
    // Two missiles a second apart at the buildings, as the fourth level sends them.
    level.steps.front().attacks = {{AttackerTag::Rocket, 8, 10, 28, 42, 1, TargetTag::Building, 1, 6},
                                   {AttackerTag::Rocket, 8, 10, 28, 42, 1, TargetTag::Building, 1, 1}};
    battle().Reset();
    battle().RestartGame();
    // As a newcomer laid it out, and lost it under a line that called it ready.
    Place({{3.6f, 5.2f, 6.8f, 8.8f}, {11.6f}, {13.2f}});
    const Units reloading = [] {
        Units units;
        for (const Defender* unit : defence().units()) {
            if (battle().BaseCover().of(*unit) == Breach::Reloading) units.insert(unit);
        }
        return units;
    }();
    ASSERT_THAT(reloading, testing::Not(testing::IsEmpty()));
    Harden();
    // Two real missiles on one way, a second apart: the battery answers the first and is still reloading when
    // the second comes.
    const Building& aimedAt = *battle().buildings.back();
    ASSERT_TRUE(reloading.contains(&aimedAt)) << Names(reloading, defence());
    const Shot way{BattleManager::kMissileOrigin, aimedAt.object().position().x, 35, 9, 1};
    const Units struck = FireOne(driver(), defence(), [&] {
        Launch(way);
        driver().Wait(1);
        Launch(way);
    });
    EXPECT_TRUE(struck.contains(&aimedAt));
    // A battery more right beside it shares the salvo.
    AddBattery(1, 10.4f);
    for (const Defender* unit : defence().units())
        EXPECT_NE(battle().BaseCover().of(*unit), Breach::Reloading);
}

TEST_F(LevelCoverTest, KeepsOnlyTheFlightsThatAChangeCannotMeetAndJudgesAsAfresh) {
    Wave(0.5f);
    Place({{kBattery - 12, kBattery - 9}, {kBattery}, {kBattery + 3}});
    const auto follow = [] {
        while (!battle().FollowCover().judged()) {
        }
        return Judged(*battle().coverWatch().judged(), defence());
    };
    follow();
    const long long before = battle().coverWatch().stepsFlown();
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a building among the others", [] { AddBuilding(1, kBattery - 10.5f); }},
        {"a battery ahead of the others", [] { AddBattery(1, kBattery + 1.5f); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        const long long start = battle().coverWatch().stepsFlown();
        const Units kept = follow();
        CoverWatch fresh;
        const Units afresh =
            Judged(fresh.Settle(defence(), battle().ComingWave(), battle().CoverProbe()), defence());
        EXPECT_EQ(Names(kept, defence()), Names(afresh, defence()));
        EXPECT_LT(battle().coverWatch().stepsFlown() - start, fresh.stepsFlown() * 3 / 4)
            << "of " << fresh.stepsFlown() << " steps afresh, and " << before << " before the change";
    }
}

TEST(VerdictTest, KeepsTheGraverCauseWhateverTheOrder) {
    const Radar first;
    const Radar second;
    Verdict verdict;
    verdict.Add(first, Breach::Unseen);
    verdict.Add(first, Breach::OutOfReach);
    verdict.Add(second, Breach::OutOfReach);
    verdict.Add(second, Breach::Unseen);
    verdict.Add(second, Breach::None);
    EXPECT_EQ(verdict.of(first), Breach::OutOfReach);
    EXPECT_EQ(verdict.of(second), Breach::OutOfReach);
}

TEST(VerdictTest, ForgetsAUnitOnceItIsTakenFromItsPoolAgain) {
    Radar radar;
    Verdict verdict;
    verdict.Add(radar, Breach::Unseen);
    ASSERT_EQ(verdict.of(radar), Breach::Unseen);
    radar.OnEnable();
    EXPECT_EQ(verdict.of(radar), Breach::None) << "a unit placed anew wears the mark of the one before";
}

class DuelCoverTest : public DuelTest {
protected:
    static Vec2 Ground(BattleSide side, float depth) {
        return {side == BattleSide::Left ? depth : field::kDuelWidth - depth, 0};
    }

    static Defence defence() { return own().defence(); }

    /// Buildings, batteries of `mach`'s level and radars at those depths from the side's own end.
    void Lay(BattleSide side, const LevelLayout& layout, int batteryLevel = 1) {
        Begin({side});
        SparringPartner(enemy()).PlaceBuilding(1, 2);
        Random dice(3);
        BotController hands(own(), kHighestIntelligence, dice);
        for (const float depth : layout.buildings)
            own().DragItemEndBuilding(hands.InstanceBuilding(1, Ground(side, depth)));
        for (const float depth : layout.batteries)
            own().DragItemEndAntiAir(hands.InstanceAntiAir(batteryLevel, Ground(side, depth)));
        for (const float depth : layout.radars)
            own().DragItemEndRadar(hands.InstanceRadar(Ground(side, depth)));
        for (const float depth : layout.tall)
            own().DragItemEndBuilding(hands.InstanceBuilding(kBuildingLevels, Ground(side, depth)));
        for (Building* unit : own().buildings) unit->hp = 1'000'000;
        for (AntiAir* unit : own().antiAirs) unit->hp = 1'000'000;
        for (Radar* unit : own().radars) unit->hp = 1'000'000;
        for (int level = 1; level <= kMissileLevels; ++level) own().antiAirMissile(level).count = 100'000;
    }

    /// Whether a real missile on one of the ways that the judgement finds unanswered strikes the unit.
    bool ConfirmedByARealMissile(const Defender& unit) {
        for (const Shot& way :
             Breakthroughs(defence(), duel().CoverProbe(own()), duel().ThreatsTo(own()), unit)) {
            driver().Until([] { return std::ranges::none_of(own().antiAirs, &AntiAir::locked); },
                           "the reload");
            const Units hit = FireOne(driver(), defence(), [&] {
                duel().FireAttack({.speedFrom = way.topSpeed,
                                   .heightFrom = way.apex,
                                   .mach = way.mach,
                                   .position = {way.aimX, 0}},
                                  enemy().side);
            });
            if (hit.contains(&unit)) return true;
        }
        return false;
    }

    /// Aims are depths from the side's own end.
    Units FireAcross(const Sweep& sweep, Strikes* strikes = nullptr) {
        return skarnwall::FireAcross(
            driver(), defence(), sweep,
            [&](float depth, float apex, float speed) {
                duel().FireAttack({.speedFrom = speed,
                                   .heightFrom = apex,
                                   .mach = sweep.mach,
                                   .position = Ground(own().side, depth)},
                                  enemy().side);
            },
            strikes);
    }
};

TEST_F(DuelCoverTest, JudgesSoExactlyTheUnitsThatRealMissilesStrikeOnEitherSide) {
    const FlightRange& flight = AttackFlight(1);
    for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
        SCOPED_TRACE(side == BattleSide::Left ? "left" : "right");
        const LevelLayout layout{{10, 30}, {24}, {28}};
        Lay(side, layout);
        const Units judged = Judged(duel().CoverOf(own()), defence());
        // Every unit that real missiles strike is judged so,
        const Units struck = FireAcross({{flight.lowestApex, flight.highestApex},
                                         2,
                                         {flight.slowest, flight.fastest},
                                         AimsAbout({10, 24, 28, 30}, 4, 1)});
        for (const Defender* unit : struck) EXPECT_TRUE(judged.contains(unit)) << Names({unit}, defence());
        // and a real missile strikes each unit judged so, on a way that the judgement finds.
        for (const Defender* unit : judged)
            EXPECT_TRUE(ConfirmedByARealMissile(*unit)) << Names({unit}, defence());
        EXPECT_FALSE(judged.empty());
    }
}

TEST_F(DuelCoverTest, JudgesToFallWhatRealMissilesStrikeBetweenItsSamplesOnEitherSide) {
    const FlightRange& flight = AttackFlight(1);
    const Span speed{flight.slowest, flight.fastest};
    const float lowest = flight.lowestApex;
    const Lapse lapses[] = {
        // Once judged to hold: the battery, by the enemy's lowest missiles of level 1 that land just ahead of
        // it.
        {"D1", {{12}, {22}, {18}}, 1, speed, {24.2f, 24.4f}, 0.01f, {lowest, lowest + 1}},
        // The building at the front, by missiles that land within the last unit of the strip, which the
        // enemy may tap as well as any other.
        {"D2", {{37.83f}, {33.67f}, {35.45f}}, 1, speed, {39.6f, 40}, 0.1f, {lowest, lowest + 1}},
        // Once judged to hold: a tall building, by flat ones that come down on its roof from about fourteen
        // units beyond it.
        {"D3", {{}, {22.77f}, {29.81f}, {}, {19.84f}}, 1, speed, {5.4f, 5.8f}, 0.1f, {39, 40}},
        // Once judged to hold when the judgement's bound on steps cut its halving short before it came to
        // them: the radar, by missiles that land just ahead of it, between samples that all hold.
        {"D4", {{7.44f}, {14.12f}, {18.31f}}, 1, speed, {20.4f, 20.64f}, 0.04f, {30, 32}},
        // A tall building with the battery behind it, by the highest missiles that land about fifteen units
        // beyond it: only the reach of the flattest ways takes their landings in, though they are not the
        // flattest themselves.
        {"D5", {{}, {13.95f}, {25.66f}, {}, {15.51f}}, 1, speed, {0.3f, 0.7f}, 0.1f, {39, 40}},
    };
    for (const Lapse& lapse : lapses) {
        const Sweep band = Finely(lapse.aims, lapse.aimStep, lapse.apexes, lapse.speed, lapse.level);
        for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
            // A battery of a higher level meets those missiles as well, and the judgement weighs the enemy's
            // missiles up to its level.
            for (const int batteryLevel : {lapse.level, 3}) {
                SCOPED_TRACE(fmt::format("{}; {} side, level-{} battery", lapse.what,
                                         side == BattleSide::Left ? "left" : "right", batteryLevel));
                Lay(side, lapse.layout, batteryLevel);
                const Units judged = Judged(duel().CoverOf(own()), defence());
                Strikes strikes;
                const Units struck = FireAcross(band, &strikes);
                ASSERT_FALSE(struck.empty())
                    << "no real missile of the " << band.size() << " strikes in the band";
                ExpectJudgedAsStruck(
                    judged, struck, defence(),
                    [&](const Defender& unit) { return ConfirmedByARealMissile(unit); }, &strikes);
            }
        }
    }
}

TEST_F(DuelCoverTest, FindsTheUnguardedLayoutsThatRealMissilesBreakThrough) {
    struct Case {
        std::string_view what;
        LevelLayout layout;
    };
    const Case cases[] = {
        {"two batteries that fail at opposite ends of the range", {{16}, {8.9f, 33.6f}, {37.6f}}},
        {"a building far behind the battery", {{7}, {24}, {28}}},
        {"a building in front of the battery", {{30}, {24}, {28}}},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        Lay(BattleSide::Left, shown.layout);
        Building& building = *own().buildings.front();
        EXPECT_NE(duel().CoverOf(own()).of(building), Breach::None);
        EXPECT_TRUE(ConfirmedByARealMissile(building));
    }
}

TEST_F(DuelCoverTest, JudgesTheMissilesOfEveryLevelThatItsBatteriesCouldStop) {
    // Against its level-2 battery, the enemy's level-2 missiles come in higher and faster than level 1's,
    // over a building that level 1's do not reach.
    Lay(BattleSide::Left, {{8}, {24}, {26}}, 2);
    const std::vector<Threat> threats = duel().ThreatsTo(own());
    ASSERT_EQ(threats.size(), 2);
    const Verdict whole = JudgeCover(defence(), threats, duel().CoverProbe(own()));
    const Verdict firstOnly = JudgeCover(defence(), {threats.begin(), 1}, duel().CoverProbe(own()));
    EXPECT_NE(Names(Judged(whole, defence()), defence()), Names(Judged(firstOnly, defence()), defence()));
}

}  // namespace
}  // namespace skarnwall
