// The advice line of both battles: what it says, which units it marks, and the gaps of a base that come
// first, in the order in which a base is best laid out.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "level_battle/fire_control/cover.h"

namespace skarnwall {

/// The key of a text, the figures for its blanks, and the units that it speaks of.
struct AdviceLine {
    std::string_view key;
    std::vector<int> figures;
    std::vector<const Defender*> marked;

    bool operator==(const AdviceLine&) const = default;
};

/// The units of the defence that the verdict finds would fall, in the defence's order.
std::vector<const Defender*> Falling(const Verdict& verdict, const Defence& defence);
/// Whether the verdict finds that some unit would fall so.
bool AnyFalls(const Verdict& verdict, Cover cover, const Defence& defence);

/// One battle's texts for the gaps that `BaseGap` tells.
struct GapKeys {
    std::string_view building;
    std::string_view battery;
    /// Some unit would fall to missiles that no battery can stop.
    std::string_view outOfReach;
    std::string_view radar;
    /// Some unit would fall to missiles that the radar sees too late.
    std::string_view seenLate;
};

/// The first gap of a base: no building, no battery, a unit out of reach (no radar mends that, and it holds
/// without a radar too), no radar, a unit seen too late. A line that speaks of cover marks every unit that
/// would fall, whatever the cause. `judge` is asked only once a building and a battery stand.
std::optional<AdviceLine> BaseGap(bool builds, const Defence& defence,
                                  const std::function<const Verdict&()>& judge, const GapKeys& keys);

}  // namespace skarnwall
