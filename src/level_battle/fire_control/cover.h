// Whether a base's fire control would answer the missiles aimed at each of its buildings. It is asked of fire
// control itself: a stand-in missile flies each foreseen way step by step, and wherever a radar ring would
// see it, the battle's own reading of it goes to the same battery choice as in play.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "level_battle/fire_control/battery_choice.h"

namespace skarnwall {

class AntiAir;
class Building;
class Missile;
class Radar;

enum class Cover {
    Guarded,
    /// No battery of their level could meet them anywhere on their way.
    OutOfReach,
    /// A battery could meet them on their way, but no radar ring sees them while it still can.
    Unseen,
};

/// One foreseen missile: whence, how high, how fast and of what level.
struct Threat {
    Vec2 launch;
    float apex = 0;
    float topSpeed = 0;
    int mach = 1;
    /// It may land behind a building and strike it on the way down, as a level's missiles are aimed.
    bool aimsBehind = false;

    bool operator==(const Threat&) const = default;
};

/// Adds, each once, the missiles of `kind`'s launch, level and aim at the ends of their ranges of apex and of
/// top speed: where a missile is hardest to answer.
void AddThreatsAtTheEnds(std::vector<Threat>& threats, const Threat& kind, float lowestApex,
                         float highestApex, float slowest, float fastest);

struct Defence {
    std::span<Building* const> buildings;
    std::span<AntiAir* const> batteries;
    std::span<Radar* const> radars;
};

/// What a battle lends the judgement: a stand-in of its missiles, never launched, and its fire control's
/// reading of such a missile where it is.
struct FireControlProbe {
    Missile& stand_in;
    std::function<Engagement(const Missile&)> engagement;
};

/// One for each building, in order: guarded only if every threat aimed at it would be engaged. Reloads and
/// magazines are not asked; they are not a matter of where things stand.
std::vector<Cover> JudgeCover(const Defence& defence, std::span<const Threat> threats,
                              const FireControlProbe& probe);

/// The judgement of one missile's way, from its launch to `aimX`.
Cover JudgeFlight(const Defence& defence, const Threat& threat, float aimX, const FireControlProbe& probe);

/// `JudgeCover`, kept: a building is judged again only when it moves, or when the batteries, the radar rings
/// or the threats change. Buildings do not shield one another, so a new one leaves the others as they were.
class CoverCache {
public:
    const std::vector<Cover>& Judge(const Defence& defence, std::span<const Threat> threats,
                                    const FireControlProbe& probe);

private:
    /// The batteries and rings, and the threats, that the judgements below were made against.
    std::vector<float> defenceKey;
    std::vector<Threat> judged;
    /// By a building's place and kind.
    std::map<std::pair<float, int>, Cover> byBuilding;
    std::vector<Cover> covers;
};

}  // namespace skarnwall
