#include "expression/default/Casts.h"

#include "expression/Exceptions.h"

namespace Expressions::Default {

int Cast::Match(std::u16string_view expression, PreviousToken previousToken) const {
    if (!IsUnary(previousToken) || !expression.starts_with(u'(')) return NoMatch;
    for (const std::string& spelling : {Key(), BracketedName()}) {
        if (StartsWith(expression, spelling)) return static_cast<int>(spelling.size());
    }
    return NoMatch;
}

void Cast::Execute(OutputStack& output) const {
    Value operand = PopOrGet(output);
    const Kind kind = KindOf(operand);
    if (kind != _target && !(IsNumeric(kind) && IsNumeric(_target)))
        throw InvalidOperatorTypesException(BracketedName(), operand);
    // An unsigned integer reaches a float by way of a double, and so is rounded twice.
    if (kind == Kind::UInt64 && _target == Kind::Single) operand = Convert(operand, Kind::Double);
    output.push_back(Convert(operand, _target));
}

}  // namespace Expressions::Default
