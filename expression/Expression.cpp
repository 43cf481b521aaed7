/*
 * Evaluates infix text with two stacks, in the shunting-yard manner: operands wait in outputStack,
 * and operators, functions and open brackets in operatorStack. Compile reads one token at a time,
 * and each step runs at once and is also recorded in compiledQueue. Execute later replays that
 * queue on an emptied output stack without looking at the text. A change of text or a request for
 * a token list clears isCompiled, which sends the next Evaluate back to Compile.
 */
#include "expression/Expression.h"

#include "engine/core/Utf16.h"

namespace Expressions {

Expression::Expression(Expressions::DataTypes datatypes, Expressions::Operators operators,
                       Expressions::Functions functions) {
    Default::ExDefault::RegisterDataTypes(typeList, datatypes);
    // Casts go into the operator list ahead of the operators, and so are tried before them.
    Default::ExDefault::RegisterTypeCasts(operatorList, datatypes);
    Default::ExDefault::RegisterOperators(operatorList, operators);
    Default::ExDefault::RegisterFunctions(functionList, functions);
}

// The stacks and argument counts are not copied, because Compile resets them all and Execute
// clears the two stacks it could touch.
Expression::Expression(const Expression& e)
    : isCompiled(e.isCompiled),
      expression(e.expression),
      operatorList(e.operatorList),
      typeList(e.typeList),
      functionList(e.functionList) {
    SetSpecialCharacters(e.bracketOpen, e.bracketClose, e.functionSeparator);
    if (isCompiled) compiledQueue = e.compiledQueue;
}

TokenList<ExOperator>& Expression::Operators() {
    isCompiled = false;
    return operatorList;
}

TokenList<ExDataType>& Expression::DataTypes() {
    isCompiled = false;
    return typeList;
}

TokenList<ExFunction>& Expression::Functions() {
    isCompiled = false;
    return functionList;
}

void Expression::SetSpecialCharacters(BracketOpen open, BracketClose close, FunctionSeparator separator) {
    bracketOpen = open;
    bracketClose = close;
    functionSeparator = separator;
}

void Expression::SetParseExpression(std::string text) {
    expression = std::move(text);
    isCompiled = false;
}

Value Expression::Evaluate(std::string text) {
    SetParseExpression(std::move(text));
    return Compile();
}

Value Expression::Compile() {
    // Stays false until the result is taken, so an error midway leaves a half-filled queue that
    // Evaluate will not replay.
    isCompiled = false;
    if (expression.empty()) throw ParseException("No expression specified.");
    outputStack.clear();
    operatorStack.clear();
    argumentCounts = {1};
    compiledQueue.clear();
    lastToken = PreviousToken::None;

    const std::u16string text = Utf16::FromUtf8(expression);
    // Each token shortens rest, a view into text, so text must outlive the loop. Trailing white
    // space ends it; a text of nothing but spaces reads no token and fails in TakeResult.
    for (std::u16string_view rest = text; !std::ranges::all_of(rest, Utf16::IsWhiteSpace);) ProcessToken(rest);
    ExecuteStack();
    Value result = TakeResult();
    isCompiled = true;
    return result;
}

// Does not look at isCompiled itself. With an empty queue nothing is pushed, and TakeResult
// throws.
Value Expression::Execute() {
    outputStack.clear();
    operatorStack.clear();
    for (const CompiledAction& action : compiledQueue) action(outputStack);
    return TakeResult();
}

void Expression::ProcessToken(std::u16string_view& rest) {
    // Kept because take overwrites lastToken, while every Match must see the token before the one
    // being read.
    const PreviousToken previous = lastToken;
    const auto take = [&](int length, PreviousToken token) {
        // Refusing zero as well as NoMatch guarantees that each accepted token shortens the text,
        // so the loop in Compile ends.
        if (length <= 0) return false;
        rest.remove_prefix(length);
        lastToken = token;
        return true;
    };

    if (take(functionSeparator.Match(rest, previous), PreviousToken::FunctionSeparator)) {
        // Finishes the argument before the comma but leaves the bracket, since more arguments
        // follow. Outside brackets this throws.
        CompileToBracket(false);
        ++argumentCounts.back();
        return;
    }
    // Functions come before data types, so a name with a bracket behind it is a function before it
    // can be read as anything else.
    for (const auto& function : functionList) {
        if (take(function->Match(rest, previous), PreviousToken::Operator)) return operatorStack.push_back(function);
    }
    for (const auto& op : operatorList) {
        if (take(op->Match(rest, previous), PreviousToken::Operator)) return PushOperator(op);
    }
    for (const auto& type : typeList) {
        if (Operand operand; take(type->Match(rest, previous, operand), PreviousToken::Value)) {
            // A variable is captured as its shared getter, not its value, so a replay reads what
            // it holds then.
            return RecordAndRun([operand](OutputStack& output) { output.push_back(operand); });
        }
    }
    // Tried after the operators, because a cast such as "(int)" also begins with a bracket.
    if (take(bracketOpen.Match(rest, previous), PreviousToken::BracketOpen)) {
        argumentCounts.push_back(1);
        return operatorStack.push_back(nullptr);
    }
    if (take(bracketClose.Match(rest, previous), PreviousToken::BracketClose)) {
        if (previous == PreviousToken::BracketOpen) throw ParseException("Empty brackets without function found");
        return CloseBracket();
    }
    throw ParseException("Invalid token found for '" + Utf16::ToUtf8(rest) + "'");
}

// Runs the pending operators that bind at least as tightly, then waits for its own right operand.
// In "8-3-2" the second minus, if left associative, first runs 8-3, giving 5 and then 3. A right
// associative one would leave the first pending. An open bracket stops the search.
void Expression::PushOperator(const std::shared_ptr<ExOperator>& op) {
    const auto goesFirst = [&op](const ExOperator& pending) {
        return pending.Precedence() > op->Precedence() ||
               (pending.Precedence() == op->Precedence() && op->LeftAssociative());
    };
    while (!operatorStack.empty() && operatorStack.back() && goesFirst(*operatorStack.back())) ApplyTopOperator();
    operatorStack.push_back(op);
}

void Expression::CloseBracket() {
    CompileToBracket(true);
    // In "Max(1,2)" the count starts at 1 and the comma makes it 2, so the function is run with 2.
    // Plain brackets have no function beneath them and must hold a single argument.
    const int arguments = argumentCounts.back();
    argumentCounts.pop_back();
    if (const auto function = TopFunction()) {
        operatorStack.pop_back();
        RecordAndRun([function, arguments](OutputStack& output) { function->Execute(output, arguments); });
    } else if (arguments >= 2) {
        throw ParseException("Invalid function separator found");
    }
}

void Expression::CompileToBracket(bool popBracket) {
    while (!operatorStack.empty() && operatorStack.back()) {
        if (TopFunction()) throw ParseException("Function found without matching brackets.");
        ApplyTopOperator();
    }
    if (operatorStack.empty()) throw ParseException("Empty stack. Invalid expression.");
    if (popBracket) operatorStack.pop_back();
}

void Expression::ExecuteStack() {
    while (!operatorStack.empty()) {
        if (!operatorStack.back()) throw ParseException("Parenthesis mismatch. Too many '('");
        ApplyTopOperator();
    }
}

void Expression::ApplyTopOperator() {
    // The recorded step shares ownership of the operator, so it still works if the operator is
    // later removed from the list.
    const auto op = std::move(operatorStack.back());
    operatorStack.pop_back();
    RecordAndRun([op](OutputStack& output) { op->Execute(output); });
}

std::shared_ptr<ExFunction> Expression::TopFunction() const {
    return operatorStack.empty() ? nullptr : std::dynamic_pointer_cast<ExFunction>(operatorStack.back());
}

void Expression::RecordAndRun(CompiledAction action) {
    // Must run before the move below empties it. If it throws, the step is not recorded.
    action(outputStack);
    compiledQueue.push_back(std::move(action));
}

Value Expression::TakeResult() {
    // Two operands with no operator between them leave two entries here, and no single result.
    if (outputStack.size() != 1) throw ParseException("Invalid output stack. Cannot resolve to a determined result.");
    return ExOperator::PopOrGet(outputStack);
}

}  // namespace Expressions
