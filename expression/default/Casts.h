/// The casts: a type's keyword or name in brackets, as in "(int)" and "(Int32)".
#pragma once

#include "expression/Tokens.h"

namespace Expressions::Default {

// One class serves all the casts: a subclass supplies just the keyword spelling, brackets
// included, and the target kind.
class Cast : public ExOperator {
public:
    // Being right associative, stacked casts run from the inside out: "(int)(byte)300" first makes
    // 44, then an Int32 of 44.
    Cast(std::string key, Kind target) : ExOperator(std::move(key), PrecedenceUnary, false), _target(target) {}

    // Matches only where an operand is expected, and takes the whole bracketed spelling, so "( int
    // )" with spaces is no cast.
    int Match(std::u16string_view expression, PreviousToken previousToken) const override;
    // Accepts an operand already of the target kind, or any number if the target is numeric; null
    // throws.
    void Execute(OutputStack& output) const override;

private:
    std::string BracketedName() const { return "(" + KindName(_target) + ")"; }

    Kind _target;
};

// clang-format off
struct ExBooleanCast : Cast { ExBooleanCast() : Cast("(bool)", Kind::Boolean) {} };
struct ExByteCast    : Cast { ExByteCast() : Cast("(byte)", Kind::Byte) {} };
// Char counts as numeric, so 65 becomes the character A.
struct ExCharCast    : Cast { ExCharCast() : Cast("(char)", Kind::Char) {} };
struct ExDecimalCast : Cast { ExDecimalCast() : Cast("(decimal)", Kind::Decimal) {} };
struct ExDoubleCast  : Cast { ExDoubleCast() : Cast("(double)", Kind::Double) {} };
struct ExInt16Cast   : Cast { ExInt16Cast() : Cast("(short)", Kind::Int16) {} };
struct ExInt32Cast   : Cast { ExInt32Cast() : Cast("(int)", Kind::Int32) {} };
struct ExInt64Cast   : Cast { ExInt64Cast() : Cast("(long)", Kind::Int64) {} };
struct ExSByteCast   : Cast { ExSByteCast() : Cast("(sbyte)", Kind::SByte) {} };
// The second spelling is "(Single)", from KindName, not "(Float)".
struct ExSingleCast  : Cast { ExSingleCast() : Cast("(float)", Kind::Single) {} };
// String is not numeric, so this accepts a string and refuses a number.
struct ExStringCast  : Cast { ExStringCast() : Cast("(string)", Kind::String) {} };
struct ExUInt16Cast  : Cast { ExUInt16Cast() : Cast("(ushort)", Kind::UInt16) {} };
struct ExUInt32Cast  : Cast { ExUInt32Cast() : Cast("(uint)", Kind::UInt32) {} };
struct ExUInt64Cast  : Cast { ExUInt64Cast() : Cast("(ulong)", Kind::UInt64) {} };
// clang-format on

}  // namespace Expressions::Default
