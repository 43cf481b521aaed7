/*
 * Supplies the shared parts of tokens: taking operands off the stack, and matching a function's
 * name pattern against the text.
 */
#include "expression/Tokens.h"

#include <limits>

#include "expression/Exceptions.h"

namespace Expressions {

Operand ExOperator::Pop(OutputStack& output) {
    if (output.empty()) throw EmptyStackException();
    Operand top = std::move(output.back());
    output.pop_back();
    return top;
}

// A variable is read here, at the moment its value is needed, so one assigned by an earlier step
// gives the new value.
Value ExOperator::PopOrGet(OutputStack& output) {
    Operand top = Pop(output);
    if (Value* value = std::get_if<Value>(&top)) return std::move(*value);
    return std::get<std::shared_ptr<IExGettable>>(top)->Get();
}

bool ExOperator::StartsWith(std::u16string_view expression, std::string_view ascii) {
    return std::ranges::equal(expression.substr(0, ascii.size()), ascii);
}

ExFunction::ExFunction(std::string name, bool postfix)
    : ExOperator(std::move(name), std::numeric_limits<int>::max(), postfix) {}

int ExFunction::Match(std::u16string_view expression, PreviousToken) const {
    size_t length = 0;
    // For "[aA]bs" and "Abs(2)" the first round allows "aA" and drops four pattern characters,
    // then "b" and "s" match singly. The length is 3, and the bracket that follows makes it a
    // match.
    for (std::string_view pattern = Key(); !pattern.empty(); ++length) {
        const bool choice = pattern.starts_with('[');
        const std::string_view allowed = choice ? pattern.substr(1, pattern.find(']') - 1) : pattern.substr(0, 1);
        if (length == expression.size() || std::ranges::find(allowed, expression[length]) == allowed.end())
            return NoMatch;
        // The cap keeps a choice without its closing bracket from removing more than is left.
        pattern.remove_prefix(std::min(pattern.size(), allowed.size() + (choice ? 2 : 0)));
    }
    return expression.substr(length).starts_with(u'(') ? static_cast<int>(length) : NoMatch;
}

void ExFunction::Execute(OutputStack&) const { throw ParseException("Invalid execution call. Programming error."); }

}  // namespace Expressions
