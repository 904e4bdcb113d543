/*
 * Sets up a level battle without going through the menu's buttons, and checks afterwards that the
 * object pools are whole. `StartLevel` boots the game if needed, points it at the fixture's own
 * level and swaps the menu for the play scene. The `Add` helpers then put units straight into that
 * battle, so they need it to be running.
 */
#include "support/level_test.h"

#include <set>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/placement/deployment.h"
#include "core/scene_names.h"
#include "level_battle/advice/level_advice.h"

namespace skarnwall {

AdviceLine LevelTest::ShownLine() {
    AdviceLine line = LevelAdvice(battle());
    battle().AfterDraw();
    return line;
}

LevelTest::LevelTest() {
    level.level = 1;
    level.name = "Proving ground";
    level.init.point = 100;
    level.init.incomeRate = 1;
    level.init.radar = level.init.antiAir(1) = level.init.antiTank = level.init.building(1) = 1;
    level.steps = {{1, 10, {Missile(1)}}, {2, 20, {Missile(1)}}};
}

void LevelTest::Enter(const std::string& scene) {
    // The menu's pooled widgets go back to their pools while the menu scene is still loaded; only
    // then is it replaced.
    root().ReturnbtnMapLevelInUse();
    root().ReturnbtnUpdateItemInUse();
    engine().world.UnloadScene(kMenuScene);
    engine().world.LoadScene(scene);
    driver().Wait(0.6f);
}

void LevelTest::StartLevel() {
    if (!PlayControler::Instance()) StartInMenu();
    driver().RunFrames(5);
    root().chosenMap = &root().mapData.maps.front();
    // The game gets a pointer to the fixture's member, so a test shapes `level` before this call.
    // The member stays valid because `TearDown` stops the game before the fixture is destroyed.
    root().chosenLevel = &level;
    Enter(kPlayScene);
}

// Like the three helpers below, it takes a unit from the root, deploys it at its spot and only
// then announces it to the battle. The returned reference is to a component of that unit, so don't
// use it once the unit is gone.
Building& LevelTest::AddBuilding(int kind, float x) {
    GameObject& unit = root().GetBuilding(kind, {x, 0});
    DeployBuilding(unit, 0, std::nullopt);
    battle().SpawnBuilding(unit);
    return unit.Get<Building>();
}

Radar& LevelTest::AddRadar(float x) {
    GameObject& unit = root().GetRadar({x, 0});
    DeployRadar(unit, std::nullopt);
    battle().SpawnRadar(unit);
    return unit.Get<Radar>();
}

AntiAir& LevelTest::AddBattery(int batteryLevel, float x) {
    GameObject& unit = root().GetAntiAir(batteryLevel, {x, 0});
    DeployAntiAir(unit);
    battle().SpawnAntiAir(unit);
    return unit.Get<AntiAir>();
}

AntiTank& LevelTest::AddGun(float x) {
    GameObject& unit = root().GetantiTank({x, 0});
    DeployAntiTank(unit);
    battle().SpawnAntiTank(unit);
    return unit.Get<AntiTank>();
}

Attack LevelTest::Missile(int mach, float delay) {
    // The speed bands do not overlap: 8 to 10, 12 to 14, 16 to 18, 20 to 23, 25 to 29. A higher
    // `mach` is therefore faster whatever speed is drawn.
    constexpr ByLevel<float> kSlowest{8, 12, 16, 20, 25};
    constexpr ByLevel<float> kFastest{10, 14, 18, 23, 29};
    return {AttackerTag::Rocket, kSlowest(mach), kFastest(mach), 25, 44, mach, TargetTag::Building, 1, delay};
}

Attack LevelTest::Vehicle(AttackerTag tag, int rounds, float delay) {
    // Both speed bounds are 10, which leaves no spread between vehicles.
    return {tag, 10, 10, 42, 42, 0, TargetTag::None, 1, delay, rounds, 2};
}

// Collects the pool members found among the world's root objects by kind, then compares each group
// with that kind's queue. A kind without any object in the world is not looked at.
void LevelTest::ExpectPoolsAtRest() {
    std::map<PoolKind, std::multiset<const GameObject*>> objects;
    engine().world.ForEachRoot([&](const GameObject& object) {
        const auto* member = object.Find<PoolMember>();
        if (!member) return;
        objects[member->kind].insert(&object);
        EXPECT_FALSE(object.activeSelf()) << "pool " << static_cast<int>(member->kind);
    });
    for (const auto& [kind, members] : objects) {
        // Multisets make repeats count: an object queued twice appears twice here but once in
        // `members`, so the comparison fails.
        const std::deque<GameObject*>& queue = root().pool(kind).queue();
        // The same objects, each once: none lost, none queued twice, none in another kind's queue.
        EXPECT_EQ(std::multiset<const GameObject*>(queue.begin(), queue.end()), members)
            << "pool " << static_cast<int>(kind);
        // Menu widgets may still be in use, since a menu can be showing when this is called.
        EXPECT_TRUE(IsMenuWidget(kind) || root().pool(kind).inUse().empty())
            << "pool " << static_cast<int>(kind);
    }
}

}  // namespace skarnwall
