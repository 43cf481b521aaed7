/// The built-in data types: the readers of numbers, truth values, quoted text and variable names.
#pragma once

#include <map>

#include "expression/Tokens.h"

namespace Expressions::Default {

/// Reads a number of one kind. One that is out of the kind's range is left to the next data type.
int MatchNumber(Kind kind, std::u16string_view expression, PreviousToken previousToken, Operand& convertedToken);

template <Kind NumberKind>
struct NumberLiteral : ExDataType {
    int Match(std::u16string_view expression, PreviousToken previousToken, Operand& convertedToken) override {
        return MatchNumber(NumberKind, expression, previousToken, convertedToken);
    }
};
using ExSByte = NumberLiteral<Kind::SByte>;
using ExByte = NumberLiteral<Kind::Byte>;
using ExInt16 = NumberLiteral<Kind::Int16>;
using ExUInt16 = NumberLiteral<Kind::UInt16>;
using ExInt32 = NumberLiteral<Kind::Int32>;
using ExUInt32 = NumberLiteral<Kind::UInt32>;
using ExInt64 = NumberLiteral<Kind::Int64>;
using ExUInt64 = NumberLiteral<Kind::UInt64>;
using ExSingle = NumberLiteral<Kind::Single>;
using ExDouble = NumberLiteral<Kind::Double>;
using ExDecimal = NumberLiteral<Kind::Decimal>;

struct ExBoolean : ExDataType {
    int Match(std::u16string_view expression, PreviousToken previousToken, Operand& convertedToken) override;
};

struct ExChar : ExDataType {
    int Match(std::u16string_view expression, PreviousToken previousToken, Operand& convertedToken) override;
};

struct ExString : ExDataType {
    int Match(std::u16string_view expression, PreviousToken previousToken, Operand& convertedToken) override;
};

class ExVariableInstance : public IExAssignable, public IExGettable {
public:
    explicit ExVariableInstance(Value value = {}) : _value(std::move(value)) {}
    void Assign(Value value) override { _value = std::move(value); }
    Value Get() const override { return _value; }

private:
    Value _value;
};

class ExVariable : public ExDataType {
public:
    using Map = std::map<std::string, std::shared_ptr<ExVariableInstance>>;

    /// Whether an unknown name becomes a new variable without a value.
    bool AutoGenerate = true;

    Map& Variables() { return _variables; }
    int Match(std::u16string_view expression, PreviousToken previousToken, Operand& convertedToken) override;

private:
    Map _variables;
};

}  // namespace Expressions::Default
