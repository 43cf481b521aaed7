#pragma once

#include <string>
#include <string_view>

/// Between UTF-8 and whole characters.
namespace utf8 {

/// Takes the first character off a text that is not empty. A damaged sequence gives the replacement character.
char32_t Take(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace utf8
