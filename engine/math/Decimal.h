/// An exact decimal number, for prices and other values that must not pick up binary rounding.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The value is ±coefficient / 10^scale, with a 96-bit coefficient and a scale of 0 to 28. It keeps its scale:
/// 1.50 equals 1.5, but prints as "1.50". Digits that do not fit are rounded half to even.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    Decimal() = default;

    template <std::integral T>
    Decimal(T value) : _coefficient(value < 0 ? -static_cast<__int128>(value) : value), _negative(value < 0) {}

    /// Reads "-12.50" or "1.5e3", blanks around it allowed. Nothing when it is no number, or too large.
    static std::optional<Decimal> Parse(std::string_view text);

    /// Keeps only so many significant digits, so that 0.99 is 0.99. Nothing when it is not finite, or too large.
    static std::optional<Decimal> FromDouble(double value, int digits = 15);

    int Scale() const { return _scale; }

    /// The value with at most `decimals` digits after the point.
    Decimal Round(int decimals) const;

    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Ceiling() const { return -(-*this).Floor(); }

    /// Plain digits with "." as the point, in any locale.
    std::string ToString() const;
    double ToDouble() const;
    float ToFloat() const;

    /// The whole part; nothing when it does not fit.
    std::optional<int64_t> ToInt64() const;
    __int128 WholePart() const;

    /// These throw `std::overflow_error` for a result too large, and `std::domain_error` for a divisor of 0.
    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const;
    Decimal operator/(const Decimal& other) const;
    /// With the sign of this number.
    Decimal operator%(const Decimal& other) const;
    /// The number, or the overflow error when there is none.
    static Decimal OrOverflow(std::optional<Decimal> value);

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    /// The same number without size limits, in which all calculation is done.
    struct Wide;

    unsigned __int128 _coefficient = 0;
    int _scale = 0;
    bool _negative = false;
};
