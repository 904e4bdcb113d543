#include "level_battle/fire_control/battery_choice.h"

#include "battlefield/attackers/attacker.h"
#include "battlefield/defenders/anti_air.h"
#include "level_battle/fire_control/intercept_geometry.h"

namespace skarnwall {
namespace {

bool Outranks(const AntiAir& battery, Vec2 point, const CorrectAntiAir& best) {
    if (!best.matchAntiAir) return true;
    if (battery.level != best.matchAntiAir->level) return battery.level < best.matchAntiAir->level;
    return point.y > best.matchCorrectPlace->y;
}

}  // namespace

CorrectAntiAir ChooseBattery(std::span<AntiAir* const> batteries, const Engagement& engagement,
                             int lowestLevel) {
    const Attacker& attack = engagement.attack;
    const Approach approach{attack.object().position(), attack.endPosition,
                            [&attack](float x) { return attack.GetNextPositionY(x); }};
    CorrectAntiAir best;
    for (AntiAir* battery : batteries) {
        if (battery->level < lowestLevel || !IsMissileLevel(battery->level)) continue;
        if (battery->locked || engagement.stock(battery->level).count <= 0) continue;
        const std::optional<Vec2> point = SolveInterceptPoint(
            approach, battery->object().position(), battery->radius.toFloat(), engagement.minHeight);
        if (!point || !Outranks(*battery, *point, best)) continue;
        // A point that the attacker has already passed has no time left, and would only waste the round.
        const float leadTime = engagement.leadTime(*point);
        if (leadTime > 0 && std::isfinite(leadTime)) best = {battery, point, leadTime};
    }
    return best;
}

}  // namespace skarnwall
