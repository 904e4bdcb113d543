#include "level_battle/advice/advice_line.h"

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"

namespace skarnwall {
namespace {

/// Each unit of the defence, in its order.
template <typename Visit>
void ForEachUnit(const Defence& defence, Visit visit) {
    for (const Defender* unit : defence.buildings) visit(*unit);
    for (const Defender* unit : defence.radars) visit(*unit);
    for (const Defender* unit : defence.batteries) visit(*unit);
    for (const Defender* unit : defence.guns) visit(*unit);
}

}  // namespace

std::vector<const Defender*> Falling(const Verdict& verdict, const Defence& defence) {
    std::vector<const Defender*> found;
    ForEachUnit(defence, [&](const Defender& unit) {
        if (verdict.of(unit) != Cover::Guarded) found.push_back(&unit);
    });
    return found;
}

bool AnyFalls(const Verdict& verdict, Cover cover, const Defence& defence) {
    bool any = false;
    ForEachUnit(defence, [&](const Defender& unit) { any = any || verdict.of(unit) == cover; });
    return any;
}

std::optional<AdviceLine> BaseGap(bool builds, const Defence& defence,
                                  const std::function<const Verdict&()>& judge, const GapKeys& keys) {
    if (!builds) return AdviceLine{keys.building};
    if (defence.batteries.empty()) return AdviceLine{keys.battery};
    const Verdict& verdict = judge();
    if (AnyFalls(verdict, Cover::OutOfReach, defence))
        return AdviceLine{keys.outOfReach, {}, Falling(verdict, defence)};
    if (defence.radars.empty()) return AdviceLine{keys.radar, {}, Falling(verdict, defence)};
    if (AnyFalls(verdict, Cover::Unseen, defence))
        return AdviceLine{keys.seenLate, {}, Falling(verdict, defence)};
    return std::nullopt;
}

}  // namespace skarnwall
