// The heaviest duel there is, for measuring: both sides at their last limits with every unit standing, and a
// fixed number of missiles in flight.
#pragma once

#include <optional>

#include "drive/driver.h"
#include "platform/random.h"
#include "support/temp_folder.h"

namespace skarnwall {

class BattleController;
class PlayerState;

class HeavyDuel {
public:
    /// Runs the game up to the full field, on a data folder of its own. Any handler error throws.
    explicit HeavyDuel(int missileCount = 200);

    Engine& engine() { return game.engine(); }
    DesktopGame& desktop() { return game; }
    int missilesInFlight() const;

    /// Brings the missiles in flight back towards the full count, a launch a side, and the units and
    /// interceptors too once a tick of the duel's clock has passed since they last were: as often as a side
    /// could rebuild, so that the wrecks of one tick are gone before the next. Keep this outside what is
    /// timed.
    void Refill();
    /// Runs seconds of the duel, refilling after each.
    void Settle(float seconds);

private:
    void FillBase(PlayerState& side);
    void Launch(PlayerState& attacker);

    const int missiles;
    TempFolder scratch;
    DesktopGame game;
    Driver driver{game};
    BattleController* duel = nullptr;
    /// Picks places and targets; the game's own generators stay as the duel leaves them.
    Random dice{7};
    int launches = 0;
    /// The clock's step at the last rebuild.
    std::optional<std::int64_t> rebuilt;
};

}  // namespace skarnwall
