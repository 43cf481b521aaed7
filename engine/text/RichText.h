#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Color32.h"

/// A character with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    float scale = 1;  ///< Of the text's font size.
    std::optional<Color32> color;
};

/// The markup of rich text: <b>, <i>, <color=#RRGGBB[AA]> or a colour's name, <size=40> or <size=150%>, <noparse>,
/// each with its closing tag, and <br>. Anything else in angle brackets is ordinary text.
namespace RichText {

/// `fontSize` is the size that a <size> without a percent sign is measured against.
std::vector<StyledCharacter> Parse(std::string_view markup, float fontSize);
/// The characters of a text in which nothing is a tag.
std::vector<StyledCharacter> Literal(std::string_view text);

/// Markup that shows `text` as it stands. For a player's name or a server's text inside a rich sentence.
std::string Escape(std::string_view text);
/// What a reader sees of the markup.
std::string Strip(std::string_view markup);

}  // namespace RichText
