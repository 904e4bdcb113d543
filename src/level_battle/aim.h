// Where the enemy aims in a level battle. Every aim point lies on the ground line.
#pragma once

#include "core/records/campaign_data.h"
#include "platform/random.h"

namespace skarnwall {

class BaseManager;

/// How far behind a building a missile may be aimed and still strike it on the way down.
float ConvertBuildingAttactPos(float maxHeight, float buildingHeight);

/// A missile's aim: if `matching`, a defender of the kind wanted, else any defender; otherwise a random spot.
float MissileAimX(const BaseManager& base, Random& random, TargetTag wanted, float maxHeight, bool matching);

/// A vehicle's aim: if `matching`, any defender; otherwise a random spot.
float VehicleAimX(const BaseManager& base, Random& random, bool matching);

}  // namespace skarnwall
