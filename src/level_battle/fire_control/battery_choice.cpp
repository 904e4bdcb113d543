/*
 * Picks which anti-air battery answers an attacker, or tells why none can. `Reach` solves the
 * meeting point of one battery with the attacker's path, and `Choose` filters and ranks the
 * batteries by it; the choices offered to callers differ only in the test of readiness that they
 * hand to `Choose`. Nothing is fired, locked or taken from stock here, so an answer holds only
 * while the attacker and the batteries stay as they were.
 */
#include "level_battle/fire_control/battery_choice.h"

#include <algorithm>

#include "battlefield/attackers/attacker.h"
#include "battlefield/defenders/anti_air.h"

namespace skarnwall {
namespace {

// Strict comparisons keep the earlier battery on a tie. Level goes before height: level 1 meeting
// at y = 4 beats level 2 at y = 9. The places are read unchecked, as `Reach` sets one with every
// battery it returns.
bool Outranks(const CorrectAntiAir& candidate, const CorrectAntiAir& best) {
    if (!best.matchAntiAir) return true;
    const int level = candidate.matchAntiAir->level;
    if (level != best.matchAntiAir->level) return level < best.matchAntiAir->level;
    return candidate.matchCorrectPlace->y > best.matchCorrectPlace->y;
}

bool CanStop(const AntiAir& battery, int lowestLevel) {
    return battery.level >= lowestLevel && IsMissileLevel(battery.level);
}

/// The choice among the batteries that `ready` lets fire.
template <typename Ready>
CorrectAntiAir Choose(std::span<AntiAir* const> batteries, const Engagement& engagement, int lowestLevel,
                      Ready ready) {
    CorrectAntiAir best;
    for (AntiAir* battery : batteries) {
        // `CanStop` goes first because `ready` may look up the stock by level, which must be a
        // missile level.
        if (!CanStop(*battery, lowestLevel) || !ready(*battery)) continue;
        if (const auto reached = Reach(*battery, engagement); reached && Outranks(*reached, best))
            best = *reached;
    }
    return best;
}

}  // namespace

Approach ApproachOf(const Attacker& attack) {
    return {attack.object().position(), attack.endPosition,
            [&attack](float x) { return attack.GetNextPositionY(x); }};
}

std::optional<CorrectAntiAir> Reach(AntiAir& battery, const Engagement& engagement) {
    const std::optional<Vec2> point = SolveInterceptPoint(engagement.approach, battery.object().position(),
                                                          battery.radius.toFloat(), engagement.minHeight);
    if (!point) return std::nullopt;
    // A point that the attacker has already passed has no time left, and would only waste the round.
    const float leadTime = engagement.leadTime(*point);
    // The finite check also catches NaN, which passes `leadTime <= 0` as false.
    if (leadTime <= 0 || !std::isfinite(leadTime)) return std::nullopt;
    return CorrectAntiAir{&battery, point, leadTime};
}

CorrectAntiAir ChooseBattery(std::span<AntiAir* const> batteries, const Engagement& engagement,
                             int lowestLevel) {
    return Choose(batteries, engagement, lowestLevel, [&engagement](const AntiAir& battery) {
        return !battery.locked && engagement.stock(battery.level).count > 0;
    });
}

CorrectAntiAir ChooseIfAllWereReady(std::span<AntiAir* const> batteries, const Engagement& engagement,
                                    int lowestLevel) {
    return Choose(batteries, engagement, lowestLevel, [](const AntiAir&) { return true; });
}

CorrectAntiAir ChooseUnlessReloading(std::span<AntiAir* const> batteries, const Engagement& engagement,
                                     int lowestLevel, std::span<const AntiAir* const> reloading) {
    return Choose(batteries, engagement, lowestLevel, [reloading](const AntiAir& battery) {
        return std::ranges::find(reloading, &battery) == reloading.end();
    });
}

bool AnyCanReach(std::span<AntiAir* const> batteries, const Engagement& engagement, int lowestLevel) {
    return ChooseIfAllWereReady(batteries, engagement, lowestLevel).matchAntiAir != nullptr;
}

// Meant for when `ChooseBattery` has found none: a battery that can reach and has rounds must then
// be locked, so the first such one settles on reloading without a look at `locked`.
Breach WhyNoBattery(std::span<AntiAir* const> batteries, const Engagement& engagement, int lowestLevel) {
    bool reachedEmpty = false;
    for (AntiAir* battery : batteries) {
        if (!CanStop(*battery, lowestLevel) || !Reach(*battery, engagement)) continue;
        if (engagement.stock(battery->level).count > 0) return Breach::Reloading;
        reachedEmpty = true;
    }
    return reachedEmpty ? Breach::NoInterceptors : Breach::OutOfReach;
}

}  // namespace skarnwall
