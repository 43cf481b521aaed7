#include <cstdint>

#include "engine/core/Strings.h"
#include "engine/text/RichText.h"
#include "platform/localization/LanguageSource.h"
#include "platform/localization/RightToLeft.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);
    LanguageSource source;
    source.ImportCsv(text);
    source.ImportCsv("Key," + text);
    for (const Language& language : source.Languages()) RightToLeft::IsRightToLeft(language.code);
    RightToLeft::FixForDisplay(text);

    // A sheet's texts are shown as rich text, and some are patterns with numbered places.
    RichText::Parse(text, 40);
    RichText::Strip(text);
    const std::vector<std::string> values{"1", "two"};
    Strings::FormatList(text, values);
    return 0;
}
