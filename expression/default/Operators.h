/// The built-in operators: how each is written, how tightly it binds, and what it computes.
#pragma once

#include "expression/Tokens.h"

namespace Expressions::Default {

/// Nothing when the operator does not take operands of these kinds.
using Outcome = std::optional<Value>;

// The functions with two operands share one signature, so a plain pointer to any of them fits
// Infix::Body. A mismatch of operand kinds is reported by an empty Outcome, so whoever calls one
// has to test the result before reading a Value from it.
Outcome Add(const Value& left, const Value& right);
Outcome Subtract(const Value& left, const Value& right);
Outcome Multiply(const Value& left, const Value& right);
Outcome Divide(const Value& left, const Value& right);
Outcome Modulo(const Value& left, const Value& right);
Outcome Equals(const Value& left, const Value& right);
Outcome NotEquals(const Value& left, const Value& right);
Outcome RelationalLarger(const Value& left, const Value& right);
Outcome RelationalLargerEqual(const Value& left, const Value& right);
Outcome RelationalSmaller(const Value& left, const Value& right);
Outcome RelationalSmallerEqual(const Value& left, const Value& right);
Outcome LogicalAnd(const Value& left, const Value& right);
Outcome LogicalOr(const Value& left, const Value& right);
Outcome LogicalXOr(const Value& left, const Value& right);
// Takes both operands as finished values, as its neighbours do, so skipping the right one cannot
// happen in here.
Outcome ConditionalAnd(const Value& left, const Value& right);
Outcome ConditionalOr(const Value& left, const Value& right);
Outcome LeftShift(const Value& left, const Value& right);
Outcome RightShift(const Value& left, const Value& right);

// The functions with one operand match Prefix::Body in the same way.
Outcome Positive(const Value& operand);
Outcome Negative(const Value& operand);
Outcome Not(const Value& operand);
Outcome Complement(const Value& operand);

/// An operator that is its key, unless one of the characters in `notBefore` follows.
class Symbol : public ExOperator {
public:
    // `notBefore` is a set of single characters, not a sequence: "+=" refuses a following "+" and
    // also a following "=". An empty set refuses nothing.
    Symbol(std::string key, int precedence, bool leftAssociative, std::string notBefore)
        : ExOperator(std::move(key), precedence, leftAssociative), _notBefore(std::move(notBefore)) {}

    // The key and the following character cannot settle every case: ExSubtraction and ExNegative
    // both have the key "-" and both refuse "-" and "=". The previous token is passed in as well,
    // and Infix and Prefix each override this.
    int Match(std::u16string_view expression, PreviousToken previousToken) const override;

private:
    std::string _notBefore;
};

// An operator between two operands. The constructor passes true for left associativity, so equal
// precedence groups from the left: 8 - 3 - 2 is (8 - 3) - 2, which gives 3.
class Infix : public Symbol {
public:
    using Body = Outcome (*)(const Value& left, const Value& right);
    Infix(std::string key, int precedence, Body body, std::string notBefore = {})
        : Symbol(std::move(key), precedence, true, std::move(notBefore)), _body(body) {}

    int Match(std::u16string_view expression, PreviousToken previousToken) const override;
    // Works on the output stack and returns nothing. It is const, so one operator object keeps no
    // state of its own between evaluations.
    void Execute(OutputStack& output) const override;

private:
    Body _body;
};

class Prefix : public Symbol {
public:
    using Body = Outcome (*)(const Value& operand);
    // The refused characters come from the key: "!" gives "!=", so neither "!" nor "=" may follow,
    // and the text "!=" is left to ExInequality. The key is taken by reference and copied, not
    // moved, because the same call reads it twice.
    Prefix(const std::string& key, Body body) : Symbol(key, PrecedenceUnary, false, key + "="), _body(body) {}

    int Match(std::u16string_view expression, PreviousToken previousToken) const override;
    void Execute(OutputStack& output) const override;

private:
    Body _body;
};

// Derives from Symbol directly, since it has no Body that maps values to a value. It is
// right-associative, so a = b = 3 groups as a = (b = 3). Refusing a second "=" leaves "==" to
// ExEquality.
struct ExAssignment : Symbol {
    ExAssignment() : Symbol("=", PrecedenceAssignment, false, "=") {}
    void Execute(OutputStack& output) const override;
};

// clang-format off
struct ExAddition : Infix { ExAddition() : Infix("+", PrecedenceAdditive, Add, "+=") {} };
struct ExSubtraction : Infix { ExSubtraction() : Infix("-", PrecedenceAdditive, Subtract, "-=") {} };
struct ExMultiplication : Infix { ExMultiplication() : Infix("*", PrecedenceMultiplicative, Multiply, "*=") {} };
struct ExDivision : Infix { ExDivision() : Infix("/", PrecedenceMultiplicative, Divide, "/=") {} };
struct ExModulo : Infix { ExModulo() : Infix("%", PrecedenceMultiplicative, Modulo, "%=") {} };
struct ExEquality : Infix { ExEquality() : Infix("==", PrecedenceEquality, Equals) {} };
struct ExInequality : Infix { ExInequality() : Infix("!=", PrecedenceEquality, NotEquals) {} };
// Refuses just a second ">", which leaves ">>" to ExRightShift. The set does not exclude "=", so
// ">=" begins with this key too, and the choice between the two has to favour the longer one. The
// same holds for "<" and "<=".
struct ExRelationalLarger : Infix { ExRelationalLarger() : Infix(">", PrecedenceRelational, RelationalLarger, ">") {} };
struct ExRelationalLargerEqual : Infix {
    ExRelationalLargerEqual() : Infix(">=", PrecedenceRelational, RelationalLargerEqual) {}
};
struct ExRelationalSmaller : Infix {
    ExRelationalSmaller() : Infix("<", PrecedenceRelational, RelationalSmaller, "<") {}
};
struct ExRelationalSmallerEqual : Infix {
    ExRelationalSmallerEqual() : Infix("<=", PrecedenceRelational, RelationalSmallerEqual) {}
};
// Refusing "&" keeps the first half of "&&" from being read as this operator; ExLogicalOr does the
// same for "||".
struct ExLogicalAnd : Infix { ExLogicalAnd() : Infix("&", PrecedenceLogicalAnd, LogicalAnd, "&=") {} };
struct ExLogicalOr : Infix { ExLogicalOr() : Infix("|", PrecedenceLogicalOr, LogicalOr, "|=") {} };
struct ExLogicalXOr : Infix { ExLogicalXOr() : Infix("^", PrecedenceLogicalXOr, LogicalXOr, "^=") {} };
struct ExConditionalAnd : Infix { ExConditionalAnd() : Infix("&&", PrecedenceConditionalAnd, ConditionalAnd) {} };
struct ExConditionalOr : Infix { ExConditionalOr() : Infix("||", PrecedenceConditionalOr, ConditionalOr) {} };
struct ExLeftShift : Infix { ExLeftShift() : Infix("<<", PrecedenceShift, LeftShift) {} };
struct ExRightShift : Infix { ExRightShift() : Infix(">>", PrecedenceShift, RightShift) {} };

struct ExPositive : Prefix { ExPositive() : Prefix("+", Positive) {} };
struct ExNegative : Prefix { ExNegative() : Prefix("-", Negative) {} };
struct ExNot : Prefix { ExNot() : Prefix("!", Not) {} };
struct ExComplement : Prefix { ExComplement() : Prefix("~", Complement) {} };
// clang-format on

}  // namespace Expressions::Default
