// The units of one side that a wave can destroy, as fire control and the judgement of a base read them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/records/campaign_data.h"

namespace skarnwall {

class AntiAir;
class AntiTank;
class Building;
class Defender;
class Radar;

/// The units of one side that a wave can destroy.
struct Defence {
    std::span<Building* const> buildings;
    std::span<AntiAir* const> batteries;
    std::span<Radar* const> radars;
    std::span<AntiTank* const> guns;

    /// Those of one kind, or all for no kind: buildings, batteries, radars and guns, in that order.
    std::vector<const Defender*> units(std::optional<TargetTag> kind = std::nullopt) const;
    /// The highest level of its batteries; 0 while none stands.
    int highestBattery() const;
};

}  // namespace skarnwall
