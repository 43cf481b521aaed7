/// Amounts of money as a locale writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Currency {

/// Reads a price such as "$4.99" or "4,99 €" in the locale ("en-US", "de"): blanks, a sign, the currency symbol,
/// thousands separators and a decimal separator are allowed, parentheses are not. None for anything else.
std::optional<double> Parse(std::string_view text, const std::string& locale);
/// The amount with the locale's currency and its usual decimals, halves rounded away from zero.
std::string Format(double amount, const std::string& locale);

}  // namespace Currency
