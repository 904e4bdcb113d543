// A lost level says what let the missiles through, from what fire control found as they came.
#include "battlefield/attackers/attack_missile.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/shots/defense_weapon.h"
#include "core/pools/pool_kind.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

struct Loss {
    std::string_view cause;
    float building;
    float radar;
    int interceptors;
    int missiles;
    std::string_view line;
    /// A further radar, if any.
    float laterRadar = -1;
};

class DefeatTest : public LevelTest {};

TEST_F(DefeatTest, TheLineNamesWhatLetTheMissilesThrough) {
    constexpr float kBattery = 22;
    const Loss losses[] = {
        {"out of reach", kBattery + 10, kBattery + 4, 5, 1,
         "Your last building fell: no battery could reach the missiles."},
        // Far behind, the radar sees no missile before it is past meeting, however high it flies.
        {"seen too late", kBattery - 10, kBattery - 18, 5, 1,
         "Your last building fell: no radar saw the missiles in time."},
        {"empty", kBattery - 5, kBattery + 4, 0, 1,
         "Your last building fell: no interceptors of the missiles' level were left."},
        // Two at once: the second comes while the one battery reloads.
        {"reloading", kBattery - 5, kBattery + 4, 5, 2,
         "Your last building fell: too many missiles came at once for the reload."},
        // The ring of a radar behind meets the second missile once it is past meeting; the reload decided.
        {"reloading, then out of reach", kBattery - 5, kBattery + 4, 5, 2,
         "Your last building fell: too many missiles came at once for the reload.", kBattery - 16},
        {"missed", kBattery - 5, kBattery + 4, 5, 1, "Your last building fell: the interceptors missed."},
    };
    level.steps = {{1, 0, {Missile(1), Missile(1)}}};
    StartLevel();
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.cause);
        level.steps.front().attacks.resize(static_cast<size_t>(loss.missiles), Missile(1));
        AddBuilding(1, loss.building);
        AddBattery(1, kBattery);
        AddRadar(loss.radar);
        if (loss.laterRadar >= 0) AddRadar(loss.laterRadar);
        battle().rows.antiAirMissile(1).count = loss.interceptors;
        driver().Tap("btnFire");
        if (loss.cause == "missed") {
            // The interceptor is taken off before it bursts.
            driver().Until(
                [] { return !PlayControler::Instance()->pool(PoolKind::DefenseWeapon).inUse().empty(); },
                "the launch");
            root().Release(*root().pool(PoolKind::DefenseWeapon).inUse().front());
        }
        driver().Until("menuTitle");
        driver().Expect("menuReason", loss.line);
        driver().Tap("menuRestart");
    }
}

/// A missile fired by hand at a place, once the one before has ended.
struct Strike {
    float aim;
    int mach = 1;
    /// A unit placed just before it is fired, if any.
    std::optional<float> radar;
    std::optional<float> battery;
};

struct Fall {
    std::string_view cause;
    std::vector<float> buildings;
    float radar;
    int interceptors;
    std::vector<Strike> strikes;
    std::string_view line;
};

