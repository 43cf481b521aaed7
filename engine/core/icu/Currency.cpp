/*
 * Reads and writes amounts of money by the conventions of a locale. Parse finds the run that holds
 * the number, checks what stands around it, rewrites it with a plain decimal point and converts
 * the result, while Format leaves the writing to ICU.
 */
#include "engine/core/Currency.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>

#include <cctype>
#include <charconv>
#include <memory>

namespace Currency {
namespace {

/// A bare language, such as "de", gets its likely region, and with it a currency.
icu::Locale LocaleOf(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name.empty() ? "en-US" : name, status);
    if (U_FAILURE(status)) locale = icu::Locale::getUS();
    // ICU functions do nothing when handed a failed status, so it is cleared after the fallback.
    status = U_ZERO_ERROR;
    if (locale.getCountry()[0] == '\0') locale.addLikelySubtags(status);
    return locale;
}

std::string Symbol(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    std::string text;
    return symbols.getSymbol(which).toUTF8String(text);
}

bool IsNumberPart(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ','; }

}  // namespace

std::optional<double> Parse(std::string_view text, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(LocaleOf(locale), status);
    if (U_FAILURE(status)) return std::nullopt;
    const std::string decimal = Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    const std::string group = Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);

    // The number is the one run of digits and separators; around it only blanks, a sign and a symbol may stand.
    const size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    size_t start = first, end = first;
    while (start > 0 && IsNumberPart(text[start - 1])) --start;
    // The group separator is compared as a whole because it can take several bytes, as a no-break
    // space does.
    while (end < text.size() && (IsNumberPart(text[end]) || text.compare(end, group.size(), group) == 0)) {
        end += IsNumberPart(text[end]) ? 1 : group.size();
    }
    bool negative = false;
    for (const std::string_view around : {text.substr(0, start), text.substr(end)}) {
        for (const char c : around) {
            // A digit out here belongs to a second number, as in "5 or 6", which is refused rather
            // than guessed at.
            if (c == '(' || c == ')' || std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            // The minus may stand on either side, so "-5" and "5-" are both -5, but "-5-" is none.
            if (c == '-') {
                if (negative) return std::nullopt;
                negative = true;
            }
        }
    }

    std::string plain;
    bool seenDecimal = false;
    // In German "1.234,50" the point is skipped as a group separator and the comma becomes the
    // decimal point, giving "1234.50". Under US rules the same text fails, because a group
    // separator follows the decimal one.
    for (size_t i = start; i < end;) {
        if (!decimal.empty() && text.compare(i, decimal.size(), decimal) == 0) {
            if (seenDecimal) return std::nullopt;
            seenDecimal = true;
            plain += '.';
            i += decimal.size();
        } else if (!group.empty() && text.compare(i, group.size(), group) == 0) {
            if (seenDecimal) return std::nullopt;
            i += group.size();
        } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            plain += text[i++];
        } else {
            return std::nullopt;  // A separator that this locale does not use.
        }
    }
    double value = 0;
    const auto [last, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Also none when the value does not fit a double.
    if (error != std::errc() || last != plain.data() + plain.size()) return std::nullopt;
    return negative ? -value : value;
}

std::string Format(double amount, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createCurrencyInstance(LocaleOf(locale), status));
    if (U_FAILURE(status) || !format) return std::to_string(amount);
    // Halves go away from zero, where ICU by default takes the even digit: 0.125 dollars is
    // written as 0.13, not 0.12.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString written;
    format->format(amount, written);
    std::string text;
    return written.toUTF8String(text);
}

}  // namespace Currency
