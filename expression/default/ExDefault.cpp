/*
 * Fills an expression's token lists with the built-in literals, casts, operators and functions
 * that its flags ask for. Each method wraps its list and flags in a Registrar, which makes a token
 * for every flag that is set. The lists are searched from the front and the first match wins, so
 * the order of the calls is part of the grammar. The methods append without clearing, and a second
 * call on the same list adds duplicates behind the first set.
 */
#include "expression/default/ExDefault.h"

#include "expression/default/Casts.h"
#include "expression/default/Functions.h"
#include "expression/default/Literals.h"
#include "expression/default/Operators.h"

namespace Expressions::Default {
namespace {
// Joins a list to the flags wanted for it, so that each registration below is one line with a
// token class and its flag.
template <class Base, class Flags>
struct Registrar {
    Registrar(TokenList<Base>& list, Flags wanted) : list(list), wanted(wanted) {}

    template <class Token>
    void Add(Flags flag) const {
        // Adding a flag that is already there changes nothing, so equality means that all its bits
        // are wanted. With 0101 wanted, 0100 passes, while 0010 gives 0111 and is skipped. Each
        // token is a new object, owned by the list and by whoever copies the pointer.
        if ((wanted | flag) == wanted) list.push_back(std::make_shared<Token>());
    }

    // A reference, so tokens land in the caller's list, which must outlive this object.
    TokenList<Base>& list;
    Flags wanted;
};
}  // namespace

// A reader gets its turn only if those above it match nothing. A literal that several of them
// could read takes the kind registered first, which puts Int32 ahead of the wider integers.
void ExDefault::RegisterDataTypes(TokenList<ExDataType>& datatypeList, DataTypes types) {
    const Registrar registrar{datatypeList, types};
    registrar.Add<ExInt32>(DataTypes::Int32);
    registrar.Add<ExUInt32>(DataTypes::UInt32);
    registrar.Add<ExInt64>(DataTypes::Int64);
    registrar.Add<ExUInt64>(DataTypes::UInt64);
    registrar.Add<ExSByte>(DataTypes::SByte);
    registrar.Add<ExBoolean>(DataTypes::Boolean);
    registrar.Add<ExDecimal>(DataTypes::Decimal);
    registrar.Add<ExDouble>(DataTypes::Double);
    registrar.Add<ExSingle>(DataTypes::Single);
    registrar.Add<ExChar>(DataTypes::Char);
    registrar.Add<ExString>(DataTypes::String);
    registrar.Add<ExInt16>(DataTypes::Int16);
    registrar.Add<ExUInt16>(DataTypes::UInt16);
    registrar.Add<ExByte>(DataTypes::Byte);
    // Last, so that every literal reader, ExBoolean among them, sees a word before it can be taken
    // as a variable's name.
    registrar.Add<ExVariable>(DataTypes::Variable);
}

// Uses the same flags as the literals, so enabling a data type also enables the cast to it.
// Variable has no cast. The Expression constructor calls this before RegisterOperators, which puts
// the casts first in the shared list.
void ExDefault::RegisterTypeCasts(TokenList<ExOperator>& operatorList, DataTypes casts) {
    const Registrar registrar{operatorList, casts};
    registrar.Add<ExBooleanCast>(DataTypes::Boolean);
    registrar.Add<ExByteCast>(DataTypes::Byte);
    registrar.Add<ExCharCast>(DataTypes::Char);
    registrar.Add<ExDecimalCast>(DataTypes::Decimal);
    registrar.Add<ExDoubleCast>(DataTypes::Double);
    registrar.Add<ExInt16Cast>(DataTypes::Int16);
    registrar.Add<ExInt32Cast>(DataTypes::Int32);
    registrar.Add<ExInt64Cast>(DataTypes::Int64);
    registrar.Add<ExSByteCast>(DataTypes::SByte);
    registrar.Add<ExSingleCast>(DataTypes::Single);
    registrar.Add<ExStringCast>(DataTypes::String);
    registrar.Add<ExUInt16Cast>(DataTypes::UInt16);
    registrar.Add<ExUInt32Cast>(DataTypes::UInt32);
    registrar.Add<ExUInt64Cast>(DataTypes::UInt64);
}

// An operator whose text begins with another's has to come before it. If a lone "<" were tried
// first, it would take the first character of "<<" and leave the second as a stray token. Keep
// this in mind when adding one; precedence is stored in the operator and does not depend on this
// order.
void ExDefault::RegisterOperators(TokenList<ExOperator>& operatorList, Operators operators) {
    const Registrar registrar{operatorList, operators};
    registrar.Add<ExLeftShift>(Operators::LeftShift);
    registrar.Add<ExRightShift>(Operators::RightShift);
    registrar.Add<ExRelationalSmallerEqual>(Operators::RelationalSmallerEqual);
    registrar.Add<ExRelationalLargerEqual>(Operators::RelationalLargerEqual);
    registrar.Add<ExRelationalSmaller>(Operators::RelationalSmaller);
    registrar.Add<ExRelationalLarger>(Operators::RelationalLarger);
    registrar.Add<ExConditionalAnd>(Operators::ConditionalAnd);
    registrar.Add<ExConditionalOr>(Operators::ConditionalOr);
    registrar.Add<ExLogicalAnd>(Operators::LogicalAnd);
    registrar.Add<ExLogicalOr>(Operators::LogicalOr);
    registrar.Add<ExLogicalXOr>(Operators::LogicalXOr);
    registrar.Add<ExAddition>(Operators::Addition);
    registrar.Add<ExSubtraction>(Operators::Subtraction);
    registrar.Add<ExMultiplication>(Operators::Multiplication);
    registrar.Add<ExDivision>(Operators::Division);
    registrar.Add<ExEquality>(Operators::Equality);
    registrar.Add<ExInequality>(Operators::Inequality);
    registrar.Add<ExModulo>(Operators::Modulo);
    registrar.Add<ExPositive>(Operators::Positive);
    registrar.Add<ExNegative>(Operators::Negative);
    registrar.Add<ExNot>(Operators::Not);
    registrar.Add<ExComplement>(Operators::Complement);
    registrar.Add<ExAssignment>(Operators::Assignment);
}

// Order matters less here: ExFunction::Match wants an open bracket directly after the name, so a
// name that is the start of another, as "Log" is of "Log10", does not match the longer one.
void ExDefault::RegisterFunctions(TokenList<ExFunction>& functionList, Functions functions) {
    const Registrar registrar{functionList, functions};
    registrar.Add<ExAbs>(Functions::Abs);
    registrar.Add<ExAcos>(Functions::Acos);
    registrar.Add<ExAsin>(Functions::Asin);
    registrar.Add<ExAtan>(Functions::Atan);
    registrar.Add<ExAtan2>(Functions::Atan2);
    registrar.Add<ExCeiling>(Functions::Ceiling);
    registrar.Add<ExCos>(Functions::Cos);
    registrar.Add<ExCosh>(Functions::Cosh);
    registrar.Add<ExExp>(Functions::Exp);
    registrar.Add<ExFloor>(Functions::Floor);
    registrar.Add<ExLog>(Functions::Log);
    registrar.Add<ExLog10>(Functions::Log10);
    registrar.Add<ExMax>(Functions::Max);
    registrar.Add<ExMin>(Functions::Min);
    registrar.Add<ExPow>(Functions::Pow);
    registrar.Add<ExRound>(Functions::Round);
    registrar.Add<ExSign>(Functions::Sign);
    registrar.Add<ExSin>(Functions::Sin);
    registrar.Add<ExSqrt>(Functions::Sqrt);
    registrar.Add<ExTan>(Functions::Tan);
    registrar.Add<ExTanh>(Functions::Tanh);
    registrar.Add<ExTruncate>(Functions::Truncate);
}

}  // namespace Expressions::Default
