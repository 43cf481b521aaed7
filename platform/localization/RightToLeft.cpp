/*
 * Turns stored text into the order that a left-to-right painter needs. Each line is transformed by
 * itself, so the lines keep their order from top to bottom while the letters within them are
 * rearranged.
 */
#include "platform/localization/RightToLeft.h"

#include <unicode/ubiditransform.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include "engine/core/Strings.h"

namespace RightToLeft {
namespace {

std::string FixLine(const std::string& line) {
    const icu::UnicodeString logical = icu::UnicodeString::fromUTF8(line);
    // Room for the text to grow, and one unit more so that the buffer is never empty: 5 units of
    // input get 11.
    std::u16string visual(2 * logical.length() + 1, u'\0');
    UErrorCode error = U_ZERO_ERROR;
    const uint32_t length = ubiditransform_transform(nullptr, logical.getBuffer(), logical.length(), visual.data(),
                                                     visual.size(), UBIDI_RTL, UBIDI_LOGICAL, UBIDI_LTR, UBIDI_VISUAL,
                                                     UBIDI_MIRRORING_ON, U_SHAPE_LETTERS_SHAPE, &error);
    // A line that ICU cannot transform comes back as it was, in logical order.
    if (U_FAILURE(error)) return line;
    std::string result;
    return icu::UnicodeString(visual.data(), static_cast<int32_t>(length)).toUTF8String(result);
}

}  // namespace

bool IsRightToLeft(const std::string& languageCode) { return uloc_isRightToLeft(languageCode.c_str()); }

std::string FixForDisplay(std::string_view text) {
    std::vector<std::string> lines = Strings::Split(text, '\n');
    for (std::string& line : lines) line = FixLine(line);
    return Strings::Join(lines, "\n");
}

}  // namespace RightToLeft
