// Which battery answers an attacker. Levels, duels and the two-sided battle differ only in the `Engagement`.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "battlefield/attackers/breach.h"
#include "core/records/shop_rows.h"
#include "level_battle/fire_control/intercept_geometry.h"

namespace skarnwall {

class AntiAir;
class Attacker;

struct CorrectAntiAir {
    /// Null when no battery can engage.
    AntiAir* matchAntiAir = nullptr;
    std::optional<Vec2> matchCorrectPlace;
    /// The interceptor's flight time in seconds.
    float matchCorrectRate = 0;
};

struct Engagement {
    Approach approach;
    /// The defending side's interceptors.
    const ByLevel<AntiAirMissileInfo>& stock;
    float minHeight;
    /// The seconds that an interceptor may take to a point of the attacker's path.
    std::function<float(Vec2 point)> leadTime;
};

/// The attacker as fire control sees it where it is now.
Approach ApproachOf(const Attacker& attack);

/// Where, and how soon, the battery could meet the attacker if it were ready and had rounds; its level is not
/// asked. None when the point lies out of its range, too low, or behind the attacker.
std::optional<CorrectAntiAir> Reach(AntiAir& battery, const Engagement& engagement);

/// Of the batteries that are ready, have rounds and can reach: one of the lowest level, and of those the one
/// that meets the attacker highest; of equals, the first. Batteries below `lowestLevel` are too slow and left
/// out.
CorrectAntiAir ChooseBattery(std::span<AntiAir* const> batteries, const Engagement& engagement,
                             int lowestLevel = 1);

/// The battery that `ChooseBattery` would pick if every battery were ready and had rounds.
CorrectAntiAir ChooseIfAllWereReady(std::span<AntiAir* const> batteries, const Engagement& engagement,
                                    int lowestLevel = 1);

/// The battery that `ChooseBattery` would pick if every battery but those reloading were ready and had
/// rounds.
CorrectAntiAir ChooseUnlessReloading(std::span<AntiAir* const> batteries, const Engagement& engagement,
                                     int lowestLevel, std::span<const AntiAir* const> reloading);

/// Whether some battery of a level that can stop the attacker could reach it, ready or not, stocked or not.
bool AnyCanReach(std::span<AntiAir* const> batteries, const Engagement& engagement, int lowestLevel = 1);

/// Why `ChooseBattery` would find no battery, the most telling reason first: reloading, when one could reach
/// it; no interceptors, when every one of its level that could had no round left; otherwise out of reach from
/// where it is now, which a ring elsewhere on its way might not have been.
Breach WhyNoBattery(std::span<AntiAir* const> batteries, const Engagement& engagement, int lowestLevel = 1);

}  // namespace skarnwall
