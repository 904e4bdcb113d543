// Exact base-10 numbers for money and upgrade values: a 96-bit whole number, a sign and a scale of 0 to 28.
#pragma once

#include <fmt/core.h>

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skarnwall {

/// Overflow, division by zero or malformed text.
class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A result beyond the 96 bits, or a whole part beyond an int.
class DecimalOverflow : public DecimalError {
public:
    using DecimalError::DecimalError;
};

class DecimalDivisionByZero : public DecimalError {
public:
    using DecimalError::DecimalError;
};

/// The scale is kept through arithmetic and shows in the text (9.5 - 0.5 is 9.0), but not in comparisons.
/// A result with more digits than fit is rounded half to even. Arithmetic never allocates.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    constexpr Decimal(int value)
        : limbs{value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value)},
          negative(value < 0) {}
    /// Binary fractions are not exact: write `"0.1"_dec`.
    Decimal(std::floating_point auto) = delete;

    /// Reads an optional minus sign, digits, and optionally a point with more digits.
    static constexpr Decimal Parse(std::string_view text) {
        const bool minus = text.starts_with('-');
        if (minus) text.remove_prefix(1);
        const size_t point = text.find('.');
        Decimal result;
        result.AppendDigits(text.substr(0, point));
        if (point != std::string_view::npos) {
            const std::string_view fraction = text.substr(point + 1);
            if (fraction.size() > kMaxScale) throw DecimalError("too many decimal places");
            result.AppendDigits(fraction);
            result.scale = static_cast<uint8_t>(fraction.size());
        }
        result.negative = minus && result.limbs != Limbs{};
        return result;
    }

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return std::is_eq(a <=> b); }

    constexpr Decimal operator-() const {
        Decimal result = *this;
        result.negative = !negative && limbs != Limbs{};
        return result;
    }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    float toFloat() const;
    /// Truncates toward zero.
    int toInt() const;

    /// Every digit that the scale holds: "9.0".
    std::string text() const;
    /// The label format "0.#". Labels round halves away from zero and drop trailing zeros.
    std::string textOnePlace() const { return textUpTo(1); }
    /// The label format "0.##".
    std::string textTwoPlaces() const { return textUpTo(2); }
    /// The label format "N0": a whole number in groups of three, "1,234,567".
    std::string textGrouped() const;

private:
    friend struct WideDecimal;
    /// Least significant first.
    using Limbs = std::array<uint32_t, 3>;

    constexpr void AppendDigits(std::string_view digits) {
        if (digits.empty()) throw DecimalError("not a decimal number");
        for (const char digit : digits) {
            if (digit < '0' || digit > '9') throw DecimalError("not a decimal number");
            auto carry = static_cast<uint64_t>(digit - '0');
            for (uint32_t& limb : limbs) {
                carry += uint64_t{limb} * 10;
                limb = static_cast<uint32_t>(carry);
                carry >>= 32;
            }
            if (carry != 0) throw DecimalError("decimal overflow");
        }
    }

    std::string textUpTo(int places) const;
    /// The digits fit in 32 bits.
    constexpr bool isShort() const { return limbs[1] == 0 && limbs[2] == 0; }

    Limbs limbs{};
    uint8_t scale = 0;
    /// Never set on zero.
    bool negative = false;
};

consteval Decimal operator""_dec(const char* text, size_t length) {
    return Decimal::Parse({text, length});
}

std::ostream& operator<<(std::ostream& stream, Decimal value);

}  // namespace skarnwall

/// "{}" writes `text()`.
template <>
struct fmt::formatter<skarnwall::Decimal> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(skarnwall::Decimal value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", value.text());
    }
};
