/// The device's language as the two-letter code that the server knows it by.
#pragma once

#include <string>

namespace LanguageHelper {

/// In upper case; "EN" for a language that has no code.
std::string Get2LetterISOCodeFromSystemLanguage();

}  // namespace LanguageHelper
