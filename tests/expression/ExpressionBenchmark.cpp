// The cost of one offer check: a new evaluator and one condition.
#include <fmt/format.h>

#include "expression/Expression.h"

int main() {
    constexpr int Checks = 200'000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Checks; ++i) Expressions::Expression().Evaluate("5>=3&&2<10");
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("{:.1f} µs a check\n", elapsed.count() / Checks);
}
