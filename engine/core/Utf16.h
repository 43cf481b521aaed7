/// Text as UTF-16 code units, for rules that count them. What is not valid becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Utf16 {
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// What a regular expression's \w takes: a letter, a combining mark, a digit or a joining punctuation such as the
/// underscore, in any script.
bool IsWordCharacter(char16_t unit);
bool IsWhiteSpace(char16_t unit);
}  // namespace Utf16
