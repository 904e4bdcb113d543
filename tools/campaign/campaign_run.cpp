/*
 * Drives the game through its menu and battles by taps, and returns a record for each level
 * played. A level starts and ends on the level map: its preview is opened and the attackers
 * counted there are noted, then a new LevelPlayer plays each try. A full run spends rubies between
 * levels, on the radar and on the battery levels that previews have shown so far. State is read
 * straight from the game's singletons, while changes go through the driver, except that the
 * minimal run writes its progress into the profile.
 */
#include "campaign/campaign_run.h"

#include <optional>

#include "core/play_controler.h"
#include "core/scene_names.h"
#include "level_battle/battle_manager.h"
#include "menu/main_menu.h"
#include "menu/pager.h"

namespace skarnwall {
namespace {

/// What a defence page sells, and which of its buttons does it.
struct Upgrade {
    int page = 1;
    std::string button;
    int price = 0;
};

/// The cheapest of the upgrades on the pages of the radar and of the batteries that matter.
std::optional<Upgrade> CheapestUpgrade(const SystemData& profile, const ByLevel<bool>& wanted) {
    std::optional<Upgrade> best;
    const auto offer = [&](int page, std::string button, int price) {
        // On equal prices the earlier offer stays, so the radar goes before the batteries and a
        // lower battery level before a higher one.
        if (!best || price < best->price) best = Upgrade{page, std::move(button), price};
    };
    const RadarData& radar = profile.radarData;
    if (radar.radius != radar.radiusMax) {
        // At these two steps the same button has another price: radius 25 takes `updateSuperPrice`
        // at super level 1, but `updatePrice` at super level 2.
        const bool ring =
            (radar.superLevel == 1 && radar.radius == 25) || (radar.superLevel == 2 && radar.radius == 35);
        offer(1, "btnUpdate", ring ? radar.updateSuperPrice : radar.updatePrice);
    }
    for (int level = 1; level <= kMissileLevels; ++level) {
        if (!wanted(level)) continue;
        const AntiAirData& battery = profile.antiAir(level);
        const int page = level + 1;
        // A locked battery offers nothing but its unlocking; range and delay come up in a later
        // call.
        if (battery.locked) {
            offer(page, "btnDefenseSystemUnlock", battery.unlockPrice);
            continue;
        }
        const bool rangeLeft = battery.radius != battery.radiusMax;
        if (rangeLeft) offer(page, "btnUpdate", battery.updatePrice);
        if (battery.delay != battery.maxDelay) {
            // Both upgrades use the same button name. While range is still for sale the delay's
            // button is the second of that name; after that it is the only one.
            offer(page, rangeLeft ? "btnUpdate[1]" : "btnUpdate", battery.updateDelayPrice);
        }
    }
    return best;
}

}  // namespace

CampaignRun::CampaignRun(DesktopGame& game, Driver& hands) : engine(game.engine()), driver(hands) {
    driver.Tap("btnAlert");
    driver.Until([&] { return engine.world.isLoaded(kMenuScene); }, "the menu");
    driver.Tap("btnCampaign");
}

std::vector<LevelRecord> CampaignRun::PlayThrough(int maxTries) {
    std::vector<LevelRecord> records;
    const JsonData& campaign = PlayControler::Instance()->mapData;
    for (const MapData& map : campaign.maps) {
        for (const LevelData& level : map.levels) {
            records.push_back(PlayLevel(map.mapIndex, level.levelIndex, Style::Full, maxTries));
            // The lost level stays in the list as its last record.
            if (!records.back().won) return records;
            SpendRubies();
        }
    }
    return records;
}

std::vector<LevelRecord> CampaignRun::PlayMinimal() {
    SystemData& profile = PlayControler::Instance()->systemData;
    const JsonData& campaign = PlayControler::Instance()->mapData;
    // As a veteran's profile would have it; the level map is built again when the map is turned.
    profile.mapIndex = static_cast<int>(campaign.maps.size()) - 1;
    profile.levelIndex = static_cast<int>(campaign.maps.back().levels.size()) - 1;
    std::vector<LevelRecord> records;
    for (const MapData& map : campaign.maps) {
        for (const LevelData& level : map.levels) {
            // A loss does not stop this run, and no rubies are spent in it.
            records.push_back(PlayLevel(map.mapIndex, level.levelIndex, Style::Minimal, 1));
        }
    }
    return records;
}

LevelRecord CampaignRun::PlayLevel(int mapIndex, int levelIndex, Style style, int maxTries) {
    const Sighting sighting = OpenPreview(mapIndex, levelIndex);
    driver.Tap("btnPlayLevel");
    LevelRecord record{mapIndex, levelIndex};
    // Kept outside the loop: each try gets a new player, and this alone carries over what the
    // earlier ones saw.
    Memory memory;
    while (!record.won && record.tries < maxTries) {
        if (record.tries > 0) driver.Tap("menuRestart");
        driver.Until([&] { return BattleManager::Instance() && driver.visible("btnFire"); }, "the battle");
        // Taken once the battle is up, so that loading is not counted, and anew for each try,
        // while the wave counts below add up over all of them.
        const std::int64_t start = engine.clock.step();
        ++record.tries;
        LevelPlayer player(driver, style, sighting, record.tries, memory);
        record.won = player.Play();
        record.readyWaves += player.readyWaves;
        record.lostAfterReady += player.lostAfterReady;
        record.lostToReloadAfterReady += player.lostToReloadAfterReady;
        record.seconds = engine.clock.since(start);
    }
    driver.Tap("menuMainMenu");
    driver.Until("mapName");
    return record;
}

Sighting CampaignRun::OpenPreview(int mapIndex, int levelIndex) {
    driver.Until("mapName");
    // The index is read again after each tap, so the loop works in both directions and ends
    // without a tap if the map is already open.
    for (MainMenu* menu = MainMenu::Instance(); menu->map->mapIndex != mapIndex;) {
        driver.Tap(menu->map->mapIndex < mapIndex ? "btnNext" : "btnPrev");
    }
    driver.Tap(fmt::format("btnMapLevel[{}]", levelIndex));
    driver.Until("btnPlayLevel");
    const auto count = [&](const std::string& name) { return std::stoi(driver.text(name)); };
    Sighting sighting;
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        sighting.missiles(mach) = count(fmt::format("missileCount{}", mach));
        // Never cleared, so a battery level stays worth upgrading in later levels that do not send
        // its missiles.
        seen(mach) = seen(mach) || sighting.missiles(mach) > 0;
    }
    sighting.tanks = count("tankCount");
    sighting.artillery = count("rocketArtilleryCount");
    return sighting;
}

