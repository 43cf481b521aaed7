/// Helpers for UTF-8 text. None of them depends on the machine's locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"

namespace Strings {

/// Without the ASCII white space at both ends.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

/// Keeps empty pieces, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence. An empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The number of characters (code points), not of bytes.
size_t Length(std::string_view text);
/// Up to `count` characters from the character at `start`; never cuts through one.
std::string Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);

/// The whole text as a number, allowing a sign and white space around it; none when it is no number or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The ordinary text of a value: "True" or "False", an enumerator's name, or a number with up to 7 (float) or
/// 15 (double) significant digits.
inline std::string ToText(std::string_view value) { return std::string(value); }
std::string ToText(float value);
std::string ToText(double value);

template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        return std::to_string(value);
    }
}

template <NamedEnum E>
std::string ToText(E value) {
    std::string name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : name;
}

template <class T>
    requires requires(const T& value) { value.ToString(); }
std::string ToText(const T& value) {
    return value.ToString();
}

/// Fills "{0}", "{1}"... in one pass; "{{" and "}}" give single braces. Patterns come from translators and servers,
/// so anything else stays as it is instead of failing.
std::string FormatList(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    const std::vector<std::string> texts{ToText(values)...};
    return FormatList(pattern, texts);
}

}  // namespace Strings
