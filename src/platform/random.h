// A small seeded generator that gives the same numbers on every machine.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace skarnwall {

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// 64 fresh bits (SplitMix64).
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    /// A whole number from `from` up to but not including `to`; `from` when there is none.
    int Range(int from, int to) {
        if (to <= from) return from;
        const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
        return static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
    }

    /// A number between the bounds; either bound can come up.
    float Range(float from, float to) { return Lerp(from, to, Value()); }

    /// A number from 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

    Vec2 InsideUnitCircle() {
        const Vec2 direction = Direction(Range(0.0f, 360.0f));
        return direction * std::sqrt(Value());
    }

private:
    std::uint64_t state;
};

}  // namespace skarnwall
