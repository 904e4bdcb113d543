#include "platform/decimal.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <limits>
#include <ostream>

namespace skarnwall {
namespace {

namespace mp = boost::multiprecision;

/// The widest intermediate is a dividend: 96 bits times 10^56, which is 283 bits.
constexpr unsigned kWideBits = 320;
using Wide = mp::number<mp::cpp_int_backend<kWideBits, kWideBits, mp::signed_magnitude, mp::unchecked, void>>;

constexpr unsigned kLimbBits = 32;
constexpr unsigned kMantissaBits = 96;

Wide PowerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10u;
    return power;
}

bool Fits(const Wide& magnitude) {
    return (magnitude >> kMantissaBits) == 0;
}

Wide DivideHalfToEven(const Wide& dividend, const Wide& divisor) {
    Wide quotient;
    Wide remainder;
    divide_qr(dividend, divisor, quotient, remainder);
    remainder *= 2u;
    if (remainder > divisor || (remainder == divisor && bit_test(quotient, 0))) ++quotient;
    return quotient;
}

}  // namespace

/// An exact intermediate result, `digits` / 10^`scale`, which may be too long for a Decimal.
struct WideDecimal {
    Wide digits;
    int scale = 0;

    static WideDecimal Of(Decimal value) {
        Wide digits = 0;
        for (size_t i = value.limbs.size(); i-- > 0;) digits = (digits << kLimbBits) | value.limbs[i];
        return {value.negative ? -digits : digits, value.scale};
    }

    Wide digitsAt(int largerScale) const { return digits * PowerOfTen(largerScale - scale); }

    /// This number over a positive `divisor`, rounded once, to as many decimal places as fit.
    WideDecimal fitted(const Wide& divisor = 1) const {
        const Wide magnitude = abs(digits);
        int places = std::min(scale, Decimal::kMaxScale);
        for (Wide by = divisor * PowerOfTen(scale - places); places >= 0; --places, by *= 10u) {
            const Wide rounded = DivideHalfToEven(magnitude, by);
            if (Fits(rounded)) return {digits < 0 ? -rounded : rounded, places};
        }
        throw DecimalOverflow("decimal overflow");
    }

    WideDecimal withoutTrailingZeros(int leastScale) const {
        WideDecimal result = *this;
        for (; result.scale > leastScale && result.digits % 10 == 0; --result.scale) result.digits /= 10;
        return result;
    }

    WideDecimal roundedAwayFromZero(int places) const {
        if (scale <= places) return *this;
        const Wide unit = PowerOfTen(scale - places);
        return {(digits + digits.sign() * (unit / 2)) / unit, places};
    }

    /// The digits must fit.
    Decimal narrow() const {
        Decimal result;
        Wide magnitude = abs(digits);
        for (uint32_t& limb : result.limbs) {
            limb = static_cast<uint32_t>(magnitude & std::numeric_limits<uint32_t>::max());
            magnitude >>= kLimbBits;
        }
        result.scale = static_cast<uint8_t>(scale);
        result.negative = digits < 0;
        return result;
    }
};

Decimal operator+(Decimal a, Decimal b) {
    const int scale = std::max(a.scale, b.scale);
    const Wide sum = WideDecimal::Of(a).digitsAt(scale) + WideDecimal::Of(b).digitsAt(scale);
    return WideDecimal{sum, scale}.fitted().narrow();
}

Decimal operator*(Decimal a, Decimal b) {
    const Wide product = WideDecimal::Of(a).digits * WideDecimal::Of(b).digits;
    const int scale = a.scale + b.scale;
    // As in the published 96-bit type: when both digit strings fit in 32 bits, a zero product keeps its scale
    // (0 * 1.50 is 0.00), and one whose scale would need more than 19 places cut off is a plain 0, as 64 bits
    // are then less than half a unit of the 28th place; any other zero product is a plain 0.
    constexpr int kShortReach = Decimal::kMaxScale + 19;
    if (a.isShort() && b.isShort() ? scale > kShortReach : product == 0) return 0;
    return WideDecimal{product, scale}.fitted().narrow();
}

Decimal operator/(Decimal a, Decimal b) {
    const Wide divisor = WideDecimal::Of(b).digits;
    if (divisor == 0) throw DecimalDivisionByZero("decimal division by zero");
    const WideDecimal dividend = WideDecimal::Of(a);
    const WideDecimal quotient =
        WideDecimal{dividend.digitsAt(Decimal::kMaxScale + b.scale) * divisor.sign(), Decimal::kMaxScale}
            .fitted(abs(divisor));
    // An exact quotient keeps the places that the dividend has over the divisor (25.0 / 5 is 5.0); any other
    // is carried as far as it fits, rounded, and keeps no trailing zero.
    const int natural = std::max(a.scale - b.scale, 0);
    const bool exact = dividend.digitsAt(natural + b.scale) % divisor == 0;
    return quotient.withoutTrailingZeros(exact ? natural : 0).narrow();
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
    const int scale = std::max(a.scale, b.scale);
    return WideDecimal::Of(a).digitsAt(scale).compare(WideDecimal::Of(b).digitsAt(scale)) <=> 0;
}

float Decimal::toFloat() const {
    double magnitude = 0;
    for (size_t i = limbs.size(); i-- > 0;) magnitude = std::ldexp(magnitude, kLimbBits) + limbs[i];
    return static_cast<float>((negative ? -magnitude : magnitude) / std::pow(10.0, scale));
}

int Decimal::toInt() const {
    const Wide whole = WideDecimal::Of(*this).digits / PowerOfTen(scale);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        throw DecimalOverflow("decimal too large for a whole number");
    }
    return static_cast<int>(whole);
}

std::string Decimal::text() const {
    std::string result = abs(WideDecimal::Of(*this).digits).str();
    if (result.size() <= scale) result.insert(0, scale + 1 - result.size(), '0');
    if (scale > 0) result.insert(result.size() - scale, 1, '.');
    if (negative) result.insert(0, 1, '-');
    return result;
}

std::string Decimal::textUpTo(int places) const {
    return WideDecimal::Of(*this).roundedAwayFromZero(places).withoutTrailingZeros(0).narrow().text();
}

std::string Decimal::textGrouped() const {
    constexpr size_t kGroup = 3;
    std::string result = textUpTo(0);
    const size_t firstDigit = result.starts_with('-') ? 1 : 0;
    for (size_t end = result.size(); end > firstDigit + kGroup; end -= kGroup)
        result.insert(end - kGroup, 1, ',');
    return result;
}

std::ostream& operator<<(std::ostream& stream, Decimal value) {
    return stream << value.text();
}

}  // namespace skarnwall
