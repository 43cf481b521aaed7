/// One expression text with the tokens that it may use. Compiling computes the value and records the steps, so that
/// evaluating again only replays them, with the variables' present values.
#pragma once

#include <functional>
#include <typeindex>

#include "expression/Exceptions.h"
#include "expression/Tokens.h"
#include "expression/default/ExDefault.h"

namespace Expressions {

/// A copy shares the source's tokens and variables, and keeps its steps if it is compiled.
class Expression {
public:
    Expression() : Expression(Expressions::DataTypes::All, Expressions::Operators::All, Expressions::Functions::All) {}
    explicit Expression(Expressions::DataTypes datatypes,
                        Expressions::Operators operators = Expressions::Operators::None,
                        Expressions::Functions functions = Expressions::Functions::None);
    Expression(const Expression& e);

    // The live lists, in the order in which tokens are tried. Asking for one makes the next Evaluate compile again.
    TokenList<ExOperator>& Operators();
    TokenList<ExDataType>& DataTypes();
    TokenList<ExFunction>& Functions();

    // The registered tokens of exactly the class T.
    template <std::derived_from<ExDataType> T>
    TokenList<T> FindDataType() const {
        return Find<T>(typeList);
    }
    template <std::derived_from<ExOperator> T>
    TokenList<T> FindOperator() const {
        return Find<T>(operatorList);
    }
    template <std::derived_from<ExFunction> T>
    TokenList<T> FindFunction() const {
        return Find<T>(functionList);
    }

    void SetSpecialCharacters(BracketOpen open, BracketClose close, FunctionSeparator separator);

    /// UTF-8.
    const std::string& ParseExpression() const { return expression; }
    void SetParseExpression(std::string text);
    /// -1 while not compiled.
    int CompiledOperationCount() const { return isCompiled ? static_cast<int>(compiledQueue.size()) : -1; }

    Value Evaluate() { return isCompiled ? Execute() : Compile(); }
    Value Evaluate(std::string text);
    Value Compile();
    Value Execute();

private:
    using CompiledAction = std::function<void(OutputStack&)>;

    template <class T, class Token>
    static TokenList<T> Find(const TokenList<Token>& tokens) {
        TokenList<T> found;
        for (const auto& token : tokens) {
            if (const Token& exact = *token; typeid(exact) == typeid(T))
                found.push_back(std::static_pointer_cast<T>(token));
        }
        return found;
    }

    void ProcessToken(std::u16string_view& rest);
    void PushOperator(const std::shared_ptr<ExOperator>& op);
    void CloseBracket();
    void CompileToBracket(bool popBracket);
    void ExecuteStack();
    void ApplyTopOperator();
    std::shared_ptr<ExFunction> TopFunction() const;
    void RecordAndRun(CompiledAction action);
    Value TakeResult();

    std::vector<CompiledAction> compiledQueue;
    OutputStack outputStack;
    /// A null entry is an open bracket.
    TokenList<ExOperator> operatorStack;
    /// One count for each open bracket, after one for the top level.
    std::vector<int> argumentCounts;
    PreviousToken lastToken = PreviousToken::None;
    BracketOpen bracketOpen;
    BracketClose bracketClose;
    FunctionSeparator functionSeparator;
    bool isCompiled = false;
    std::string expression;
    TokenList<ExOperator> operatorList;
    TokenList<ExDataType> typeList;
    TokenList<ExFunction> functionList;
};

}  // namespace Expressions
