/// The evaluator's own errors. Arithmetic that cannot be done throws the standard overflow, domain and range errors.
#pragma once

#include <stdexcept>

#include "expression/Value.h"

namespace Expressions {

// The base of the errors about the text, its argument counts and its operand types. The null,
// empty stack and number format errors derive from runtime_error directly, so catching
// ParseException does not catch them.
class ParseException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class InvalidArgumentCountException : public ParseException {
public:
    InvalidArgumentCountException(int expected, const std::string& function);
    // For a function that accepts either of two argument counts.
    InvalidArgumentCountException(int expected1, int expected2, const std::string& function);
};

// Keeps the finished message only; the operands are not stored.
class InvalidOperatorTypesException : public ParseException {
public:
    InvalidOperatorTypesException(const std::string& op, const Value& a);
    InvalidOperatorTypesException(const std::string& op, const Value& a, const Value& b);
};

class InvalidArgumentTypeException : public ParseException {
public:
    InvalidArgumentTypeException(const std::string& function, const Value& a);
    InvalidArgumentTypeException(const std::string& function, const Value& a, const Value& b);
};

/// A variable without a value was used.
class NullValueException : public std::runtime_error {
public:
    NullValueException() : runtime_error("A variable has no value.") {}
};

// ExOperator::Pop throws it when more operands are wanted than earlier steps have left on the
// stack.
class EmptyStackException : public std::runtime_error {
public:
    EmptyStackException() : runtime_error("Stack empty.") {}
};

class NumberFormatException : public std::runtime_error {
public:
    NumberFormatException() : runtime_error("Input string was not in a correct format.") {}
};

}  // namespace Expressions
