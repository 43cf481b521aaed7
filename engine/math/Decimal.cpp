/*
 * Does decimal arithmetic by lifting numbers into Wide, an integer of unlimited size with a scale,
 * calculating there and coming back through Narrow. Narrow rounds to what 96 bits and 28 decimals
 * can hold, and returns nothing when even the whole part is too large. Parse passes that on as an
 * empty result, while the arithmetic operators turn it into an exception with OrOverflow.
 * Conversions from and to floating point go through text, so that they share the exact digits.
 */
#include "engine/math/Decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>

namespace {

using BigInt = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr unsigned CoefficientBits = 96;

/// Far beyond what a decimal can hold; it bounds the work that hostile text can ask for.
constexpr int MaxParsedDigits = 400;

BigInt PowerOfTen(int exponent) { return pow(BigInt(10), static_cast<unsigned>(exponent)); }

// Expects a magnitude that is not negative. 25 / 10 leaves a tie and stays at the even 2, while 35
// / 10 goes up to 4.
BigInt DivideHalfToEven(const BigInt& magnitude, const BigInt& divisor) {
    const BigInt quotient = magnitude / divisor;
    const BigInt twiceRemainder = magnitude % divisor * 2;
    const bool up = twiceRemainder > divisor || (twiceRemainder == divisor && bit_test(quotient, 0));
    return up ? quotient + 1 : quotient;
}

// Checked before the division, since cpp_int itself would throw std::overflow_error, which here
// means a result too large.
BigInt NonZero(BigInt divisor) {
    if (divisor == 0) throw std::domain_error("Attempted to divide by zero.");
    return divisor;
}

/// Removes a leading sign, and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

std::optional<int> ParseExponent(std::string_view text) {
    const bool negative = TakeSign(text);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // An empty exponent, trailing characters or a second sign fail here, as from_chars takes no
    // sign for an unsigned value. The limit also bounds the power of ten computed later.
    if (error != std::errc() || end != text.end() || value > MaxParsedDigits) return std::nullopt;
    return negative ? -static_cast<int>(value) : static_cast<int>(value);
}

}  // namespace

struct Decimal::Wide {
    BigInt coefficient;  ///< Signed.
    int scale = 0;       ///< May be negative.

    static Wide Of(const Decimal& value) {
        const BigInt magnitude(value._coefficient);
        return {value._negative ? -magnitude : magnitude, value._scale};
    }

    /// The coefficient of the same value at a scale that is not smaller.
    BigInt At(int largerScale) const { return coefficient * PowerOfTen(largerScale - scale); }

    /// Drops as few decimals as it takes to fit; nothing when the whole part is too large.
    std::optional<Decimal> Narrow(int maxScale = MaxScale) const {
        // A negative scale is written out as zeros: 15 at scale -2 becomes 1500 at scale 0.
        const int exactScale = std::max(scale, 0);
        const BigInt magnitude = abs(At(exactScale));
        for (int kept = std::min(exactScale, maxScale); kept >= 0; --kept) {
            // Each attempt rounds the exact magnitude, not the previous attempt. 2.549 to one
            // decimal is 2.5, but by way of 2.55 it would become 2.6.
            const BigInt rounded = DivideHalfToEven(magnitude, PowerOfTen(exactScale - kept));
            // Tested after rounding, because rounding up can itself need one more bit.
            if (rounded >> CoefficientBits != 0) continue;
            Decimal result;
            result._coefficient = rounded.convert_to<unsigned __int128>();
            result._scale = kept;
            // A negative value that rounds to 0 loses its sign, so "-0" is never printed.
            result._negative = coefficient < 0 && rounded != 0;
            return result;
        }
        return std::nullopt;
    }
};

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text the search finds nothing and the minimum removes everything. In the next line
    // npos + 1 wraps to 0, and the empty text is then rejected for having no digits.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    const bool negative = TakeSign(text);

    Wide wide;
    if (const size_t mark = text.find_first_of("eE"); mark != text.npos) {
        const auto exponent = ParseExponent(text.substr(mark + 1));
        if (!exponent) return std::nullopt;
        // The exponent only shifts the scale. "1.5e3" starts at -3 and its one decimal makes that
        // -2, so 15 stands for 1500.
        wide.scale = -*exponent;
        text = text.substr(0, mark);
    }

    int digits = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        // A second point ends up here and is refused. Leading zeros count towards the limit as
        // well.
        if (c < '0' || c > '9' || ++digits > MaxParsedDigits) return std::nullopt;
        wide.coefficient = wide.coefficient * 10 + (c - '0');
        if (afterPoint) ++wide.scale;
    }
    if (digits == 0) return std::nullopt;
    if (negative) wide.coefficient = -wide.coefficient;
    return wide.Narrow();
}

