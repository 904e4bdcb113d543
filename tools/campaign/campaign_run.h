// Plays the campaign from the menu, level after level, as a newcomer with a new profile would.
#pragma once

#include <vector>

#include "campaign/level_player.h"

namespace skarnwall {

struct LevelRecord {
    int mapIndex = 0;
    int levelIndex = 0;
    /// Tries used, the last one included.
    int tries = 0;
    bool won = false;
    /// Game seconds of the last try.
    float seconds = 0;
    /// Over all tries: the waves that the advice line called ready, and those that then lost a unit to a
    /// missile that no battery answered, or to one that found the batteries reloading.
    int readyWaves = 0;
    int lostAfterReady = 0;
    int lostToReloadAfterReady = 0;
};

class CampaignRun {
public:
    /// The game has just been made on an empty data folder.
    CampaignRun(DesktopGame& game, Driver& hands);

    /// Every level in order, with at most `maxTries` each, spending the rubies won on upgrades between
    /// levels. It stops at the first level that it cannot win.
    std::vector<LevelRecord> PlayThrough(int maxTries);
    /// Opens the whole campaign, then plays each level once in the minimal style.
    std::vector<LevelRecord> PlayMinimal();

private:
    /// Up to `maxTries`, restarting in place after a loss; then back to the level map.
    LevelRecord PlayLevel(int mapIndex, int levelIndex, Style style, int maxTries);
    /// Shows the level's preview and reads its attackers off it.
    Sighting OpenPreview(int mapIndex, int levelIndex);
    void SpendRubies();

    Engine& engine;
    Driver& driver;
    /// Battery levels that the previews have shown so far; those are worth upgrading.
    ByLevel<bool> seen{};
};

}  // namespace skarnwall
