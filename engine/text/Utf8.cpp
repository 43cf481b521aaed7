/*
 * Converts between UTF-8 and code points. Decoding takes one character at a time off the front of
 * a view and replaces damage instead of failing; both directions share one table of the smallest
 * value for each length.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr int PayloadBits = 6;
constexpr char32_t PayloadMask = 0x3F;
/// The smallest character that needs so many continuation bytes.
constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

}  // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xE2 is 11100010, so 3 bytes. A single one
    // marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text, so 0xE2 followed by 'A' gives a
        // replacement and then 'A'.
        if (text.empty() || !IsContinuation(text.front())) return Replacement;
        character = (character << PayloadBits) | (text.front() & PayloadMask);
        text.remove_prefix(1);
    }
    // Rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes require.
    const bool valid = character >= Smallest[length - 1] && character <= LastCharacter && !IsSurrogate(character);
    return valid ? character : Replacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> leadMarks{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // Stops at 0 at the latest, because no character is smaller than the first entry.
        int following = 3;
        while (character < Smallest[following]) --following;
        text += static_cast<char>(leadMarks[following] | (character >> (PayloadBits * following)));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | ((character >> (PayloadBits * following)) & PayloadMask));
        }
    }
    return text;
}

}  // namespace utf8
