#include <cstdint>

#include "platform/localization/LanguageSource.h"
#include "platform/localization/RightToLeft.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);
    LanguageSource source;
    source.ImportCsv(text);
    source.ImportCsv("Key," + text);
    for (const Language& language : source.Languages()) RightToLeft::IsRightToLeft(language.code);
    RightToLeft::FixForDisplay(text);
    return 0;
}
