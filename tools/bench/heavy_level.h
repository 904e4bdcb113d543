// A campaign level at its heaviest for the judgement of a base: a full base on the strip, waiting between two
// waves of the level with the most kinds of missile.
#pragma once

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace skarnwall {

class BattleManager;

class HeavyLevel {
public:
    /// Runs the game into the level, with the base laid out and the first wave's build phase open.
    HeavyLevel();

    Engine& engine() { return game.engine(); }
    DesktopGame& desktop() { return game; }
    static BattleManager& battle();

private:
    void LayOutBase();

    TempFolder scratch;
    DesktopGame game;
    Driver driver{game};
};

}  // namespace skarnwall
