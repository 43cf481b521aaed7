/*
 * Brings atlas sprites into a scene and finds them by name. The first SpriteAtlasReferences to be
 * created claims the shared Instance, and its atlases go to SpritesProvider at its start.
 * UIImageSpriteLoader later asks that provider for the sprites it has remembered by name.
 */
#include "ui/widgets/AtlasTools.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "ui/widgets/SpritesProvider.h"

void SpriteAtlasReferences::OnCreate() {
    if (*Instance) {
        Destroy(Object());
    } else {
        Instance = this;
    }
}

void SpriteAtlasReferences::OnStart() {
    // A duplicate may still get here before its object is gone, and must not add its atlases.
    if ((*Instance).Get() != this) return;
    for (const auto& atlas : atlases) SpritesProvider::AddAtlas(atlas);
}

void AtlasDataAsset::Init() {
    // Sprites added after this call are not found until it runs again.
    _dict.clear();
    for (const auto& sprite : sprites) _dict.try_emplace(sprite->name, sprite);
}

std::shared_ptr<Sprite> AtlasDataAsset::GetSprite(const std::string& name) const {
    const auto found = _dict.find(name);
    return found == _dict.end() ? nullptr : found->second;
}

void UIImageSpriteLoader::RestoreSprites() {
    // The list is emptied before the loop, so a second call changes nothing.
    for (const SpriteInfo& info : std::exchange(images, {})) {
        if (!info.target || info.atlasName.empty() || info.spriteName.empty()) continue;
        const auto sprite = SpritesProvider::GetFromAtlas(info.atlasName, info.spriteName);
        info.target->SetSprite(sprite);
        if (sprite) sprite->name = info.atlasName + "%" + info.spriteName;
    }
}

std::optional<std::string> UIImageSpriteLoader::GetAtlasName(const std::vector<std::shared_ptr<SpriteAtlas>>& atlases,
                                                             const Sprite& sprite) {
    for (const auto& atlas : atlases) {
        if (atlas->GetSprite(sprite.name)) return atlas->name;
    }
    return std::nullopt;
}
