#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/Typeface.h"

/// A typeface with others behind it for the characters that it lacks.
class Font {
public:
    /// The game's lettering: "LeagueSpartan-Bold".
    static std::shared_ptr<Font> Default();
    /// The plain face that covers most alphabets: "NotoSans-Regular".
    static std::shared_ptr<Font> BuiltIn();
    /// A font by family and weight: "LeagueSpartan-" with Regular, Medium, SemiBold, Bold, ExtraBold or Black, or
    /// "NotoSans-" with Regular or Bold. Folders before the name are ignored. Null for any other name.
    static std::shared_ptr<Font> Find(std::string_view name);

    /// `files` in the order in which they are asked for a character. The first must exist.
    Font(std::string name, std::vector<std::string> files);

    const std::string& Name() const { return _name; }
    /// That of its first face.
    const std::string& File() const { return _files.front(); }
    /// The height of a capital letter, in font sizes.
    float CapHeight();
    /// A character that no face has gets the first face's empty box.
    const Glyph& GlyphOf(char32_t character);

private:
    Typeface* Face(std::size_t index);
    Glyph LoadGlyph(char32_t character);

    std::string _name;
    std::vector<std::string> _files;
    std::vector<std::unique_ptr<Typeface>> _faces;  ///< Opened as far as characters have needed them.
    std::unordered_map<char32_t, Glyph> _glyphs;
};
