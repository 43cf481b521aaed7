#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Strings {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// The byte at which the character with this index starts, or the text's size.
size_t ByteOffset(std::string_view text, size_t character) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && character-- == 0) return i;
    }
    return text.size();
}

template <class T>
std::optional<T> ParseExactly(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string number = Trim(text);
    if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
    return ParseExactly<T>(number);
}

std::string GeneralForm(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

/// The index in the placeholder that `rest` begins with.
std::optional<size_t> PlaceholderIndex(std::string_view rest) {
    if (!rest.starts_with('{')) return std::nullopt;
    const size_t close = rest.find_first_not_of("0123456789", 1);
    if (close == std::string_view::npos || rest[close] != '}') return std::nullopt;
    return ParseExactly<size_t>(rest.substr(1, close - 1));
}

}  // namespace

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(WhiteSpace) == std::string_view::npos; }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    for (size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

size_t Length(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

std::string Substring(std::string_view text, size_t start, size_t count) {
    text.remove_prefix(ByteOffset(text, start));
    return std::string(text.substr(0, ByteOffset(text, count)));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string ToText(float value) { return GeneralForm(value, FloatDigits); }
std::string ToText(double value) { return GeneralForm(value, DoubleDigits); }

std::string FormatList(std::string_view pattern, std::span<const std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        if (const auto index = PlaceholderIndex(pattern); index && *index < values.size()) {
            result += values[*index];
            pattern.remove_prefix(pattern.find('}') + 1);
        } else {
            result += pattern.front();
            const bool isEscapedBrace = pattern.starts_with("{{") || pattern.starts_with("}}");
            pattern.remove_prefix(isEscapedBrace ? 2 : 1);
        }
    }
    return result;
}

}  // namespace Strings
