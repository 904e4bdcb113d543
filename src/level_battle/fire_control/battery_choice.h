// Which battery answers an attacker. Levels, duels and the two-sided battle differ only in the `Engagement`.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/records/shop_rows.h"
#include "platform/math.h"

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
    const Attacker& attack;
    /// The defending side's interceptors.
    const ByLevel<AntiAirMissileInfo>& stock;
    float minHeight;
    /// The seconds that an interceptor may take to a point of the attacker's path.
    std::function<float(Vec2 point)> leadTime;
};

/// Of the batteries that are ready, have rounds and can reach: one of the lowest level, and of those the one
/// that meets the attacker highest; of equals, the first. Batteries below `lowestLevel` are too slow and left
/// out.
CorrectAntiAir ChooseBattery(std::span<AntiAir* const> batteries, const Engagement& engagement,
                             int lowestLevel = 1);

}  // namespace skarnwall
