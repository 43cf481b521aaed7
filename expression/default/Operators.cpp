/*
 * Computes the built-in operators on values and matches their symbols in the text. Each computing
 * function returns an empty Outcome when the operand types do not suit it, and Infix and Prefix
 * turn that into an exception that names the operator. Most functions are a small lambda handed to
 * a shared helper, which finds the common kind of both operands and computes in it. Assignment
 * goes its own way, since it needs the variable itself and not its value.
 */
#include "expression/default/Operators.h"

#include <cmath>

#include "engine/math/Math.h"
#include "expression/Exceptions.h"

namespace Expressions::Default {
namespace {

/// Without a limit, a short text could double a string until memory runs out.
constexpr size_t LongestJoin = 1 << 20;

// Converts both operands to their common kind before computing, and is empty when they have none.
template <class Compute>
Outcome OnNumbers(const Value& left, const Value& right, Compute compute) {
    const auto kind = CommonKind(KindOf(left), KindOf(right));
    return kind ? Outcome(ComputeIn(*kind, left, right, compute)) : std::nullopt;
}

/// `onIntegers` works without overflow; `onOthers` is for floats and decimals.
template <class OnIntegers, class OnOthers>
Outcome Arithmetic(const Value& left, const Value& right, OnIntegers onIntegers, OnOthers onOthers) {
    // The fixed return type T brings a wider intermediate result, such as a 128-bit quotient, back
    // to the common kind.
    return OnNumbers(left, right, [&]<class T>(const T& a, const T& b) -> T {
        if constexpr (Integer<T>)
            return static_cast<T>(onIntegers(a, b));
        else
            return onOthers(a, b);
    });
}

/// The result has the operands' common kind, which `compute` need not keep to.
template <class Compute>
Outcome OnIntegers(const Value& left, const Value& right, Compute compute) {
    const Kind leftKind = KindOf(left), rightKind = KindOf(right);
    if (!IsInteger(leftKind) || !IsInteger(rightKind)) return std::nullopt;
    // The last lambda exists so that the float and decimal versions of the template compile.
    return Arithmetic(left, right, compute, [](const auto& unused, const auto&) { return unused; });
}

// Both sides must hold exactly T; nothing is converted.
template <class T, class Compute>
Outcome OnBoth(const Value& left, const Value& right, Compute compute) {
    const T *a = std::get_if<T>(&left), *b = std::get_if<T>(&right);
    return a && b ? Outcome(static_cast<bool>(compute(*a, *b))) : std::nullopt;
}

template <class Compare>
Outcome Order(const Value& left, const Value& right, Compare compare) {
    const Outcome ofDates = OnBoth<DateTime>(left, right, compare);
    return ofDates ? ofDates : OnNumbers(left, right, compare);
}

template <class Combine>
Outcome Bitwise(const Value& left, const Value& right, Combine combine) {
    const Outcome ofBools = OnBoth<bool>(left, right, combine);
    return ofBools ? ofBools : OnIntegers(left, right, combine);
}

template <class Move>
Outcome Shift(const Value& left, const Value& right, Move move) {
    int32_t count;
    if (!ExOperator::CastImplicit(right, count)) return std::nullopt;
    // Passing left twice keeps the count's type from affecting the kind of the result. The mask
    // keeps the count below the width: shifting a 32-bit value by 33 uses 33 & 31 = 1, and by -1
    // uses 31.
    return OnIntegers(left, left, [&](auto value, auto) { return move(value, count & (sizeof(value) * 8 - 1)); });
}

Outcome Join(const Value& left, const Value& right) {
    const Kind leftKind = KindOf(left), rightKind = KindOf(right);
    // Text on the left joins with whatever follows, but text on the right joins only with a number
    // before it.
    if (leftKind != Kind::String && !(IsNumeric(leftKind) && rightKind == Kind::String)) return std::nullopt;
    std::u16string joined = ToText(left) + ToText(right);
    if (joined.size() > LongestJoin) throw ParseException("The joined text is too long.");
    return joined;
}

}  // namespace

Outcome Add(const Value& left, const Value& right) {
    // Numbers are tried first, so Join sees just the pairs that have no sum.
    const Outcome sum = Arithmetic(left, right, [](auto a, auto b) { return WrappingAdd(a, b); }, std::plus());
    return sum ? sum : Join(left, right);
}

Outcome Subtract(const Value& left, const Value& right) {
    return Arithmetic(left, right, [](auto a, auto b) { return WrappingSubtract(a, b); }, std::minus());
}

Outcome Multiply(const Value& left, const Value& right) {
    return Arithmetic(left, right, [](auto a, auto b) { return WrappingMultiply(a, b); }, std::multiplies());
}

// Dividing in 128 bits lets the lowest integer over -1 wrap instead of trapping.

Outcome Divide(const Value& left, const Value& right) {
    // An integer divided by zero gives 0, and other quotients drop the fraction: -7 / 2 is -3.
    // Floats follow their own rules and give infinity or NaN.
    return Arithmetic(left, right, [](__int128 a, __int128 b) { return b == 0 ? 0 : a / b; }, std::divides());
}

Outcome Modulo(const Value& left, const Value& right) {
    const auto remainder = []<class T>(const T& a, const T& b) {
        // The % operator does not exist for floats, so they need fmod.
        if constexpr (std::floating_point<T>)
            return std::fmod(a, b);
        else
            return a % b;
    };
    // The remainder has the sign of the left operand, so -7 % 3 is -1. With a zero on the right
    // the left operand comes back unchanged.
    return Arithmetic(left, right, [](__int128 a, __int128 b) { return b == 0 ? a : a % b; }, remainder);
}

Outcome Equals(const Value& left, const Value& right) {
    // Covers text, truth values and dates as well as numbers. Operands of different kinds must be
    // numbers with a common kind, or there is no result.
    if (KindOf(left) == KindOf(right)) return left == right;
    return OnNumbers(left, right, std::equal_to());
}

// Built on Equals so that both accept the same pairs; an empty outcome is passed on, not negated.
Outcome NotEquals(const Value& left, const Value& right) {
    const Outcome equal = Equals(left, right);
    return equal ? Not(*equal) : equal;
}

Outcome RelationalLarger(const Value& left, const Value& right) { return Order(left, right, std::greater()); }
Outcome RelationalLargerEqual(const Value& left, const Value& right) {
    return Order(left, right, std::greater_equal());
}
Outcome RelationalSmaller(const Value& left, const Value& right) { return Order(left, right, std::less()); }
Outcome RelationalSmallerEqual(const Value& left, const Value& right) { return Order(left, right, std::less_equal()); }

Outcome LogicalAnd(const Value& left, const Value& right) { return Bitwise(left, right, std::bit_and()); }
Outcome LogicalOr(const Value& left, const Value& right) { return Bitwise(left, right, std::bit_or()); }
Outcome LogicalXOr(const Value& left, const Value& right) { return Bitwise(left, right, std::bit_xor()); }
// Both operands are computed before the operator runs, so the right one is evaluated even when the
// left is false.
Outcome ConditionalAnd(const Value& left, const Value& right) { return OnBoth<bool>(left, right, std::logical_and()); }
Outcome ConditionalOr(const Value& left, const Value& right) { return OnBoth<bool>(left, right, std::logical_or()); }

Outcome LeftShift(const Value& left, const Value& right) {
    return Shift(left, right, [](auto value, size_t count) { return value << count; });
}

Outcome RightShift(const Value& left, const Value& right) {
    // A signed value keeps its sign, so -8 >> 1 is -4; an unsigned one is filled with zeros.
    return Shift(left, right, [](auto value, size_t count) { return value >> count; });
}

Outcome Positive(const Value& operand) {
    // The operand meets itself, so the value stays but its kind may widen as in other arithmetic.
    return OnNumbers(operand, operand, [](const auto& value, const auto&) { return value; });
}

// Floats are negated directly because 0 - 0.0 would lose the sign of a negative zero.
Outcome Negative(const Value& operand) {
    // Meeting an int makes a uint a long, and refuses a ulong.
    return Arithmetic(
        0, operand, [](auto a, auto b) { return WrappingSubtract(a, b); },
        [](const auto&, const auto& b) { return -b; });
}

Outcome Not(const Value& operand) {
    return KindOf(operand) == Kind::Boolean ? Outcome(!std::get<bool>(operand)) : std::nullopt;
}

Outcome Complement(const Value& operand) {
    // ~5 is -6.
    return OnIntegers(operand, operand, [](auto value, auto) { return ~value; });
}

int Symbol::Match(std::u16string_view expression, PreviousToken) const {
    if (!StartsWith(expression, Key())) return NoMatch;
    const size_t length = Key().size();
    // A following character listed in _notBefore refuses the match, so a "<" that lists "=" leaves
    // "<=" to another symbol. At the end of the text there is nothing to check.
    const bool refused = length < expression.size() && std::ranges::count(_notBefore, expression[length]) > 0;
    return refused ? NoMatch : static_cast<int>(length);
}

int Infix::Match(std::u16string_view expression, PreviousToken previousToken) const {
    // Prefix::Match tests the opposite, so a minus is taken by exactly one of the two at a given
    // place.
    return IsUnary(previousToken) ? NoMatch : Symbol::Match(expression, previousToken);
}

void Infix::Execute(OutputStack& output) const {
    // The right operand lies on top and must be popped first, or 5 - 3 would become 3 - 5.
    const Value right = PopOrGet(output), left = PopOrGet(output);
    Outcome result = _body(left, right);
    if (!result) throw InvalidOperatorTypesException(Key(), left, right);
    output.push_back(std::move(*result));
}

int Prefix::Match(std::u16string_view expression, PreviousToken previousToken) const {
    return IsUnary(previousToken) ? Symbol::Match(expression, previousToken) : NoMatch;
}

void Prefix::Execute(OutputStack& output) const {
    const Value operand = PopOrGet(output);
    Outcome result = _body(operand);
    if (!result) throw InvalidOperatorTypesException(Key(), operand);
    output.push_back(std::move(*result));
}

void ExAssignment::Execute(OutputStack& output) const {
    const Value value = PopOrGet(output);
    // Popped without being read, since PopOrGet would give the variable's value and lose the
    // variable.
    const Operand target = Pop(output);
    const auto* variable = std::get_if<std::shared_ptr<IExGettable>>(&target);
    // A literal is no gettable, and a gettable need not be assignable; both cases end in the
    // exception below.
    auto* assignable = variable ? dynamic_cast<IExAssignable*>(variable->get()) : nullptr;
    if (!assignable) throw ParseException("Cannot assign to a non-assignable");
    assignable->Assign(value);
    // The value stays on the stack as the result, so an assignment can be part of a larger
    // expression.
    output.push_back(value);
}

}  // namespace Expressions::Default
