// A colour with straight alpha, each channel 0..1.
#pragma once

#include <cstdint>

namespace skarnwall {

// The default is opaque white, which leaves another colour unchanged when multiplied with it.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; higher bits are
    // ignored. 0xFF8000 gives 1, about 0.502 and 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr bool operator==(const Color&) const = default;
    // These operators include alpha and do not clamp: 0.8 + 0.5 is 1.3.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; the alpha stays.
    constexpr Color shaded(float k) const { return {r * k, g * k, b * k, a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White at zero alpha, so a blend to kWhite changes only the alpha.
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace skarnwall
