/*
 * Runs a prize's flight in two stages, an animation and then the sending of pieces. Configure has
 * to come before the start, because it picks the prototype, the clip player and the icon of the
 * matching category. OnMovingStarted then runs Celebrate, or LandUnseen if there is no prototype.
 */
#include "ui/flights/RouletteItemMovingPoint.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/time/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/SpritesProvider.h"

void RouletteItemMovingPoint::Configure(const std::string& matName, const std::string& categoryName, int count,
                                        int piecesCount) {
    _materialName = matName;
    _categoryName = categoryName;
    CountDelta = count;
    _piecesCount = CalculatePiecesCount(piecesCount);
    for (const CategoryConfig& config : _configs) {
        // This also switches off the other categories. If two entries share the name, both are
        // shown and the later one supplies the prototype and the clips.
        config.SpawnRoot->SetActive(config.Name == categoryName);
        if (config.Name != categoryName) continue;
        _piecePrototype = config.VisualRoot;
        _anim = config.Anim;
        const auto icon = SpritesProvider::GetMaterialIcon(matName);
        if (config.IconImage && icon) config.IconImage->SetSprite(icon);
        if (!config.IconSpriteRenderer) continue;
        // A missing icon clears the texture and turns the renderer off, so that no earlier icon
        // stays in view.
        config.IconSpriteRenderer->texture = icon ? icon->GetTexture() : nullptr;
        config.IconSpriteRenderer->SetEnabled(icon != nullptr);
    }
}

void RouletteItemMovingPoint::OnMovingStarted() { Run(_piecePrototype ? Celebrate() : LandUnseen()); }

SceneObject& RouletteItemMovingPoint::CopyPrototype() {
    // World units taken as local ones: under a camera's canvas, the copies gather close to the parent's origin.
    const Vec3 world = _piecePrototype->Position();
    // A prototype at world (3, 2, 90) gives a copy at local (3, 2, 0).
    return Instantiate(*_piecePrototype, _piecePrototype->Parent()).SetLocalPosition({world.x, world.y, 0});
}

Routine RouletteItemMovingPoint::Celebrate() {
    const auto clips = _anim->Clips();
    // A player without clips makes `at` throw here, so index 0 below is in range.
    _anim->Play(clips.at(0)->name);
    co_await RealSeconds(clips[0]->length);

    _startPosition = _piecePrototype->Position();
    CreatePieces();
    // Not awaited, so that the second clip plays while the pieces are leaving.
    Run(SendPieces(_categoryName, _moveTime, Clock::Game));
    if (clips.size() > 1) _anim->Play(clips[1]->name);
}
