/*
 * Changes case by ICU's full Unicode mappings under the root locale, so the length may change too:
 * "ß" in upper case is "SS".
 */
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/core/Strings.h"

namespace Strings {

std::string ToUpper(std::string_view text) {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(result);
}

std::string ToLower(std::string_view text) {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
}

}  // namespace Strings