std::optional<Decimal> Decimal::FromDouble(double value, int digits) {
    if (!std::isfinite(value)) return std::nullopt;
    // Fifteen digits hide binary noise: 0.1 + 0.2 is written as 0.3. Large values come out like
    // "1e+20", which Parse can read.
    return Parse(fmt::format("{:.{}g}", value, digits));
}

// Dropping decimals makes the coefficient smaller, so one of 96 bits still fits and Narrow has a
// result. No zeros are added: 1.5 rounded to 3 decimals stays 1.5.
Decimal Decimal::Round(int decimals) const { return *Wide::Of(*this).Narrow(std::clamp(decimals, 0, MaxScale)); }

std::string Decimal::ToString() const {
    // Padding leaves a digit before the point: 5 at scale 2 becomes "005", then "0.05".
    std::string text = fmt::format("{:0{}}", _coefficient, _scale + 1);
    if (_scale > 0) text.insert(text.size() - _scale, ".");
    return _negative ? "-" + text : text;
}

double Decimal::ToDouble() const {
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<int64_t> Decimal::ToInt64() const {
    const BigInt whole = Wide::Of(*this).coefficient / PowerOfTen(_scale);
    // The range is tested on the big integer, before conversion could lose anything. Decimals are
    // cut towards zero, so -1.9 gives -1.
    if (whole < INT64_MIN || whole > INT64_MAX) return std::nullopt;
    return whole.convert_to<int64_t>();
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    const int scale = std::max(_scale, other._scale);
    // Both are brought to the larger scale, so 1.50 and 1.5 compare as 150 and 150.
    return Wide::Of(*this).At(scale).compare(Wide::Of(other).At(scale)) <=> 0;
}

float Decimal::ToFloat() const {
    // Parsed as a float directly, since going through double would round twice.
    const std::string text = ToString();
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

__int128 Decimal::WholePart() const {
    const auto magnitude = static_cast<__int128>(Truncate()._coefficient);
    return _negative ? -magnitude : magnitude;
}

Decimal Decimal::Truncate() const { return *Wide{Wide::Of(*this).coefficient / PowerOfTen(_scale)}.Narrow(); }

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Truncate moves negative numbers up: -1.5 becomes -1, which is greater, so 1 is taken off to
    // reach -2.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::operator-() const { return *Wide{-Wide::Of(*this).coefficient, _scale}.Narrow(); }

Decimal Decimal::operator+(const Decimal& other) const {
    const int scale = std::max(_scale, other._scale);
    return OrOverflow(Wide{Wide::Of(*this).At(scale) + Wide::Of(other).At(scale), scale}.Narrow());
}

Decimal Decimal::operator*(const Decimal& other) const {
    return OrOverflow(Wide{Wide::Of(*this).coefficient * Wide::Of(other).coefficient, _scale + other._scale}.Narrow());
}

Decimal Decimal::operator/(const Decimal& other) const {
    const BigInt divisor = NonZero(Wide::Of(other).coefficient);
    // The divisor's own scale cancels out, which leaves a quotient with 29 decimals, one more than
    // can be kept.
    const BigInt dividend = Wide::Of(*this).At(MaxScale + 1 + other._scale);
    // A last digit of 1 stands for whatever remains, so that a quotient just above a half does not round as a tie.
    const BigInt remains = (dividend % divisor).sign() * divisor.sign();
    // `remains` has the sign of the quotient, so the extra digit points away from zero for
    // negative results too.
    const Decimal rounded = OrOverflow(Wide{dividend / divisor * 10 + remains, MaxScale + 2}.Narrow());

    Wide quotient = Wide::Of(rounded);
    // Removes the zeros that the long division added, but not below the difference of the scales:
    // 1 / 4 is 0.25, and 6.00 / 2 stays 3.00.
    for (; quotient.scale > std::max(0, _scale - other._scale) && quotient.coefficient % 10 == 0; --quotient.scale) {
        quotient.coefficient /= 10;
    }
    return *quotient.Narrow();
}

Decimal Decimal::operator%(const Decimal& other) const {
    const int scale = std::max(_scale, other._scale);
    // The remainder takes the sign of the dividend: -7.5 % 2 is -75 % 20 = -15 at scale 1, or
    // -1.5.
    return OrOverflow(Wide{Wide::Of(*this).At(scale) % NonZero(Wide::Of(other).At(scale)), scale}.Narrow());
}

Decimal Decimal::OrOverflow(std::optional<Decimal> value) {
    if (!value) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    return *value;
}
