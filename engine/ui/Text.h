#pragma once

#include <span>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

/// What is painted behind a text's letters: a font material. Lengths are in font sizes.
struct TextLook {
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;  ///< Up to about 0.15.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -0.06f};
    float shadowSoftness = 0;

    bool operator==(const TextLook&) const = default;
};

/// A label. It is centred, wraps, reads rich-text tags and lets touches through until told otherwise.
class Text : public Graphic, public ILayoutElement {
public:
    explicit Text(TextSettings settings = {}) : _settings(std::move(settings)) { raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Switches rich text off and sets the text: for players' names and all else that comes from outside.
    void SetLiteralText(std::string text);
    /// The text without its tags.
    std::string ShownText() const;

    const TextSettings& Settings() const { return _settings; }
    void SetSettings(const TextSettings& settings);
    const std::shared_ptr<Font>& GetFont() const { return _settings.font; }
    void SetFont(std::shared_ptr<Font> font);
    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    void SetFontStyle(FontStyle style);
    void SetAlignment(Alignment alignment);
    void SetRichText(bool rich);
    void SetWrap(bool wrap);
    void SetOverflow(TextOverflow overflow);
    void SetLineSpacing(float factor);
    /// Lets the text shrink from its font size as far as `minFontSize` to fit its rectangle.
    void SetBestFit(float minFontSize);

    const TextLook& Look() const { return _look; }
    void SetLook(const TextLook& look);

    /// The room that a text would need with this label's settings, in lines of at most `width`.
    Vec2 Measure(std::string_view text, float width = TextLayout::Unbounded) const;
    /// Without wrapping.
    float PreferredWidth() const override;
    /// At the rectangle's present width.
    float PreferredHeight() const override;

    /// Where each character stands, up to date.
    const TextLayout& TextInfo();
    /// Builds the quads anew, undoing changes made through Vertices.
    void ForceMeshUpdate();
    /// The quads of the visible characters, each from its `vertexIndex` on. Changes show until the next rebuild, and
    /// the outline and shadow follow them.
    std::span<UIVertex> Vertices();

    const UIMesh& DrawnMesh() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    void OnMeshRebuilt() override { _layersDirty = true; }

private:
    template <class Value>
    void Change(Value& setting, Value value);
    void AddLayer(const UIMesh& letters, Color color, Vec2 offset, float softness);

    std::string _text;
    TextSettings _settings;
    TextLook _look;

    TextLayout _info;
    Rect _infoRect;
    bool _infoDirty = true;
    UIMesh _layers;  ///< Shadow, outline and letters.
    bool _layersDirty = true;
};
