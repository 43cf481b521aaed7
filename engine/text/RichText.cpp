/*
 * Turns markup into a flat list of characters, each carrying the style in force where it stands.
 * The parser eats its input from the front: a tag that Apply accepts changes the current style,
 * and anything else goes through Add as a character. Colours and sizes nest on stacks, while bold,
 * italic and noparse are plain switches. Strip reuses the same parser, and Escape writes markup
 * that it reads back as the plain text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "engine/text/Utf8.h"

namespace RichText {
namespace {

// In bytes, with both brackets counted. It also bounds the search for '>' after each '<'.
constexpr std::size_t LongestTag = 32;
constexpr float LargestScale = 16;
constexpr std::string_view EndOfNoParse = "</noparse>";

struct NamedColor {
    std::string_view name;
    Color32 color;
};

constexpr std::array<NamedColor, 9> NamedColors{{
    {"black", {0, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"grey", {128, 128, 128, 255}},
    {"red", {255, 0, 0, 255}},
    {"green", {0, 255, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
    {"orange", {255, 128, 0, 255}},
    {"purple", {160, 32, 240, 255}},
}};

// The number must fill the whole text: "12px" fails, and so does an empty text. `format` passes on
// from_chars' own extras, such as base 16.
template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Color32> ParseColor(std::string_view value) {
    const auto named = std::ranges::find(NamedColors, value, &NamedColor::name);
    if (named != NamedColors.end()) return named->color;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;

    const auto digits = ParseWhole<std::uint32_t>(value.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits get a solid alpha: "#FF8000" is read as 0xFF8000 and becomes 0xFF8000FF, which is
    // 255, 128, 0, 255.
    const std::uint32_t rgba = value.size() == 7 ? (*digits << 8) | 0xFF : *digits;
    return Color32(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    const auto size = ParseWhole<float>(value);
    // Written as a negation so that "nan", which from_chars accepts, is refused along with zero
    // and negative sizes.
    if (!size || !(*size > 0)) return std::nullopt;
    // With a font size of 20, "40" gives 2 and "150%" gives 1.5. The cap also brings "inf" down to
    // a finite scale.
    return std::min(*size / (percent ? 100 : fontSize), LargestScale);
}

// Without a value the stack stays as it was and the result is false, which makes TakeTag leave the
// tag to be shown as text.
template <class Value>
bool Push(std::vector<Value>& stack, const std::optional<Value>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class Value>
void Pop(std::vector<Value>& stack) {
    // A closing tag with nothing open is still a tag: it vanishes from the text and changes
    // nothing.
    if (!stack.empty()) stack.pop_back();
}

class Parser {
public:
    Parser(std::string_view markup, float fontSize) : _rest(markup), _fontSize(fontSize) {}

    std::vector<StyledCharacter> Run() {
        while (!_rest.empty()) {
            // When no tag is taken, the rest is untouched, so a stray '<' comes out as a character
            // and the loop moves on past it.
            if (!TakeTag()) Add(utf8::Take(_rest));
        }
        return std::move(_characters);
    }

private:
    bool TakeTag() {
        // Within noparse, only the exact closing tag counts, so "<b>" there is shown as written.
        if (_rest.front() != '<' || (_noParse && !_rest.starts_with(EndOfNoParse))) return false;
        const std::size_t end = _rest.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos || !Apply(_rest.substr(1, end - 1))) return false;
        _rest.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return Push(_colors, ParseColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Push(_scales, ParseScale(ValueOf(tag), _fontSize));

        const bool opens = !tag.starts_with('/');
        if (!opens) tag.remove_prefix(1);
        if (tag == "b") {
            // A switch does not count its openings: in "<b><b>x</b>y" the y is no longer bold.
            _bold = opens;
        } else if (tag == "i") {
            _italic = opens;
        } else if (tag == "noparse") {
            _noParse = opens;
        } else if (tag == "br" && opens) {
            Add(U'\n');
        } else if (tag == "color" && !opens) {
            Pop(_colors);
        } else if (tag == "size" && !opens) {
            Pop(_scales);
        } else {
            return false;
        }
        return true;
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // The length check keeps a lone quote from passing as both the opening and the closing
        // one.
        const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    // The innermost open size and colour win. Sizes do not multiply, and with none open the
    // character keeps its defaults.
    void Add(char32_t code) {
        StyledCharacter& character = _characters.emplace_back(StyledCharacter{code, _bold, _italic});
        if (!_scales.empty()) character.scale = _scales.back();
        if (!_colors.empty()) character.color = _colors.back();
    }

    std::string_view _rest;
    float _fontSize;
    std::vector<StyledCharacter> _characters;
    std::vector<Color32> _colors;
    std::vector<float> _scales;
    bool _bold = false;
    bool _italic = false;
    bool _noParse = false;
};

}  // namespace

std::vector<StyledCharacter> Parse(std::string_view markup, float fontSize) { return Parser(markup, fontSize).Run(); }

std::vector<StyledCharacter> Literal(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.push_back({utf8::Take(text)});
    return characters;
}

std::string Escape(std::string_view text) {
    std::string markup;
    for (const char byte : text) {
        if (byte == '<') {
            // Each '<' is wrapped alone, so even a "</noparse>" in the text cannot end the
            // wrapping early: its '<' is shown, and "/noparse>" follows as ordinary characters.
            // Going byte by byte is fine, since in UTF-8 no part of a longer character equals '<'.
            markup += "<noparse><</noparse>";
        } else {
            markup += byte;
        }
    }
    return markup;
}

std::string Strip(std::string_view markup) {
    std::u32string shown;
    // Any positive font size would do, since it alters only the scales, which are dropped here. A
    // <br> stays as a line break.
    for (const StyledCharacter& character : Parse(markup, 1)) shown += character.code;
    return utf8::Encode(shown);
}

}  // namespace RichText
