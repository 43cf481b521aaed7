/*
 * Orders two texts by ICU's root collation, with one collator made on the first call, or by bytes
 * if there is none.
 */
#include "engine/core/Collation.h"

#include <unicode/coll.h>

#include <memory>

int CompareAlphabetically(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<const icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}
