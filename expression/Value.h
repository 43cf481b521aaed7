/// The kinds of value that expressions work on, and how one kind becomes another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/math/Decimal.h"
#include "engine/time/DateTime.h"

namespace Expressions {

/// The first alternative is null, the value of a variable that was never assigned.
using Value = std::variant<std::monostate, bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
                           int64_t, uint64_t, float, double, Decimal, DateTime, std::u16string>;

/// In the order of Value's alternatives, which runs from narrow numbers to wide ones.
enum class Kind {
    Null,
    Boolean,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    DateTime,
    String
};

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept Number = Integer<T> || std::floating_point<T> || std::same_as<T, Decimal>;

/// Throws NullValueException for null.
Kind KindOf(const Value& value);
constexpr bool IsInteger(Kind kind) { return kind >= Kind::Char && kind <= Kind::UInt64; }
constexpr bool IsNumeric(Kind kind) { return kind >= Kind::Char && kind <= Kind::Decimal; }

/// "Int32" and the like.
std::string KindName(Kind kind);
/// "System.Int32" and the like. Throws NullValueException for null.
std::string TypeName(const Value& value);
/// As a join writes it, in any locale; null is empty.
std::u16string ToText(const Value& value);

/// Whether every value of one kind converts to the other without a cast.
bool Widens(Kind from, Kind to);
/// The first kind from `narrowest` on to which both widen; two integers meet only in an integer.
/// With the default, this is the kind in which a binary operator computes.
std::optional<Kind> CommonKind(Kind left, Kind right, Kind narrowest = Kind::Int32);
/// A number as another numeric kind. It wraps, truncates or saturates; only decimals overflow.
Value Convert(const Value& number, Kind to);

/// `compute(a, b)` of two numbers, both converted to `kind`.
template <class Compute>
Value ComputeIn(Kind kind, const Value& left, const Value& right, Compute compute) {
    return std::visit(
        [&]<class T>(const T& a) -> Value {
            if constexpr (Number<T>) return compute(a, std::get<T>(Convert(right, kind)));
            return {};
        },
        Convert(left, kind));
}

/// `compute(a)` of a number converted to `kind`.
template <class Compute>
Value ComputeIn(Kind kind, const Value& operand, Compute compute) {
    return ComputeIn(kind, operand, operand, [&](const auto& a, const auto&) { return compute(a); });
}

}  // namespace Expressions
