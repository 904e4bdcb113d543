/*
 * Drives a fresh game through its menu into one campaign level, then fills the strip with
 * buildings, batteries and radars. The constructor does this in a fixed order, each step waiting
 * for the screen or object that the next one needs. The base is laid out through the level's
 * manager, a singleton that is looked up anew on each call.
 */
#include "bench/heavy_level.h"

#include <fmt/core.h>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/placement/deployment.h"
#include "bench/fresh_game.h"
#include "core/play_controler.h"
#include "level_battle/battle_manager.h"
#include "menu/main_menu.h"

namespace skarnwall {
namespace {

/// The map and level with the most kinds of missile in one wave, counted from 0.
constexpr int kMap = 3;
constexpr int kLevel = 5;
/// Units a full strip holds, as a player who builds it up for a whole level places them.
constexpr int kBuildings = 48;
// The place in the array picks the battery: index 0 asks the pool for 1 at x 19, index 4 for 5 at
// x 16.
constexpr std::array kBatteryX{19.0f, 13.0f, 24.0f, 8.0f, 16.0f};
constexpr std::array kRadarX{21.5f, 11.5f};
// Stands for balance, hit points and interceptor stock alike.
constexpr int kHardy = 1'000'000;

}  // namespace

HeavyLevel::HeavyLevel() : game(OptionsIn(scratch)) {
    RunToMenu(game, driver);
    SystemData& profile = PlayControler::Instance()->systemData;
    profile.mapIndex = kMap;
    profile.levelIndex = kLevel;
    driver.Tap("btnCampaign");
    driver.Until("mapName");
    while (MainMenu::Instance()->map->mapIndex != kMap) driver.Tap("btnNext");
    driver.Tap(fmt::format("btnMapLevel[{}]", kLevel));
    driver.Tap("btnPlayLevel");
    // LayOutBase works on the manager, so it has to exist first.
    driver.Until([] { return BattleManager::Instance() != nullptr; }, "the level");
    driver.Until("btnFire");
    LayOutBase();
}

BattleManager& HeavyLevel::battle() {
    return *BattleManager::Instance();
}

void HeavyLevel::LayOutBase() {
    PlayControler& pools = *PlayControler::Instance();
    BattleManager& base = battle();
    base.balance = kHardy;
    for (int index = 0; index < kBuildings; ++index) {
        // Steps of 2.3 wrapped at 17 keep x from 1 to just under 18 while the first argument
        // cycles through 1, 2, 3. Index 8 gives 18.4, wraps to 1.4 and stands at 2.4 with a 3.
        GameObject& unit =
            pools.GetBuilding(1 + index % 3, {1 + std::fmod(static_cast<float>(index) * 2.3f, 17.0f), 0});
        DeployBuilding(unit, 0, std::nullopt);
        base.SpawnBuilding(unit);
    }
    for (size_t index = 0; index < kBatteryX.size(); ++index) {
        GameObject& unit = pools.GetAntiAir(static_cast<int>(index) + 1, {kBatteryX.at(index), 0});
        DeployAntiAir(unit);
        base.SpawnAntiAir(unit);
    }
    for (const float x : kRadarX) {
        GameObject& unit = pools.GetRadar({x, 0});
        DeployRadar(unit, std::nullopt);
        base.SpawnRadar(unit);
    }
    // Nothing falls, so that every wave finds the same base.
    for (Building* unit : base.buildings) unit->hp = kHardy;
    for (AntiAir* unit : base.antiAirs) unit->hp = kHardy;
    for (Radar* unit : base.radars) unit->hp = kHardy;
    for (AntiAirMissileInfo& row : base.rows.antiAirMissile) row.count = kHardy;
}

}  // namespace skarnwall