TEST_F(DefeatTest, TheLineWeighsEveryUnitThatFell) {
    constexpr float kBattery = 22;
    constexpr float kAhead = kBattery + 10;
    constexpr float kBehind = kBattery - 5;
    const Fall falls[] = {
        // The radar lies so far behind that no ring sees the missile before it strikes.
        {"never seen, and out of reach",
         {kAhead},
         kBattery - 18,
         5,
         {{kAhead}},
         "Your last building fell: no battery could reach the missiles."},
        // Its blast fells the building from the ground beside it.
        {"never seen, and out of reach, on the ground",
         {kAhead},
         kBattery - 18,
         5,
         {{kAhead + 1.5f}},
         "Your last building fell: no battery could reach the missiles."},
        {"above every battery",
         {kBehind},
         kBattery + 4,
         5,
         {{kBehind, 2}},
         "Your last building fell: no battery could reach the missiles."},
        {"the radar struck by a stray missile",
         {kBehind},
         kBattery + 14,
         5,
         {{kBattery + 14}, {kBehind}},
         "Your last building fell: your radar had fallen to a missile that no battery could reach, and no "
         "missile was seen after it."},
        // The radar that stood on, or the one placed after, saw the next missile too late: the base was not
        // blind.
        {"one of two radars struck by a stray missile",
         {kBattery - 10},
         kBattery + 14,
         5,
         {{.aim = kBattery + 14, .radar = kBattery - 18}, {kBattery - 10}},
         "Your last building fell: no radar saw the missiles in time."},
        {"the radar struck by a stray missile, and another placed",
         {kBattery - 10},
         kBattery + 14,
         5,
         {{kBattery + 14}, {.aim = kBattery - 10, .radar = kBattery - 18}},
         "Your last building fell: no radar saw the missiles in time."},
        // The battery that stood on, or the one placed after, could not reach the next missile: the empty
        // one's fall
        // does not decide.
        {"one of two empty batteries struck",
         {kAhead},
         kBattery + 4,
         0,
         {{.aim = kBattery, .battery = kBattery - 8}, {kAhead}},
         "Your last building fell: no battery could reach the missiles."},
        {"the empty battery struck, and another placed",
         {kAhead},
         kBattery + 4,
         0,
         {{kBattery}, {.aim = kAhead, .battery = kBattery - 8}},
         "Your last building fell: no battery could reach the missiles."},
        // One each: the last decides.
        {"two causes",
         {kAhead, kBehind},
         kBattery + 4,
         0,
         {{kAhead}, {kBehind}},
         "Your last building fell: no interceptors of the missiles' level were left."},
        {"the cause of more losses",
         {kAhead, kAhead + 1, kBehind},
         kBattery + 4,
         0,
         {{kAhead}, {kAhead + 1}, {kBehind}},
         "Your last building fell: no battery could reach the missiles."},
    };
    level.steps = {{1, 0, {Missile(1)}}};
    StartLevel();
    for (const Fall& fall : falls) {
        SCOPED_TRACE(fall.cause);
        for (const float x : fall.buildings) AddBuilding(1, x);
        AddBattery(1, kBattery);
        AddRadar(fall.radar);
        battle().rows.antiAirMissile(1).count = fall.interceptors;
        for (const Strike& strike : fall.strikes) {
            // Once the blast before it has done its harm, which comes after the missile is gone.
            if (strike.radar || strike.battery) driver().Wait(0.5f);
            if (strike.radar) AddRadar(*strike.radar);
            if (strike.battery) AddBattery(1, *strike.battery);
            GameObject& missile = root().Get();
            // Within the speeds of its level.
            const auto speed = static_cast<float>(4 * strike.mach + 5);
            missile.Get<AttackMissile>().Init(BattleManager::kMissileOrigin, {strike.aim, 0}, 34, speed,
                                              strike.mach);
            battle().SpawnEnemies(missile);
            driver().Until([] { return root().pool(PoolKind::AttackMissile).inUse().empty(); }, "the strike");
        }
        driver().Until("menuTitle");
        driver().Expect("menuReason", fall.line);
        driver().Tap("menuRestart");
    }
}

/// A game of the campaign's first level on a base laid out from `front` back: the radar, the battery, and two
/// buildings behind them, with a few interceptors and none bought later.
struct Shortage {
    std::string_view cause;
    float front;
    int interceptors;
    std::uint64_t seed;
    std::string_view line;
};

TEST_F(DefeatTest, ABaseThatRanOutOfInterceptorsIsLostToThatOnceItsBatteryFalls) {
    constexpr std::string_view kEmpty =
        "Your last building fell: no interceptors of the missiles' level were left.";
    const Shortage shortages[] = {
        {"the battery falls; the radar sees the rest", 6, 2, 1, kEmpty},
        {"the battery falls, then the radar", 26, 2, 1, kEmpty},
        {"the battery falls, then the radar, nearer the front", 16, 1, 5, kEmpty},
        // What came unseen after the radar fell felled the battery too: the radar's fall decides.
        {"the radar falls, then the battery", 16, 1, 24,
         "Your last building fell: your radar had fallen when no interceptors of the missile's level were "
         "left, and no missile was seen after it."},
    };
    for (const Shortage& shortage : shortages) {
        SCOPED_TRACE(shortage.cause);
        options.seed = shortage.seed;
        StartInMenu();
        level = root().mapData.maps.front().levels.front();
        StartLevel();
        AddRadar(shortage.front + 6);
        AddBattery(1, shortage.front + 4);
        AddBuilding(1, shortage.front);
        AddBuilding(1, shortage.front - 2);
        battle().rows.antiAirMissile(1).count = shortage.interceptors;
        while (!driver().visible("menuTitle")) {
            driver().Until([&] { return driver().visible("btnFire") || driver().visible("menuTitle"); },
                           "a wave");
            if (driver().visible("btnFire")) driver().Tap("btnFire");
        }
        // The row still shows what it is for.
        EXPECT_TRUE(battle().antiAirs.empty());
        driver().Expect("menuReason", shortage.line);
    }
}

}  // namespace
}  // namespace skarnwall
