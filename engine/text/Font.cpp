/*
 * Serves shared fonts by name and finds a glyph for each character by asking a font's files in
 * order. Find keeps one Font per known name in the World, and FilesOf decides which files stand
 * behind it. GlyphOf answers from a cache and otherwise goes through LoadGlyph to Face, which
 * opens a file only when the search gets that far.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/World.h"

namespace {

constexpr std::string_view SpartanFolder = "/usr/share/fonts/opentype/league-spartan";
constexpr std::string_view NotoFolder = "/usr/share/fonts/truetype/noto";

struct FontEntry {
    std::string_view name;
    bool heavy;  ///< Chooses the weight of the faces behind it.
};

constexpr std::array<FontEntry, 8> KnownFonts{{
    {"LeagueSpartan-Regular", false},
    {"LeagueSpartan-Medium", false},
    {"LeagueSpartan-SemiBold", true},
    {"LeagueSpartan-Bold", true},
    {"LeagueSpartan-ExtraBold", true},
    {"LeagueSpartan-Black", true},
    {"NotoSans-Regular", false},
    {"NotoSans-Bold", true},
}};

// The order is the order of the search: "LeagueSpartan-SemiBold" gives its own file, then
// NotoSans-Bold and the two symbol files. A Noto name needs no line of its own, since the first
// fallback is that very file.
std::vector<std::string> FilesOf(const FontEntry& font) {
    const std::string_view weight = font.heavy ? "Bold" : "Regular";
    std::vector<std::string> files;
    if (font.name.starts_with("LeagueSpartan")) files.push_back(fmt::format("{}/{}.otf", SpartanFolder, font.name));
    files.push_back(fmt::format("{}/NotoSans-{}.ttf", NotoFolder, weight));
    files.push_back(fmt::format("{}/NotoSansSymbols-{}.ttf", NotoFolder, weight));
    files.push_back(fmt::format("{}/NotoSansSymbols2-Regular.ttf", NotoFolder));
    return files;
}

struct OpenFonts {
    std::map<std::string_view, std::shared_ptr<Font>> byName;
};

}  // namespace

std::shared_ptr<Font> Font::Default() { return Find("LeagueSpartan-Bold"); }

std::shared_ptr<Font> Font::BuiltIn() { return Find("NotoSans-Regular"); }

std::shared_ptr<Font> Font::Find(std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so nothing is cut.
    name.remove_prefix(name.rfind('/') + 1);
    const auto entry = std::ranges::find(KnownFonts, name, &FontEntry::name);
    if (entry == KnownFonts.end()) return nullptr;

    // The key views the constant table, not the caller's text, which may be gone later.
    std::shared_ptr<Font>& font = World::Use<OpenFonts>().byName[entry->name];
    if (!font) font = std::make_shared<Font>(std::string(name), FilesOf(*entry));
    return font;
}

Font::Font(std::string name, std::vector<std::string> files) : _name(std::move(name)), _files(std::move(files)) {
    // Opening the first face here lets LoadGlyph fall back on it without a check.
    if (!Face(0)) throw std::runtime_error(fmt::format("The font file {} cannot be read", _files.front()));
}

float Font::CapHeight() { return GlyphOf(U'H').max.y; }

const Glyph& Font::GlyphOf(char32_t character) {
    auto known = _glyphs.find(character);
    if (known == _glyphs.end()) known = _glyphs.emplace(character, LoadGlyph(character)).first;
    return known->second;
}

Typeface* Font::Face(std::size_t index) {
    while (_faces.size() <= index) _faces.push_back(Typeface::Open(_files.at(_faces.size())));
    return _faces[index].get();
}

Glyph Font::LoadGlyph(char32_t character) {
    for (std::size_t i = 0; i < _files.size(); ++i) {
        Typeface* face = Face(i);
        if (face && face->Has(character)) return face->Load(character);
    }
    return Face(0)->Load(character);
}
