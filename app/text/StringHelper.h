/// Formatting that never fails on a bad translation, and a few tests and forms of plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/time/DateTime.h"

namespace StringHelper {

/// A value for a numbered placeholder. An absent one leaves its placeholder in the text.
struct Value {
    Value(std::nullopt_t) {}
    template <class T>
    Value(const T& value) : text(Strings::ToText(value)) {}
    template <class T>
    Value(const std::optional<T>& value) {
        if (value) text = Strings::ToText(*value);
    }

    std::optional<std::string> text;
};

using Values = std::vector<Value>;
using NamedValues = std::vector<std::pair<std::string, std::string>>;

/// Replaces every "{0}" by the first value, then every "{1}" by the second, and so on.
std::string SafeFormat(std::string input, const Values& values);
/// The same on a key's translation. A value without a placeholder is skipped and reported to `FixMe::Log`.
std::string TranslateSafeFormat(std::string_view key, const Values& values);
std::string TranslateSafeFormatNoError(std::string_view key, const Values& values);
/// Replaces every "{name}".
std::string TranslateSafeFormat(std::string_view key, const NamedValues& parameters);

template <class... Each>
std::string SafeFormat(std::string input, const Each&... values) {
    return SafeFormat(std::move(input), Values{Value(values)...});
}

template <class... Each>
std::string TranslateSafeFormat(std::string_view key, const Each&... values) {
    return TranslateSafeFormat(key, Values{Value(values)...});
}

template <class... Each>
std::string TranslateSafeFormatNoError(std::string_view key, const Each&... values) {
    return TranslateSafeFormatNoError(key, Values{Value(values)...});
}

/// "March 5, 2024".
std::string Localize(DateTime date);

/// The sixteen bytes of the MD5 digest as decimal numbers, run together. Characters beyond ASCII count as "?".
std::string GetHash(std::string_view url);
/// "1234567" becomes "1 234 567".
std::string ConvertToNumberString(std::string_view str);
bool HasHTMLTag(std::string_view str, std::string_view tagName);
bool IsValidEmail(std::string_view emailString);

}  // namespace StringHelper

namespace StringExtentions {

/// With the first character in upper case.
std::string Capitalize(std::string_view input);

}  // namespace StringExtentions
