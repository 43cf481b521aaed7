/*
 * Turns a string into characters positioned inside a box. Both entry points build a Typesetter,
 * which shapes the text once in units of the font size; breaking, fitting and cutting then work on
 * the box divided by a candidate size, and placement multiplies back. Lines must be broken before
 * they are measured, cut or placed, since those steps read what the last break left. Cutting
 * appends shortened copies to the same character array, so it has to follow the last break, or a
 * new one would lay out the copies as text.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"

namespace {

/// A text must fit a box of exactly its measured size, whatever rounding did on the way. In font sizes.
constexpr float Tolerance = 0.002f;
// Each step halves the interval: between 10 and 40, seven steps leave a gap of 30 / 128, about
// 0.23.
constexpr int BestFitSteps = 7;
constexpr char32_t Ellipsis = U'\u2026';

// Newlines count too. These characters get no glyph and no advance, but stay in the array so that
// line breaking can see them.
bool IsControl(char32_t code) { return code < U' ' || (code >= 0x200B && code <= 0x200F) || code == 0xFEFF; }

bool IsBlank(char32_t code) { return code == U' ' || IsControl(code); }

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< Without blanks at its end. Like the scale, in font sizes.
    float scale = 1;  ///< Of its largest character.
};

/// Works in font sizes throughout, so that best fit can try sizes without shaping the text again.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextSettings& settings)
        : _settings(settings), _font(settings.font ? settings.font : Font::Default()) {
        const auto styled = settings.richText ? RichText::Parse(text, settings.fontSize) : RichText::Literal(text);
        _characters.reserve(styled.size());
        for (const StyledCharacter& character : styled) _characters.push_back(Shape(character));
    }

    // Ends because EndOfLine returns an index beyond `begin`. An empty text gives no lines, and
    // "a\n" gives one, since a newline belongs to the line it ends.
    void BreakLines(float width) {
        _lines.clear();
        _brokeWord = false;
        const float limit = _settings.wrap ? width + Tolerance : TextLayout::Unbounded;
        for (std::size_t begin = 0; begin < _characters.size(); begin = _lines.back().end) {
            _lines.push_back(MakeLine(begin, EndOfLine(begin, limit)));
        }
    }

    // The last line counts without line spacing: two lines of scale 1 at spacing 2 are 2.3 + 1.15
    // = 3.45 high.
    Vec2 Size() const {
        Vec2 size;
        for (const Line& line : _lines) {
            size.x = std::max(size.x, line.width);
            size.y += &line == &_lines.back() ? Height(line) : Pitch(line);
        }
        return size;
    }

    // Bisects between a size that failed and the minimum, which is returned untested if nothing
    // larger fits. The lines are left broken for the last size tried, not for the one returned.
    float BestFontSize(Vec2 box) {
        float tooLarge = _settings.fontSize;
        if (!_settings.bestFit || Fits(box / tooLarge)) return tooLarge;
        float fitting = std::min(_settings.minFontSize, tooLarge);
        for (int step = 0; step < BestFitSteps; ++step) {
            const float size = (fitting + tooLarge) / 2;
            (Fits(box / size) ? fitting : tooLarge) = size;
        }
        return fitting;
    }

    /// Drops what lies outside the box. The first line stays, however low the box is.
    void Cut(Vec2 box) {
        const std::size_t lineCount = _lines.size();
        while (_lines.size() > 1 && Size().y > box.y + Tolerance) _lines.pop_back();
        for (Line& line : _lines) {
            // When lines were dropped, the last one left is shortened even if it is narrow enough,
            // so that it can show the ellipsis.
            const bool lostLines = &line == &_lines.back() && _lines.size() < lineCount;
            if (lostLines || line.width > box.x + Tolerance) line = Shortened(line, box.x);
        }
    }

    TextLayout Place(const Rect& box, float fontSize) const {
        const Vec2 share = ShareBefore(_settings.alignment);
        const Vec2 size = Size() * fontSize;
        // Here y grows upwards. With a box 100 high, content 40 high and a share of 0.5, the top
        // lies 30 below the box's upper edge.
        float top = box.y + box.height - (box.height - size.y) * share.y;
        TextLayout layout{.fontSize = fontSize};
        layout.bounds = Rect(box.x + (box.width - size.x) * share.x, top - size.y, size.x, size.y);

        int vertexCount = 0;
        for (const Line& line : _lines) {
            // Capitals sit in the middle of the line, which looks right in a button whatever the font's own metrics.
            const float baseline = top - (Height(line) + _font->CapHeight() * line.scale) / 2 * fontSize;
            float pen = box.x + (box.width - line.width * fontSize) * share.x;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                PlacedCharacter& character = layout.characters.emplace_back(_characters[i]);
                character.line = layout.lineCount;
                character.x = pen;
                character.baseline = baseline;
                character.advance *= fontSize;
                character.size = character.scale * fontSize;
                // A character without ink gets the index at which the next quad will start, and
                // takes up no vertices itself.
                character.vertexIndex = vertexCount;
                if (character.visible) vertexCount += 4;
                pen += character.advance;
            }
            top -= Pitch(line) * fontSize;
            ++layout.lineCount;
        }
        return layout;
    }

private:
    static float Height(const Line& line) { return line.scale * TextLayout::LineHeight; }
    float Pitch(const Line& line) const { return Height(line) * _settings.lineSpacing; }

    // The settings' style is added to what the markup asked for and never removes it. A tab
    // becomes a single space.
    PlacedCharacter Shape(const StyledCharacter& styled) const {
        const FontStyle style = _settings.fontStyle;
        PlacedCharacter character{styled};
        character.bold |= style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        character.italic |= style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
        if (character.code == U'\t') character.code = U' ';
        if (IsControl(character.code)) return character;

        character.glyph = &_font->GlyphOf(character.code);
        character.visible = character.glyph->HasInk();
        // A bold character's edges move outwards on both sides, hence twice the weight.
        const float spacing = _settings.characterSpacing + (character.bold ? 2 * TextLayout::BoldWeight : 0);
        character.advance = (character.glyph->advance + spacing) * character.scale;
        return character;
    }

    // Returns one past the line's last character. With advances of 0.5 and a limit of 2.1, "ab cd"
    // overflows at 'd' and breaks after the blank, at 3. Blanks may hang over the limit, and the
    // first character is accepted however wide it is.
    std::size_t EndOfLine(std::size_t begin, float limit) {
        std::size_t lastBreak = begin;
        float width = 0;
        for (std::size_t i = begin; i < _characters.size(); ++i) {
            const char32_t code = _characters[i].code;
            if (code == U'\n') return i + 1;
            width += _characters[i].advance;
            if (width > limit && !IsBlank(code) && i > begin) {
                // No break was found since the line began, so a word is split. Fits rejects such a
                // size.
                _brokeWord |= lastBreak == begin;
                return lastBreak == begin ? i : lastBreak;
            }
            // A hyphen allows a break only after a character that is not blank: "well-known" may
            // split, while the minus in " -5" stays with its number.
            const bool hyphen = code == U'-' && i > begin && !IsBlank(_characters[i - 1].code);
            if (IsBlank(code) || hyphen) lastBreak = i + 1;
        }
        return _characters.size();
    }

    Line MakeLine(std::size_t begin, std::size_t end) const {
        // Starts at 0 so that a line of small characters becomes low; only an empty range takes
        // the normal height.
        Line line{.begin = begin, .end = end, .scale = begin == end ? 1.0f : 0.0f};
        float pen = 0;
        for (std::size_t i = begin; i < end; ++i) {
            pen += _characters[i].advance;
            if (!IsBlank(_characters[i].code)) line.width = pen;
            line.scale = std::max(line.scale, _characters[i].scale);
        }
        return line;
    }

    bool Fits(Vec2 box) {
        BreakLines(box.x);
        const Vec2 size = Size();
        return !_brokeWord && size.x <= box.x + Tolerance && size.y <= box.y + Tolerance;
    }

    /// A copy of the line's start, appended to the characters, that fits the width together with its ellipsis.
    Line Shortened(const Line& line, float width) {
        // The ellipsis takes the style and scale of the line's first character.
        StyledCharacter styled = _characters[line.begin];
        styled.code = Ellipsis;
        const PlacedCharacter mark = Shape(styled);
        const bool marked = _settings.overflow == TextOverflow::Ellipsis;

        const std::size_t begin = _characters.size();
        // A box narrower than the ellipsis leaves no room for text, yet the mark is still
        // appended.
        float room = width + Tolerance - (marked ? mark.advance : 0);
        for (std::size_t i = line.begin; i < line.end && _characters[i].advance <= room; ++i) {
            room -= _characters[i].advance;
            _characters.push_back(_characters[i]);
        }
        while (_characters.size() > begin && IsBlank(_characters.back().code)) _characters.pop_back();
        if (marked) _characters.push_back(mark);
        return MakeLine(begin, _characters.size());
    }

    // A reference, so the settings must outlive the typesetter.
    const TextSettings& _settings;
    std::shared_ptr<Font> _font;
    std::vector<PlacedCharacter> _characters;
    std::vector<Line> _lines;
    bool _brokeWord = false;
};

}  // namespace

TextLayout TextLayout::Place(std::string_view text, const TextSettings& settings, const Rect& box) {
    // Written as a negation so that NaN is turned away too, before anything is divided by the
    // size.
    if (!(settings.fontSize > 0)) return {};
    Typesetter typesetter(text, settings);
    const Vec2 room(box.width, box.height);
    const float fontSize = typesetter.BestFontSize(room);
    // Needed after best fit as well, whose last trial may have been a size it rejected.
    typesetter.BreakLines(room.x / fontSize);
    if (settings.overflow != TextOverflow::Overflow) typesetter.Cut(room / fontSize);
    return typesetter.Place(box, fontSize);
}

// Ignores best fit and overflow: nothing is shrunk or cut.
Vec2 TextLayout::Measure(std::string_view text, const TextSettings& settings, float width) {
    if (!(settings.fontSize > 0)) return {};
    Typesetter typesetter(text, settings);
    typesetter.BreakLines(width / settings.fontSize);
    return typesetter.Size() * settings.fontSize;
}
