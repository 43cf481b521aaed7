/*
 * Maps the device's language to an upper-case code: first through the table of exceptions, then
 * through the list of accepted codes, and otherwise to English.
 */
#include "app/text/LanguageHelper.h"

#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"
#include "platform/device/IDevice.h"

namespace {

constexpr std::string_view StandardCodes[] = {
    "af", "ar", "eu", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr", "de", "el", "hu", "is", "it",
    "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
};

/// Languages that go by an older code, or by their country's.
constexpr std::pair<std::string_view, const char*> OtherCodes[] = {
    {"be", "BY"}, {"he", "IW"}, {"id", "IN"}, {"nb", "NO"}, {"nn", "NO"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"},
};

}  // namespace

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    const std::string language = IDevice::Current().LanguageCode();
    // The whole text is compared, so "he" gives "IW" and "de" passes on to give "DE", while
    // "pt-BR" matches neither table and gives "EN".
    for (const auto& [standard, other] : OtherCodes) {
        if (language == standard) return other;
    }
    return std::ranges::count(StandardCodes, language) > 0 ? Strings::ToUpper(language) : "EN";
}
