/*
 * Gathers a side's separately typed units into one list of base pointers, built anew on each call,
 * and scans its batteries for their top level.
 */
#include "level_battle/fire_control/defence.h"

#include <algorithm>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"

namespace skarnwall {

std::vector<const Defender*> Defence::units(std::optional<TargetTag> kind) const {
    std::vector<const Defender*> listed;
    // Generic because each span holds its own pointer type; converting those to the base needs the
    // full class definitions included above.
    const auto add = [&](TargetTag tag, const auto& list) {
        // With no kind given, `value_or` yields the list's own tag, so every list passes; given
        // Radar, only the radars do.
        if (kind.value_or(tag) == tag) listed.insert(listed.end(), list.begin(), list.end());
    };
    add(TargetTag::Building, buildings);
    add(TargetTag::AntiAir, batteries);
    add(TargetTag::Radar, radars);
    add(TargetTag::AntiTank, guns);
    return listed;
}

int Defence::highestBattery() const {
    int highest = 0;
    // Reads through each pointer, so the span must hold no null.
    for (const AntiAir* battery : batteries) highest = std::max(highest, battery->level);
    return highest;
}

}  // namespace skarnwall
