/*
 * Keeps sprites by name, each entry holding either a finished sprite or a path that GetSprite
 * hands to Sprite::Load at every request. Late binding goes through one provider kept in the
 * World: Request passes it the tag and the callback, and the provider decides whether and when to
 * deliver.
 */
#include "engine/ui/SpriteAtlas.h"

#include <filesystem>

#include "engine/World.h"
#include "engine/storage/Assets.h"

namespace {

struct LateBinding {
    SpriteAtlas::Provider provider;
};

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name) : name(name), tag(std::move(name)) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromFolder(std::string name, const std::string& assetFolder) {
    auto atlas = std::make_shared<SpriteAtlas>(std::move(name));
    for (const std::filesystem::path file : Assets::List(assetFolder, ".svg")) {
        atlas->Add(file.stem(), file.parent_path() / file.stem());
    }
    return atlas;
}

void SpriteAtlas::SetProvider(Provider provider) { World::Use<LateBinding>().provider = std::move(provider); }

void SpriteAtlas::Request(const std::string& tag, const Delivery& deliver) {
    // The provider is copied before the call, so it may replace itself through SetProvider while
    // it runs.
    if (const Provider provider = World::Use<LateBinding>().provider) provider(tag, deliver);
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    Entry& entry = _entries[sprite->name];
    // The entry is found first, as the sprite that holds the key is moved from here.
    entry = {.sprite = std::move(sprite)};
}

void SpriteAtlas::Add(const std::string& spriteName, std::string assetPath) {
    _entries[spriteName] = {.assetPath = std::move(assetPath)};
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    const auto found = _entries.find(spriteName);
    if (found == _entries.end()) return nullptr;
    const Entry& entry = found->second;
    // A sprite loaded by path is not stored in the entry, so the atlas does not keep it alive.
    return entry.sprite ? entry.sprite : Sprite::Load(entry.assetPath);
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [spriteName, entry] : _entries) names.push_back(spriteName);
    return names;
}
