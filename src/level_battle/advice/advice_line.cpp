#include "level_battle/advice/advice_line.h"

#include <algorithm>

namespace skarnwall {

std::vector<const Defender*> Falling(const Verdict& verdict, const Defence& defence) {
    std::vector<const Defender*> found = defence.units();
    std::erase_if(found, [&verdict](const Defender* unit) { return verdict.of(*unit) == Cover::Guarded; });
    return found;
}

bool AnyFalls(const Verdict& verdict, Cover cover, const Defence& defence) {
    return std::ranges::any_of(defence.units(),
                               [&](const Defender* unit) { return verdict.of(*unit) == cover; });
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
