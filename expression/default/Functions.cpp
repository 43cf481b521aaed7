/*
 * Runs the built-in math functions on a stack of operands. Each Execute checks the argument count,
 * pops its arguments, brings them to a kind it can compute in, and pushes one result. The helpers
 * of NamedFunction do the popping and casting and throw with the function's name when an argument
 * does not fit. Functions of real numbers compute in double, while the absolute value and the
 * extremes stay in a kind taken from their arguments.
 */
#include "expression/default/Functions.h"

#include <limits>

#include "engine/math/Math.h"
#include "expression/Exceptions.h"

namespace Expressions::Default {
namespace {

constexpr int MostDoubleDigits = 15;

// Turns "Atan2" into "[aA]tan2". The name must not be empty, since substr(1) would throw.
std::string NamePattern(const std::string& name) {
    return std::string{'[', static_cast<char>(std::tolower(name[0])), name[0], ']'} + name.substr(1);
}

/// The narrowest kind that holds the number and a sign.
std::optional<Kind> SignedKind(const Value& number) { return CommonKind(KindOf(number), Kind::SByte, Kind::SByte); }

// Base 1 would divide by log(1) = 0, so it gives NaN. Bases 0 and infinity give NaN too, except
// for a = 1, whose logarithm is zero. Otherwise Logarithm(8, 2) is 2.079 / 0.693 = 3.
double Logarithm(double a, double newBase) {
    if (std::isnan(a)) return a;
    const bool noBase = newBase == 1 || (a != 1 && (newBase == 0 || newBase == INFINITY));
    return noBase ? NAN : std::log(a) / std::log(newBase);
}

// Ties go to the even neighbour in the default rounding mode: 0.125 to 2 digits is 12.5, then 12,
// then 0.12. From 1e16 on a double has no fraction, so it is returned as it is, and so are NaN and
// infinity.
double RoundDouble(double value, int digits) {
    if (digits < 0 || digits > MostDoubleDigits)
        throw std::range_error("Rounding digits must be between 0 and 15, inclusive.");
    const double scale = std::pow(10.0, digits);
    return std::abs(value) < 1e16 ? std::nearbyint(value * scale) / scale : value;
}

Decimal RoundDecimal(const Decimal& value, int digits) {
    if (digits < 0 || digits > Decimal::MaxScale)
        throw std::range_error("Rounding digits must be between 0 and 28, inclusive.");
    return value.Round(digits);
}

}  // namespace

NamedFunction::NamedFunction(const std::string& name) : ExFunction(NamePattern(name)), _text(name + "()") {}

// The count is checked before the pop, so a wrong call leaves the stack as it was.
Value NamedFunction::PopOnlyArgument(OutputStack& output, int arguments) const {
    if (arguments != 1) throw InvalidArgumentCountException(1, _text);
    return PopOrGet(output);
}

// The last argument lies on top and is popped first, but the pair is in written order. Callers
// check the count beforehand.
std::pair<Value, Value> NamedFunction::PopPair(OutputStack& output) {
    Value second = PopOrGet(output);
    return {PopOrGet(output), std::move(second)};
}

double NamedFunction::AsDouble(const Value& argument) const {
    double value;
    if (!CastImplicit(argument, value)) throw InvalidArgumentTypeException(_text, argument);
    return value;
}

std::pair<double, double> NamedFunction::AsDoubles(const std::pair<Value, Value>& arguments) const {
    std::pair<double, double> values;
    if (CastImplicit(arguments.first, values.first) && CastImplicit(arguments.second, values.second)) return values;
    throw InvalidArgumentTypeException(_text, arguments.first, arguments.second);
}

// The max lifts Single to Double and keeps Decimal, which relies on the order of the values in
// Kind.
Kind NamedFunction::RoundingKind(const Value& argument) const {
    const Kind kind = KindOf(argument);
    if (!IsNumeric(kind)) throw InvalidArgumentTypeException(_text, argument);
    if (!IsInteger(kind)) return std::max(kind, Kind::Double);
    const bool longForm = _text == "Ceiling()" || _text == "Floor()";
    const std::string opening =
        longForm ? "The call to " + _text + " is ambiguous for the" : "Ambiguous call to " + _text + " for";
    throw ParseException(opening + " type '" + TypeName(argument) + "'");
}

void RealFunction::Execute(OutputStack& output, int arguments) const {
    output.push_back(_compute(AsDouble(PopOnlyArgument(output, arguments))));
}

void RealPairFunction::Execute(OutputStack& output, int arguments) const {
    if (arguments != 2) throw ParseException("Invalid number of arguments for " + Text() + ". 2 arguments expected.");
    output.push_back(std::apply(_compute, AsDoubles(PopPair(output))));
}

void Rounding::Execute(OutputStack& output, int arguments) const {
    const Value x = PopOnlyArgument(output, arguments);
    if (RoundingKind(x) == Kind::Decimal) return output.push_back((std::get<Decimal>(x).*_ofDecimal)());
    output.push_back(_ofDouble(AsDouble(x)));
}

// Max(3, 5) compares as less, not greater, so the second is taken. If the second is NaN the
// comparison is unordered and again picks it, so a NaN on either side is the result.
void Extreme::Execute(OutputStack& output, int arguments) const {
    if (arguments != 2) throw InvalidArgumentCountException(2, Text());
    const auto [first, second] = PopPair(output);
    const auto kind = CommonKind(KindOf(first), KindOf(second), Kind::SByte);
    if (!kind) throw InvalidArgumentTypeException(Text(), first, second);
    output.push_back(ComputeIn(*kind, first, second, [this](const auto& a, const auto& b) {
        const bool isNaN = a != a;
        return std::partial_ordering(a <=> b) == _wanted || isNaN ? a : b;
    }));
}

void ExAbs::Execute(OutputStack& output, int arguments) const {
    const Value x = PopOnlyArgument(output, arguments);
    const auto kind = SignedKind(x);
    if (!kind) throw InvalidArgumentTypeException(Text(), x);
    output.push_back(ComputeIn(*kind, x, []<class T>(const T& value) -> T {
        if constexpr (Integer<T>) {
            // Kinds narrower than 32 bits refuse their lowest value, such as -128, which has no
            // positive counterpart. Wider ones go on to the wrapping subtraction.
            if (sizeof(T) < sizeof(int32_t) && value == std::numeric_limits<T>::min()) {
                throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
            }
            return value < 0 ? WrappingSubtract<T>(0, value) : value;
        } else if constexpr (std::floating_point<T>) {
            return std::abs(value);
        } else {
            return std::max(value, -value);
        }
    }));
}

void ExSign::Execute(OutputStack& output, int arguments) const {
    const Value x = PopOnlyArgument(output, arguments);
    if (!SignedKind(x)) throw InvalidArgumentTypeException(Text(), x);
    const double value = std::get<double>(Convert(x, Kind::Double));
    // Both comparisons below are false for NaN, which would otherwise pass as 0. For -3.5 they
    // give 0 - 1 = -1.
    if (std::isnan(value)) throw std::domain_error("Function does not accept floating point Not-a-Number values.");
    output.push_back((value > 0) - (value < 0));
}

void ExLog::Execute(OutputStack& output, int arguments) const {
    if (arguments != 1 && arguments != 2) throw InvalidArgumentCountException(1, 2, Text());
    output.push_back(arguments == 1 ? std::log(AsDouble(PopOrGet(output)))
                                    : std::apply(Logarithm, AsDoubles(PopPair(output))));
}

void ExRound::Execute(OutputStack& output, int arguments) const {
    if (arguments != 1 && arguments != 2) throw InvalidArgumentCountException(1, 2, Text());
    // A missing digit count becomes 0 and then takes the same path as a given one.
    const auto [x, places] = arguments == 2 ? PopPair(output) : std::pair<Value, Value>(PopOrGet(output), 0);
    int32_t digits;
    if (!CastImplicit(places, digits)) throw InvalidArgumentTypeException(Text(), x, places);
    if (RoundingKind(x) == Kind::Decimal) return output.push_back(RoundDecimal(std::get<Decimal>(x), digits));
    output.push_back(RoundDouble(AsDouble(x), digits));
}

}  // namespace Expressions::Default
