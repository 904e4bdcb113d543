// The numbered families of the game: five missile levels and nine building kinds, both counted from 1.
#pragma once

#include <array>
#include <cstddef>

namespace skarnwall {

/// Levels of attack missiles ("mach") and of the batteries that answer them.
inline constexpr int kMissileLevels = 5;
inline constexpr int kBuildingLevels = 9;

constexpr bool IsMissileLevel(int level) {
    return level >= 1 && level <= kMissileLevels;
}

constexpr bool IsBuildingLevel(int level) {
    return level >= 1 && level <= kBuildingLevels;
}

/// One value for each level 1 to `Levels`, read like a call: `profile.antiAir(3)`.
/// A level outside that range throws `std::out_of_range`.
template <typename T, int Levels = kMissileLevels>
struct ByLevel {
    std::array<T, Levels> values{};

    constexpr T& operator()(int level) { return values.at(static_cast<size_t>(level) - 1); }
    constexpr const T& operator()(int level) const { return values.at(static_cast<size_t>(level) - 1); }

    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    bool operator==(const ByLevel&) const = default;
};

template <typename T>
using ByBuilding = ByLevel<T, kBuildingLevels>;

/// The highest missile level for which `holds(level)`, or 0 for none.
template <typename Holds>
constexpr int HighestLevel(Holds holds) {
    for (int level = kMissileLevels; level >= 1; --level) {
        if (holds(level)) return level;
    }
    return 0;
}

}  // namespace skarnwall
