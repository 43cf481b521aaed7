/// The flags that choose among the built-in tokens, and their registration in the order in which they are tried.
#pragma once

#include "expression/Tokens.h"

namespace Expressions {

// Each type has one bit, and a second name such as Short or Float shares the bit of the name it
// equals, so Int16 | Short is still 1 << 5. All sets all 32 bits, including those that have no
// name.
enum class DataTypes : uint32_t {
    None = 0,
    Boolean = 1 << 0,
    Byte = 1 << 1,
    Char = 1 << 2,
    Decimal = 1 << 3,
    Double = 1 << 4,
    Int16 = 1 << 5,
    Short = Int16,
    Int32 = 1 << 6,
    Int = Int32,
    Int64 = 1 << 7,
    Long = Int64,
    SByte = 1 << 8,
    Single = 1 << 9,
    Float = Single,
    String = 1 << 10,
    UInt16 = 1 << 11,
    UShort = UInt16,
    UInt32 = 1 << 12,
    UInt = UInt32,
    UInt64 = 1 << 13,
    ULong = UInt64,
    Variable = 1 << 14,
    All = 0xFFFFFFFF,
};

// Bit 11 has no name, so the values step from 1 << 10 to 1 << 12. Addition | Modulo gives 1 + 4096
// = 4097.
enum class Operators : uint32_t {
    None = 0,
    Addition = 1 << 0,
    Complement = 1 << 1,
    ConditionalAnd = 1 << 2,
    ConditionalOr = 1 << 3,
    Division = 1 << 4,
    Equality = 1 << 5,
    Inequality = 1 << 6,
    LeftShift = 1 << 7,
    LogicalAnd = 1 << 8,
    LogicalOr = 1 << 9,
    LogicalXOr = 1 << 10,
    Modulo = 1 << 12,
    Multiplication = 1 << 13,
    Negative = 1 << 14,
    Not = 1 << 15,
    Positive = 1 << 16,
    RelationalLarger = 1 << 17,
    RelationalLargerEqual = 1 << 18,
    RelationalSmaller = 1 << 19,
    RelationalSmallerEqual = 1 << 20,
    RightShift = 1 << 21,
    Subtraction = 1 << 22,
    Assignment = 1 << 23,
    All = 0xFFFFFFFF,
};

enum class Functions : uint32_t {
    None = 0,
    Abs = 1 << 0,
    Acos = 1 << 1,
    Asin = 1 << 2,
    Atan = 1 << 3,
    Atan2 = 1 << 4,
    Ceiling = 1 << 5,
    Cos = 1 << 6,
    Cosh = 1 << 7,
    Exp = 1 << 8,
    Floor = 1 << 9,
    Log = 1 << 10,
    Log10 = 1 << 11,
    Max = 1 << 12,
    Min = 1 << 13,
    Pow = 1 << 14,
    Round = 1 << 15,
    Sign = 1 << 16,
    Sin = 1 << 17,
    Sqrt = 1 << 18,
    Tan = 1 << 19,
    Tanh = 1 << 20,
    Truncate = 1 << 21,
    All = 0xFFFFFFFF,
};

// A scoped enum has no built-in bitwise operators, hence the casts. Both operands must be of the
// same enum, so mixing DataTypes with Operators does not compile.
template <class Flags>
    requires std::same_as<Flags, DataTypes> || std::same_as<Flags, Operators> || std::same_as<Flags, Functions>
constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// The pointers are shared, so one token can stand in several lists and lives until its last holder
// lets go.
template <class Token>
using TokenList = std::vector<std::shared_ptr<Token>>;

namespace Default {
struct ExDefault {
    static void RegisterDataTypes(TokenList<ExDataType>& datatypeList, DataTypes types);
    // Casts are chosen by data type flags but go into the operator list, the same kind of list
    // that RegisterOperators fills.
    static void RegisterTypeCasts(TokenList<ExOperator>& operatorList, DataTypes casts);
    static void RegisterOperators(TokenList<ExOperator>& operatorList, Operators operators);
    static void RegisterFunctions(TokenList<ExFunction>& functionList, Functions functions);
};
}  // namespace Default

}  // namespace Expressions
