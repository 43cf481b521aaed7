/*
 * Places a label's characters, turns the visible ones into quads, and lays recoloured copies
 * behind them for shadow and outline. A changed setting passes through Change, which marks the
 * placement, the mesh and the surrounding layout; a changed look marks only the layers. TextInfo
 * redoes the placement when it is marked or the rectangle differs, and OnPopulateMesh builds from
 * it. DrawnMesh brings the letters up to date before it stacks the layers, in painting order.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/text/Typeface.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PictureAtlas.h"

namespace {

// The field value at which ordinary ink ends. A lower value lies further out, so lowering it
// thickens a letter: half of GlyphField::Spread is 64 steps.
constexpr int InkEdge = 128;
/// Below this the field's own end would show as a box around the letter.
constexpr int OutermostEdge = 12;
constexpr float ItalicSlant = 0.2f;

/// A length in font sizes as a difference of distance-field values.
int FieldSteps(float length) { return static_cast<int>(length / GlyphField::Spread * InkEdge); }

void AddQuad(const PlacedCharacter& character, Color textColor, UIMesh& mesh) {
    const PictureAtlas::PackedGlyph& glyph = PictureAtlas::Current().GlyphOf(*character.glyph);
    Color color = character.color ? character.color->ToColor() : textColor;
    // A tag's colour replaces the label's but still fades with it: alpha 0.5 on a label at 0.5
    // gives 0.25.
    if (character.color) color.a *= textColor.a;
    const float weight = character.bold ? TextLayout::BoldWeight : 0;
    // Bold ink grows to both sides, so the pen moves right by that growth and the left edge stays
    // in place.
    const Vec2 pen(character.x + weight * character.size, character.baseline);

    mesh.AddRect(
        pen + glyph.min * character.size, pen + glyph.max * character.size, glyph.region.uvMin, glyph.region.uvMax,
        {.color = color, .page = glyph.region.page, .edge = static_cast<std::uint8_t>(InkEdge - FieldSteps(weight))});
    if (!character.italic) return;
    // AddRect has just added these four corners. The slant turns about the baseline: a corner 10
    // units above it moves 2 to the right, one below it moves left.
    for (UIVertex& vertex : std::span(mesh.vertices).last(4)) {
        vertex.position.x += (vertex.position.y - character.baseline) * ItalicSlant;
    }
}

}  // namespace

template <class Value>
void Text::Change(Value& setting, Value value) {
    // Setting the same value again costs no rebuild.
    if (setting == value) return;
    setting = std::move(value);
    _infoDirty = true;
    SetMeshDirty();
    LayoutRebuilder::MarkForRebuild(Object());
}

void Text::SetText(std::string text) { Change(_text, std::move(text)); }

void Text::SetLiteralText(std::string text) {
    SetRichText(false);
    SetText(std::move(text));
}

std::string Text::ShownText() const { return _settings.richText ? RichText::Strip(_text) : _text; }

void Text::SetSettings(const TextSettings& settings) { Change(_settings, settings); }

void Text::SetFont(std::shared_ptr<Font> font) { Change(_settings.font, std::move(font)); }

void Text::SetFontSize(float size) { Change(_settings.fontSize, size); }

void Text::SetFontStyle(FontStyle style) { Change(_settings.fontStyle, style); }

void Text::SetAlignment(Alignment alignment) { Change(_settings.alignment, alignment); }

void Text::SetRichText(bool rich) { Change(_settings.richText, rich); }

void Text::SetWrap(bool wrap) { Change(_settings.wrap, wrap); }

void Text::SetOverflow(TextOverflow overflow) { Change(_settings.overflow, overflow); }

void Text::SetLineSpacing(float factor) { Change(_settings.lineSpacing, factor); }

void Text::SetBestFit(float minFontSize) {
    Change(_settings.bestFit, true);
    Change(_settings.minFontSize, minFontSize);
}

void Text::SetLook(const TextLook& look) {
    _look = look;
    _layersDirty = true;
}

Vec2 Text::Measure(std::string_view text, float width) const { return TextLayout::Measure(text, _settings, width); }

float Text::PreferredWidth() const { return Measure(_text).x; }

// The height depends on the width, so the width must be settled before this is asked.
float Text::PreferredHeight() const { return Measure(_text, Layout().Width()).y; }

const TextLayout& Text::TextInfo() {
    // The rectangle is compared as well, since it can change without any setter here being called.
    const Rect rect = Layout().LocalRect();
    if (_infoDirty || rect != _infoRect) {
        _info = TextLayout::Place(_text, _settings, rect);
        _infoRect = rect;
        _infoDirty = false;
    }
    return _info;
}

void Text::ForceMeshUpdate() {
    SetMeshDirty();
    GetMesh();
}

std::span<UIVertex> Text::Vertices() {
    // Makes the next DrawnMesh copy the letters again. Edits made after that need another call to
    // reach the shadow and outline.
    _layersDirty = true;
    return EditMesh().vertices;
}

const UIMesh& Text::DrawnMesh() {
    // This comes before _layersDirty is read, because a rebuild sets that flag through
    // OnMeshRebuilt.
    const UIMesh& letters = GetMesh();
    const bool hasShadow = _look.shadowColor.a > 0;
    const bool hasOutline = _look.outlineWidth > 0;
    if (!hasShadow && !hasOutline) return letters;

    if (std::exchange(_layersDirty, false)) {
        _layers.Clear();
        if (hasShadow) AddLayer(letters, _look.shadowColor, _look.shadowOffset, _look.shadowSoftness);
        if (hasOutline) AddLayer(letters, _look.outlineColor, {}, 0);
        _layers.Append(letters);
    }
    return _layers;
}

void Text::OnEnable() { LayoutRebuilder::MarkForRebuild(Object()); }

void Text::OnDisable() { LayoutRebuilder::MarkForRebuild(Object()); }

void Text::OnPopulateMesh(UIMesh& mesh) {
    for (const PlacedCharacter& character : TextInfo().characters) {
        if (character.visible) AddQuad(character, GetColor(), mesh);
    }
}

void Text::AddLayer(const UIMesh& letters, Color color, Vec2 offset, float softness) {
    const std::size_t first = _layers.Append(letters);
    for (UIVertex& vertex : std::span(_layers.vertices).subspan(first)) {
        // The shadow is widened by the outline too, so it matches the outlined letter. From 128, a
        // width of half the spread gives 64; a whole spread would give 0 and is held at 12.
        const int edge = std::max(vertex.edge - FieldSteps(_look.outlineWidth), OutermostEdge);
        vertex.position += Vec3(offset * _info.fontSize, 0);
        // Only the alpha of each letter is kept, so a faded letter has an equally faded outline
        // and shadow.
        vertex.color = Color(color.r, color.g, color.b, color.a * vertex.color.ToColor().a);
        vertex.edge = static_cast<std::uint8_t>(edge);
        // The soft rim may not reach below OutermostEdge either: with an edge of 64, softness
        // stops at 52.
        vertex.softness = static_cast<std::uint8_t>(std::clamp(FieldSteps(softness), 0, edge - OutermostEdge));
    }
}
