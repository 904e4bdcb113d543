// What the pools ask of the components on pooled objects, and the children that they expect there.
#pragma once

#include <optional>

#include "core/pools/pool_kind.h"
#include "core/records/system_data.h"

namespace skarnwall {

/// Units have a side in duels only.
using OptionalSide = std::optional<BattleSide>;

/// A radar, a battery or an anti-tank gun. The pool itself sizes and shows its range circle.
class UpgradedUnit {
public:
    /// Takes hit points, side, range and reload time from the profile, as far as it has them, and unlocks.
    virtual void ApplyProfile(const SystemData& profile) = 0;

protected:
    ~UpgradedUnit() = default;
};

class PooledBuilding {
public:
    /// The hit points that its kind is built with.
    virtual int templateHp() const = 0;
    virtual void Init(int hp, OptionalSide side) = 0;

protected:
    ~PooledBuilding() = default;
};

/// On each debris group of a building.
class PooledDebris {
public:
    virtual void ResetFragments() = 0;

protected:
    ~PooledDebris() = default;
};

/// Armed just after it is placed and shown.
class AttackerBlast {
public:
    virtual void Init(int level, BlastType itemType, int dame) = 0;

protected:
    ~AttackerBlast() = default;
};

class InterceptorBlast {
public:
    virtual void Init() = 0;

protected:
    ~InterceptorBlast() = default;
};

/// Any component on a pooled object's root that must forget its present life, such as a vehicle's pose.
class ReturnHandler {
public:
    /// The object is still active.
    virtual void BeforeReturn() = 0;

protected:
    ~ReturnHandler() = default;
};

/// The positions of children in the templates.
namespace pooled_child {

/// Radars and batteries: the part whose layer is set in play, and the range circle with its renderer.
/// The circle is scaled to twice the range of a radar and four times that of a battery.
inline constexpr int kHitBox = 0;
inline constexpr int kRangeCircle = 1;
/// A radar's ring N is its child N, the range circle being the first.
inline constexpr int kRadarRings = 3;

/// A building's first children are its variants; the child after them holds one debris group for each.
inline constexpr int kBuildingVariants = 3;
inline constexpr int kDebrisGroups = 3;

/// A duel missile's collider is a child of its body.
inline constexpr int kMissileBody = 0;
inline constexpr int kMissileCollider = 2;

/// A level button's first children are its marks.
inline constexpr int kLevelMarks = 2;
inline constexpr int kUpgradeButton = 4;

}  // namespace pooled_child
}  // namespace skarnwall
