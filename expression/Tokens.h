/// What the compiler knows of tokens: operators, functions, data types and the three special characters.
///
/// Every `Match` gives the length of its token at the start of the unread text, or NoMatch.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "expression/Value.h"

namespace Expressions {

inline constexpr int NoMatch = -1;

/// The sort of token that was read last. Casts and functions are operators.
enum class PreviousToken { None, Operator, Value, BracketOpen, BracketClose, FunctionSeparator };

/// Whether an operand is expected next.
constexpr bool IsUnary(PreviousToken previous) {
    return previous != PreviousToken::Value && previous != PreviousToken::BracketClose;
}

class IExGettable {
public:
    virtual ~IExGettable() = default;
    virtual Value Get() const = 0;
};

class IExAssignable {
public:
    virtual ~IExAssignable() = default;
    virtual void Assign(Value value) = 0;
};

/// A value, or a variable that is read only when an operator takes it.
using Operand = std::variant<Value, std::shared_ptr<IExGettable>>;
using OutputStack = std::vector<Operand>;

class ExOperator {
public:
    enum Level {
        PrecedenceAssignment,
        PrecedenceConditional,
        PrecedenceConditionalOr,
        PrecedenceConditionalAnd,
        PrecedenceLogicalOr,
        PrecedenceLogicalXOr,
        PrecedenceLogicalAnd,
        PrecedenceEquality,
        PrecedenceRelational,
        PrecedenceShift,
        PrecedenceAdditive,
        PrecedenceMultiplicative,
        PrecedenceUnary,
        PrecedencePrimary,
    };

    ExOperator(std::string key, int precedence, bool leftAssociative)
        : _key(std::move(key)), _precedence(precedence), _leftAssociative(leftAssociative) {}
    virtual ~ExOperator() = default;

    virtual int Match(std::u16string_view expression, PreviousToken previousToken) const = 0;
    /// Takes its operands from the stack and pushes its result.
    virtual void Execute(OutputStack& output) const = 0;

    const std::string& Key() const { return _key; }
    int Precedence() const { return _precedence; }
    bool LeftAssociative() const { return _leftAssociative; }

    static Operand Pop(OutputStack& output);
    static Value PopOrGet(OutputStack& output);

    /// Widens `value` into `result`; false, with a zero result, when its kind does not widen to T.
    /// Null is an error, except for the kinds to which nothing else widens.
    template <class T>
    static bool CastImplicit(const Value& value, T& result) {
        result = T();
        const Kind target = KindOf(result);
        if (target <= Kind::Byte && std::holds_alternative<std::monostate>(value)) return false;
        if (!Widens(KindOf(value), target)) return false;
        result = std::get<T>(Convert(value, target));
        return true;
    }

protected:
    static bool StartsWith(std::u16string_view expression, std::string_view ascii);

private:
    std::string _key;
    int _precedence;
    bool _leftAssociative;
};

class ExFunction : public ExOperator {
public:
    /// `name` is letters and digits, and may offer choices for one of them: "[aA]bs".
    explicit ExFunction(std::string name, bool postfix = false);

    /// Matches the name where a bracket follows it, and leaves the bracket.
    int Match(std::u16string_view expression, PreviousToken previousToken) const override;
    void Execute(OutputStack& output) const final;
    virtual void Execute(OutputStack& output, int arguments) const = 0;
};

/// Reads one sort of literal or name.
class ExDataType {
public:
    virtual ~ExDataType() = default;
    virtual int Match(std::u16string_view expression, PreviousToken previousToken, Operand& convertedToken) = 0;
};

template <char16_t Character>
struct SpecialToken {
    int Match(std::u16string_view expression, PreviousToken) const {
        return expression.starts_with(Character) ? 1 : NoMatch;
    }
};
using BracketOpen = SpecialToken<u'('>;
using BracketClose = SpecialToken<u')'>;
using FunctionSeparator = SpecialToken<u','>;

}  // namespace Expressions
