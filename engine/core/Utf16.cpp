/*
 * Converts text between UTF-8 and UTF-16 through ICU and sorts single code units into classes by
 * their Unicode properties.
 */
#include "engine/core/Utf16.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Utf16 {
std::u16string FromUtf8(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
    return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    return icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(bytes);
}

bool IsWordCharacter(char16_t unit) {
    // Half of a surrogate pair has neither class, so a letter beyond U+FFFF is no word character
    // here.
    const auto category = static_cast<UCharCategory>(u_charType(unit));
    return u_isalnum(unit) || category == U_NON_SPACING_MARK || category == U_CONNECTOR_PUNCTUATION;
}
bool IsWhiteSpace(char16_t unit) { return u_isUWhiteSpace(unit); }
}  // namespace Utf16
