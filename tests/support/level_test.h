// The fixture for level battles: "PlayScene" on a level of the test's own making.
#pragma once

#include "core/play_controler.h"
#include "level_battle/advice/advice_line.h"
#include "level_battle/battle_manager.h"
#include "support/game_test.h"

namespace skarnwall {

class LevelTest : public GameTest {
protected:
    LevelTest();

    /// It stands in for the first level of the first map: $100, and one free radar, battery, gun and
    /// building.
    LevelData level;

    /// Replaces the menu by a scene, and runs until its curtain is open.
    void Enter(const std::string& scene);
    /// Boots the game first, unless it runs.
    void StartLevel();

    static BattleManager& battle() { return *BattleManager::Instance(); }
    /// The advice line as a picture shows it: read before the picture, and judged on after.
    static AdviceLine ShownLine();
    static PlayControler& root() { return *PlayControler::Instance(); }

    // Units that appear as a drop would place them.
    static Building& AddBuilding(int kind, float x);
    static Radar& AddRadar(float x);
    static AntiAir& AddBattery(int batteryLevel, float x);
    static AntiTank& AddGun(float x);

    /// Aimed at a building for certain.
    static Attack Missile(int mach, float delay = 0);
    /// It stops at x = 60.
    static Attack Vehicle(AttackerTag tag, int rounds, float delay = 0);

    /// No battle object is out, and each lies in its own pool exactly once.
    void ExpectPoolsAtRest();
};

}  // namespace skarnwall
