// Any text gives a value or one of the evaluator's errors.
#include "expression/Expression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Expressions::Expression expression;
        expression.Evaluate(std::string(data, data + size));
        expression.Execute();
    } catch (const std::runtime_error&) {
    } catch (const std::domain_error&) {
    }
    return 0;
}
