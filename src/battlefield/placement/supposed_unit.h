// A unit that is only supposed where a mend of the base would place it, for the judgement of cover to weigh
// before the player pays for it.
#pragma once

#include <optional>

#include "battlefield/placement/drag_placement.h"
#include "core/records/battle_side.h"

namespace skarnwall {

class Defender;
struct SystemData;

/// What a mend would place: a radar, or a battery of a level.
struct UnitChoice {
    UnitKind kind = UnitKind::AntiAir;
    /// The battery's level; 0 for a radar.
    int level = 0;

    bool operator==(const UnitChoice&) const = default;
};

/// The pool's spare of that kind at `x`, set up with `profile` (null for the player's) and deployed as a
/// placed one would be, but never out in the world: no battle sees it, and a judgement reads its colliders
/// off it. There is one spare of each kind, so a second supposition of the kind moves the first.
Defender& SupposeUnit(UnitChoice unit, float x, std::optional<BattleSide> side, const SystemData* profile);

}  // namespace skarnwall
