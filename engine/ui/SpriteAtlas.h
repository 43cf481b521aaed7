#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

/// A named set of sprites.
class SpriteAtlas {
public:
    using Delivery = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using Provider = std::function<void(const std::string& tag, const Delivery& deliver)>;

    std::string name;
    std::string tag;  ///< What it is requested by; its name unless changed.

    explicit SpriteAtlas(std::string name);

    /// Every SVG in a folder below assets/, each named after its file and read when it is first asked for.
    static std::shared_ptr<SpriteAtlas> FromFolder(std::string name, const std::string& assetFolder);

    /// Sets who answers Request.
    static void SetProvider(Provider provider);
    /// Asks for an atlas that is bound late. `deliver` is not called if there is none.
    static void Request(const std::string& tag, const Delivery& deliver);

    /// Under the sprite's name, in place of any other of that name.
    void Add(std::shared_ptr<Sprite> sprite);
    /// Under a name of its own, to be loaded with Sprite::Load.
    void Add(const std::string& spriteName, std::string assetPath);
    /// Null when it has none of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    std::vector<std::string> SpriteNames() const;

private:
    struct Entry {
        std::string assetPath;
        std::shared_ptr<Sprite> sprite;
    };

    std::map<std::string, Entry> _entries;
};
