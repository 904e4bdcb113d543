// Whether the batteries can guard a building. Fire control answers a missile only where its path comes within
// a battery's ring, so a building outside every ring is hit whatever the radar sees.
#pragma once

#include <span>

namespace skarnwall {

class AntiAir;
class Building;

/// Within the ring of the battery, measured from its centre as fire control measures it.
bool Guards(const AntiAir& battery, const Building& building);
/// True when some building stands outside the ring of every battery.
bool AnyUnguarded(std::span<Building* const> buildings, std::span<AntiAir* const> batteries);

}  // namespace skarnwall
