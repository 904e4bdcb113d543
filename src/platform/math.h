// Points, rectangles and affine maps of the plane. Everywhere in the game x runs right and y runs up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skarnwall {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    /// Degrees from the +x axis, counter-clockwise.
    float angle() const { return Degrees(std::atan2(y, x)); }
    bool finite() const { return std::isfinite(x) && std::isfinite(y); }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The unit vector at an angle from the +x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

template <typename T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Equality up to the rounding of single precision.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-44f);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    /// The point at fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    /// From the point to the nearest point of the rectangle; 0 inside.
    float distanceTo(Vec2 p) const {
        const Vec2 beyond{std::max({min.x - p.x, 0.0f, p.x - max.x}),
                          std::max({min.y - p.y, 0.0f, p.y - max.y})};
        return beyond.length();
    }
    constexpr bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    constexpr Rect clippedTo(const Rect& other) const {
        const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        return {
            low,
            {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
    }
};

/// A map from one coordinate space to another: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 x = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
    }

    constexpr bool operator==(const Affine&) const = default;
    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    /// Exact for maps that do not turn; otherwise the box of two opposite corners.
    constexpr Rect operator()(const Rect& rect) const {
        const Vec2 a = (*this)(rect.min);
        const Vec2 b = (*this)(rect.max);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    /// A map that has collapsed to a line has no inverse; it yields the identity.
    constexpr Affine inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {};
        Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        result.origin = -result.direction(origin);
        return result;
    }
    Vec2 scale() const { return {xAxis.length(), yAxis.length()}; }
};

}  // namespace skarnwall
