/*
 * Decides which kinds of value become which others, and carries it out. Widens gives the rule for
 * conversions without a cast, CommonKind searches with it for the kind in which two operands meet,
 * and Convert performs the change through ConvertNumber. Much here turns a Kind into a variant
 * index or back, so the enum, the variant and the name table must keep the same order.
 */
#include "expression/Value.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Utf16.h"
#include "engine/time/Calendar.h"
#include "expression/Exceptions.h"

namespace Expressions {
namespace {

constexpr size_t KindCount = std::variant_size_v<Value>;

/// A zero of each kind, through which a Kind becomes a type.
const Value& ZeroOf(Kind kind) {
    // Expands to one default-made Value per alternative, built once on first use.
    static const auto zeros = []<size_t... Index>(std::index_sequence<Index...>) {
        return std::array{Value(std::in_place_index<Index>)...};
    }(std::make_index_sequence<KindCount>());
    return zeros[static_cast<size_t>(kind)];
}

bool IsSigned(Kind integer) {
    return integer == Kind::SByte || integer == Kind::Int16 || integer == Kind::Int32 || integer == Kind::Int64;
}

/// Toward zero, saturating, with NaN as 0.
template <std::signed_integral To>
To Saturate(double value) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) return 0;
    // The negated minimum is a power of two, which a double holds exactly; the largest int64_t is
    // not. Testing against it first keeps the cast in range: for int32_t, 3e9 gives 2147483647 and
    // -2.9 gives -2.
    if (value >= -static_cast<double>(Limits::min())) return Limits::max();
    return value <= Limits::min() ? Limits::min() : static_cast<To>(value);
}

template <Integer To>
To WholePartOf(const Decimal& value) {
    // 128 bits hold the limits of both int64_t and uint64_t, so one signed comparison serves every
    // target. A whole part of 300 does not fit a Byte and throws.
    const __int128 whole = value.WholePart();
    if (whole >= std::numeric_limits<To>::min() && whole <= std::numeric_limits<To>::max())
        return static_cast<To>(whole);

    const Kind kind = KindOf(To());
    const std::string name = kind == Kind::Char    ? "a character"
                             : kind == Kind::SByte ? "a signed byte"
                             : kind == Kind::Byte  ? "an unsigned byte"
                                                   : (IsSigned(kind) ? "an " : "a ") + KindName(kind);
    throw std::overflow_error("Value was either too large or too small for " + name + ".");
}

// Picks the conversion at compile time from the pair of types. Decimals are dealt with before the
// plain cast, because they have range checks of their own.
template <Number To, Number From>
To ConvertNumber(const From& value) {
    if constexpr (std::same_as<To, From>) {
        return value;
    } else if constexpr (std::same_as<From, Decimal>) {
        if constexpr (Integer<To>) return WholePartOf<To>(value);
        if constexpr (std::same_as<To, float>) return value.ToFloat();
        if constexpr (std::same_as<To, double>) return value.ToDouble();
    } else if constexpr (std::floating_point<From> && std::same_as<To, Decimal>) {
        return Decimal::OrOverflow(Decimal::FromDouble(value, std::same_as<From, float> ? 7 : 15));
    } else if constexpr (std::floating_point<From> && Integer<To>) {
        // Small targets go through int32_t and are then cut to size: 300.7 becomes 300, and as a
        // Byte 44. The 64-bit ones go through int64_t, so -1.0 as a UInt64 wraps to its largest
        // value.
        return static_cast<To>(Saturate<std::conditional_t<sizeof(To) == 8, int64_t, int32_t>>(value));
    } else {
        // Integers wrap here: an Int32 of -1 becomes a Byte of 255.
        return static_cast<To>(value);
    }
}

/// The shortest digits that read back as the same number.
template <std::floating_point T>
std::string RealText(T value) {
    // These two return early because fmt would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string text = fmt::format("{}", value);
    // Turns "1e+20" into "1E+20".
    std::ranges::replace(text, 'e', 'E');
    return text;
}

}  // namespace

Kind KindOf(const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) throw NullValueException();
    return static_cast<Kind>(value.index());
}

std::string KindName(Kind kind) {
    constexpr std::array<const char*, KindCount> names = {"Null",   "Boolean", "Char",     "SByte", "Byte",   "Int16",
                                                          "UInt16", "Int32",   "UInt32",   "Int64", "UInt64", "Single",
                                                          "Double", "Decimal", "DateTime", "String"};
    return names[static_cast<size_t>(kind)];
}

std::string TypeName(const Value& value) { return "System." + KindName(KindOf(value)); }

std::u16string ToText(const Value& value) {
    // bool and char16_t are integral types too, so they need their branches ahead of the last one,
    // which would write them as numbers. The 8-bit integers do go there and come out as digits,
    // not characters.
    return std::visit(
        []<class T>(const T& held) -> std::u16string {
            if constexpr (std::same_as<T, std::monostate>)
                return {};
            else if constexpr (std::same_as<T, std::u16string>)
                return held;
            else if constexpr (std::same_as<T, char16_t>)
                return {held};
            else if constexpr (std::same_as<T, bool>)
                return held ? u"True" : u"False";
            else if constexpr (std::same_as<T, DateTime>)
                return Utf16::FromUtf8(Calendar::Format(held, "MM/dd/yyyy HH:mm:ss"));
            else if constexpr (std::same_as<T, Decimal>)
                return Utf16::FromUtf8(held.ToString());
            else if constexpr (std::floating_point<T>)
                return Utf16::FromUtf8(RealText(held));
            else
                return Utf16::FromUtf8(std::to_string(held));
        },
        value);
}

// Byte widens to Int16, and UInt32 to Int64, but SByte does not widen to UInt16, since an unsigned
// kind cannot hold its negatives. Single widens to Double and not to Decimal.
bool Widens(Kind from, Kind to) {
    if (from == to) return true;
    if (from == Kind::Single) return to == Kind::Double;
    if (!IsInteger(from) || !IsNumeric(to)) return false;
    // Any integer widens to Single, Double and Decimal, even where digits are lost; below this
    // line both kinds are integers.
    if (!IsInteger(to)) return true;
    if (from == Kind::Char) return to >= Kind::UInt16;
    return to > from && (IsSigned(to) || !IsSigned(from));
}

std::optional<Kind> CommonKind(Kind left, Kind right, Kind narrowest) {
    // Without this limit Int64 and UInt64 would meet in Single. As it is, they have no common
    // kind.
    const Kind widest = IsInteger(left) && IsInteger(right) ? Kind::UInt64 : Kind::Decimal;
    // Going from narrow to wide makes the first hit the narrowest. Two Bytes meet in Int32 by
    // default, and Int32 with UInt32 in Int64. Double and Decimal find nothing.
    for (Kind kind = narrowest; kind <= widest; kind = static_cast<Kind>(static_cast<int>(kind) + 1)) {
        if (Widens(left, kind) && Widens(right, kind)) return kind;
    }
    return std::nullopt;
}

// The zero of the target kind lends only its type to the visit. If either side is not a number the
// value comes back unchanged, so a caller that needs the target kind must check first, as
// Cast::Execute does.
Value Convert(const Value& number, Kind to) {
    return std::visit(
        []<class From, class To>(const From& value, const To&) -> Value {
            if constexpr (Number<From> && Number<To>) return ConvertNumber<To>(value);
            return value;
        },
        number, ZeroOf(to));
}

}  // namespace Expressions
