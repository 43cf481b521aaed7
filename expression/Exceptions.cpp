/*
 * Builds the full message before handing it to ParseException, so a catcher needs nothing but
 * what(). Operand types are named by TypeName, which itself throws on null.
 */
#include "expression/Exceptions.h"

#include <fmt/format.h>

namespace Expressions {

// The plural starts at 2: an expected count of 2 for "Max" ends in "2 arguments expected for Max".
InvalidArgumentCountException::InvalidArgumentCountException(int expected, const std::string& function)
    : ParseException(fmt::format("Invalid amount of arguments. {} argument{} expected for {}", expected,
                                 expected >= 2 ? "s" : "", function)) {}

InvalidArgumentCountException::InvalidArgumentCountException(int expected1, int expected2, const std::string& function)
    : ParseException(fmt::format("Invalid amount of arguments. {} or {} arguments expected for {}", expected1,
                                 expected2, function)) {}

// A null operand never gets this message: TypeName throws NullValueException while the text is
// being built, and that error reaches the caller instead.
InvalidOperatorTypesException::InvalidOperatorTypesException(const std::string& op, const Value& a)
    : ParseException(fmt::format("Operator '{}' cannot be applied to operand of type '{}'", op, TypeName(a))) {}

InvalidOperatorTypesException::InvalidOperatorTypesException(const std::string& op, const Value& a, const Value& b)
    : ParseException(fmt::format("Operator '{}' cannot be applied to operands of type '{}' and '{}'", op, TypeName(a),
                                 TypeName(b))) {}

// An int32_t argument appears here as System.Int32, not by its keyword.
InvalidArgumentTypeException::InvalidArgumentTypeException(const std::string& function, const Value& a)
    : ParseException(fmt::format("Function {} can not execute with argument of type '{}'", function, TypeName(a))) {}

InvalidArgumentTypeException::InvalidArgumentTypeException(const std::string& function, const Value& a, const Value& b)
    : ParseException(fmt::format("Function {} can not execute with arguments of type '{}' and '{}'", function,
                                 TypeName(a), TypeName(b))) {}

}  // namespace Expressions
