/// A prize-wheel prize that plays its animation where it was won, and then flies to its counter in pieces.
#pragma once

#include "ui/flights/SplittingMovingPoint.h"

class ClipPlayer;
class Image;
class SpriteRenderer;

class RouletteItemMovingPoint : public SplittingMovingPoint {
public:
    /// The look of one category of prize.
    struct CategoryConfig {
        std::string Name;
        Ref<SceneObject> VisualRoot;  ///< With a MovingPointPiece.
        Ref<SceneObject> SpawnRoot;   ///< Active only for the chosen category.
        /// Its first clip plays before the pieces leave, and a second as they do.
        Ref<ClipPlayer> Anim;
        Ref<SpriteRenderer> IconSpriteRenderer;  ///< Shows the material's icon; may be none.
        Ref<Image> IconImage;  ///< The same on a canvas; keeps its own picture for a material without an icon.
    };

    std::vector<CategoryConfig> _configs;
    float _moveTime = 1;  ///< Seconds for each piece.

    const std::string& CategoryName() const { return _categoryName; }
    /// A category without a look lands unseen.
    void Configure(const std::string& matName, const std::string& categoryName, int count, int piecesCount);

protected:
    void OnMovingStarted() override;
    SceneObject& CopyPrototype() override;

private:
    Routine Celebrate();

    std::string _categoryName;
    Ref<ClipPlayer> _anim;
};
