#include "level_battle/fire_control/cover.h"

#include <algorithm>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"

namespace skarnwall {

bool Guards(const AntiAir& battery, const Building& building) {
    return (building.object().position() - battery.object().position()).length() <= battery.radius.toFloat();
}

bool AnyUnguarded(std::span<Building* const> buildings, std::span<AntiAir* const> batteries) {
    return std::ranges::any_of(buildings, [&](const Building* building) {
        return std::ranges::none_of(batteries,
                                    [&](const AntiAir* battery) { return Guards(*battery, *building); });
    });
}

}  // namespace skarnwall
