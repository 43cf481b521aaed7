/*
 * Asks ICU for the display name of a locale in that locale's own language, capitalised as for a
 * list or a menu, and hands it back as UTF-8.
 */
#include "platform/localization/NativeName.h"

#include <unicode/locdspnm.h>
#include <unicode/locid.h>

#include <memory>

std::string NativeName(const std::string& languageCode) {
    const icu::Locale locale = icu::Locale::createCanonical(languageCode.c_str());
    UDisplayContext inMenus = UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU;
    const std::unique_ptr<icu::LocaleDisplayNames> names(icu::LocaleDisplayNames::createInstance(locale, &inMenus, 1));
    icu::UnicodeString name;
    std::string text;
    return names->localeDisplayName(locale, name).toUTF8String(text);
}
