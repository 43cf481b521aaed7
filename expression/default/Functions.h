/// The built-in functions. Each is written with a capital or a small first letter.
#pragma once

#include <cmath>

#include "expression/Tokens.h"

namespace Expressions::Default {

// Base of the built-in functions. It hands the name pattern to ExFunction and gives derived
// classes the steps their Execute is made of: pop, cast, and throw with a readable name.
class NamedFunction : public ExFunction {
public:
    explicit NamedFunction(const std::string& name);

protected:
    /// As messages give it: "Abs()".
    const std::string& Text() const { return _text; }
    Value PopOnlyArgument(OutputStack& output, int arguments) const;
    static std::pair<Value, Value> PopPair(OutputStack& output);
    double AsDouble(const Value& argument) const;
    std::pair<double, double> AsDoubles(const std::pair<Value, Value>& arguments) const;
    /// Double or Decimal. An integer could be either, and is refused.
    Kind RoundingKind(const Value& argument) const;

private:
    // Kept apart from the pattern, which would read as "[aA]bs" in a message. RoundingKind also
    // compares it, parentheses included, to choose its wording.
    std::string _text;
};

/// A function of one double.
class RealFunction : public NamedFunction {
public:
    // The parameter type picks the double overload out of sets such as std::sin. The pointer is
    // called without a check, so it must not be null.
    RealFunction(const std::string& name, double (*compute)(double)) : NamedFunction(name), _compute(compute) {}
    void Execute(OutputStack& output, int arguments) const override;

private:
    double (*_compute)(double);
};

/// A function of two doubles.
class RealPairFunction : public NamedFunction {
public:
    RealPairFunction(const std::string& name, double (*compute)(double, double))
        : NamedFunction(name), _compute(compute) {}
    // Accepts exactly two arguments and passes them to the function in written order.
    void Execute(OutputStack& output, int arguments) const override;

private:
    double (*_compute)(double, double);
};

/// A way of making a double or a decimal whole.
class Rounding : public NamedFunction {
public:
    // Both pointers must round the same way, since the argument's kind alone decides which one
    // runs.
    Rounding(const std::string& name, double (*ofDouble)(double), Decimal (Decimal::*ofDecimal)() const)
        : NamedFunction(name), _ofDouble(ofDouble), _ofDecimal(ofDecimal) {}
    void Execute(OutputStack& output, int arguments) const override;

private:
    double (*_ofDouble)(double);
    Decimal (Decimal::*_ofDecimal)() const;
};

/// The first of two numbers if it compares as `wanted` or is NaN, else the second.
class Extreme : public NamedFunction {
public:
    Extreme(const std::string& name, std::partial_ordering wanted) : NamedFunction(name), _wanted(wanted) {}
    void Execute(OutputStack& output, int arguments) const override;

private:
    // Greater makes a maximum and less a minimum.
    std::partial_ordering _wanted;
};

// Not a RealFunction, because an integer or a decimal must keep its exact value instead of passing
// through double.
struct ExAbs : NamedFunction {
    ExAbs() : NamedFunction("Abs") {}
    void Execute(OutputStack& output, int arguments) const override;
};

// The result is an int (-1, 0 or 1) whatever the kind of the argument.
struct ExSign : NamedFunction {
    ExSign() : NamedFunction("Sign") {}
    void Execute(OutputStack& output, int arguments) const override;
};

// Takes a number and an optional base, so neither the one-argument nor the two-argument base class
// fits.
struct ExLog : NamedFunction {
    ExLog() : NamedFunction("Log") {}
    void Execute(OutputStack& output, int arguments) const override;
};

// Takes an optional digit count, which Rounding has no place for.
struct ExRound : NamedFunction {
    ExRound() : NamedFunction("Round") {}
    void Execute(OutputStack& output, int arguments) const override;
};

// clang-format off
struct ExAcos  : RealFunction { ExAcos() : RealFunction("Acos", std::acos) {} };
// Outside -1 to 1 the result is NaN, which is pushed like any other number.
struct ExAsin  : RealFunction { ExAsin() : RealFunction("Asin", std::asin) {} };
struct ExAtan  : RealFunction { ExAtan() : RealFunction("Atan", std::atan) {} };
struct ExCos   : RealFunction { ExCos() : RealFunction("Cos", std::cos) {} };
struct ExCosh  : RealFunction { ExCosh() : RealFunction("Cosh", std::cosh) {} };
struct ExExp   : RealFunction { ExExp() : RealFunction("Exp", std::exp) {} };
struct ExLog10 : RealFunction { ExLog10() : RealFunction("Log10", std::log10) {} };
struct ExSin   : RealFunction { ExSin() : RealFunction("Sin", std::sin) {} };
struct ExSqrt  : RealFunction { ExSqrt() : RealFunction("Sqrt", std::sqrt) {} };
struct ExTan   : RealFunction { ExTan() : RealFunction("Tan", std::tan) {} };
struct ExTanh  : RealFunction { ExTanh() : RealFunction("Tanh", std::tanh) {} };

// The first argument is y and the second x, so Atan2(1, 0) is half of pi.
struct ExAtan2 : RealPairFunction { ExAtan2() : RealPairFunction("Atan2", std::atan2) {} };
// Integers are cast as well, so Pow(2, 3) is the double 8.
struct ExPow   : RealPairFunction { ExPow() : RealPairFunction("Pow", std::pow) {} };

// Ceiling(-1.5) is -1, Floor(-1.5) is -2, and Truncate(-1.5) is -1.
struct ExCeiling  : Rounding { ExCeiling() : Rounding("Ceiling", std::ceil, &Decimal::Ceiling) {} };
struct ExFloor    : Rounding { ExFloor() : Rounding("Floor", std::floor, &Decimal::Floor) {} };
struct ExTruncate : Rounding { ExTruncate() : Rounding("Truncate", std::trunc, &Decimal::Truncate) {} };

struct ExMax : Extreme { ExMax() : Extreme("Max", std::partial_ordering::greater) {} };
struct ExMin : Extreme { ExMin() : Extreme("Min", std::partial_ordering::less) {} };
// clang-format on

}  // namespace Expressions::Default