void CampaignRun::SpendRubies() {
    const SystemData& profile = PlayControler::Instance()->systemData;
    std::optional<Upgrade> next = CheapestUpgrade(profile, seen);
    // If the cheapest upgrade is too dear, so are all the others; the level map is then left as it
    // is.
    if (!next || next->price > profile.ruby) return;
    driver.Tap("btnDefense");
    // `profile` is a reference, so its rubies and prices are current each time the next upgrade is
    // chosen.
    for (; next && next->price <= profile.ruby; next = CheapestUpgrade(profile, seen)) {
        while (SwipeControl::Instance()->currentPage() != next->page) {
            driver.Tap(SwipeControl::Instance()->currentPage() < next->page ? "btnDefenseNext"
                                                                            : "btnDefensePrev");
        }
        const int before = profile.ruby;
        driver.Tap(next->button);
        // Without this wait the next choice could be made from the old rubies and prices, and tap
        // the same upgrade twice.
        driver.Until([&] { return profile.ruby < before; }, "the upgrade");
    }
    driver.Tap("btnDefenseClose");
    // Closing may lead to the level map or to the main menu; either way this ends on the level
    // map, where the next preview is opened.
    driver.Until([&] { return driver.visible("mapName") || driver.usable("btnCampaign"); }, "the menu");
    if (!driver.visible("mapName")) driver.Tap("btnCampaign");
}

}  // namespace skarnwall
