/// Ways for scenes and data assets to bring sprites along or to name them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;
class SpriteAtlas;

/// Hands a scene's atlases to the sprites provider. While one exists, a second removes its object.
class SpriteAtlasReferences : public Component {
public:
    static inline ClassWide<Ref<SpriteAtlasReferences>> Instance;

    std::vector<std::shared_ptr<SpriteAtlas>> atlases;

    void OnCreate() override;
    void OnStart() override;
};

/// A list of sprites, found by name once Init has run. Of two with one name the first wins.
class AtlasDataAsset {
public:
    std::vector<std::shared_ptr<Sprite>> sprites;

    void AddSprite(std::shared_ptr<Sprite> sprite) { sprites.push_back(std::move(sprite)); }
    void Init();
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<Sprite>> _dict;
};

/// Remembers by name which atlas sprites images show, and gives them back.
class UIImageSpriteLoader : public Component {
public:
    struct SpriteInfo {
        Ref<Image> target;
        std::string atlasName;
        std::string spriteName;
    };

    static constexpr auto DebugButton = "RemoveSpriteReferences";
    static constexpr auto DebugButton1 = "RestoreSprites";

    std::vector<SpriteInfo> images;

    /// Renames each sprite found to "atlas%sprite", and empties the list.
    void RestoreSprites();
    /// Only an authoring tool has anything to remove.
    void RemoveSpriteReferences() {}

    static std::optional<std::string> GetAtlasName(const std::vector<std::shared_ptr<SpriteAtlas>>& atlases,
                                                   const Sprite& sprite);
    /// "Top/Middle/Object/".
    static std::string GetPath(const SceneObject& object) { return object.Path().substr(1) + "/"; }
};
