/*
 * Turns a code into its enumerator's name, and that name into a translation key.
 */
#include "app/text/ErrorCode.h"

#include "app/text/TextProvider.h"

namespace Vex::Errors::ErrorCode {

std::string ToString(ErrorCodes error) { return EnumName(error); }

std::string ToLocalizedString(ErrorCodes error) {
    const std::string name = ToString(error);
    // NoError is looked up as "ErrorCode_NoError"; an empty name never reaches the lookup.
    return name.empty() ? name : TextProvider::Translate(LocalizationPrefix + name);
}

}  // namespace Vex::Errors::ErrorCode
