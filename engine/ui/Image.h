#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

/// Shows a sprite in its rectangle, or a plain colour without one. A sprite with a border is sliced: its corners keep
/// their size, and shrink together where the rectangle is too small for them.
class Image : public Graphic, public ILayoutElement {
public:
    /// How the fill amount uncovers the picture. Radial fills start at the top.
    enum class Fill { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Fill FillMethod() const { return _fill; }
    void SetFillMethod(Fill fill);
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    /// Keeps the shape of a sprite that is not sliced.
    void SetPreserveAspect(bool preserve);
    /// Scales the corners of a sliced sprite.
    void SetBorderScale(float scale);
    float BorderScale() const { return _borderScale; }
    /// The shortest that the rectangle may be along `axis` and still show the sprite whole, at the rectangle's present
    /// size across it: a sliced sprite's two corners as they are drawn, an unsliced sprite's own length, or 0.
    float ShortestLength(LayoutAxis axis) const;

    std::shared_ptr<Texture> MainTexture() const override;
    std::vector<Vec2> MaskOutline() override;
    float PreferredWidth() const override { return NaturalSize().x; }
    float PreferredHeight() const override { return NaturalSize().y; }

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    struct Slices;

    Slices Slice() const;
    Vec2 NaturalSize() const;
    void CutToFill(UIMesh& mesh, Vec2 min, Vec2 max) const;

    std::shared_ptr<Sprite> _sprite;
    Fill _fill = Fill::None;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _preserveAspect = false;
};
