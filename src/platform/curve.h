// A smooth function of one value, given by keys.
#pragma once

#include <initializer_list>
#include <vector>

namespace skarnwall {

/// Cubic between its keys, and so exact for any line or parabola. It holds its end values outside them.
class Curve {
public:
    struct Key {
        float time;
        float value;
        float slope;
    };

    /// Zero everywhere.
    Curve() = default;
    /// The keys in order of time.
    Curve(std::initializer_list<Key> orderedKeys) : keys(orderedKeys) {}

    /// A straight line over 0..1.
    static Curve Line(float from, float to) { return {{0, from, to - from}, {1, to, to - from}}; }
    /// 4t(1 - t): up to 1 and down again.
    static Curve Arch() { return {{0, 0, 4}, {1, 0, -4}}; }

    float operator()(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace skarnwall
