// A side at the moment of a decision, in the short terms that the strategies' tables are written in.
#pragma once

#include "duel/bot/random_ai.h"
#include "duel/side/side_ledger.h"

namespace skarnwall {

struct Situation {
    const SideLedger& side;
    /// Five-second ticks since the duel began.
    int tick;
    /// The income that the bot is working towards.
    int point;
    Random& random;

    int batteries(int level) const { return side.antiAir(level).count; }
    int stock(int level) const { return side.antiAirMissile(level).count; }
    bool locked(int attackLevel) const { return side.attackData(attackLevel).locked; }
    bool belowTarget() const { return side.income < point; }

    /// Some kind of building is below its limit.
    bool room() const;
    /// Below its limit, and free or affordable.
    bool radarPlaceable() const { return placeable(side.radar); }
    bool batteryPlaceable(int level) const { return placeable(side.antiAir(level)); }
    /// A battery of the level stands, and one interceptor for it is affordable.
    bool canRestock(int level) const;

    bool radiusAffordable() const;
    bool reloadAffordable() const;
    bool unlockAffordable() const;

    /// A whole number, both ends included.
    int Draw(int from, int to) const { return random.Range(from, to + 1); }

private:
    bool placeable(const UnitInfo& row) const;
};

/// Whether `test` holds for any missile level from `first` up.
template <typename Test>
bool AnyLevel(Test test, int first = 1) {
    for (int level = first; level <= kMissileLevels; ++level) {
        if (test(level)) return true;
    }
    return false;
}

}  // namespace skarnwall
