/*
 * Serves text assets and sprite atlases from an unpacked archive held in memory. Assets are copied
 * out one by one when asked for, while the first request for an atlas builds them all; later
 * requests share the same objects. A list of loaded bundles lets them all be unloaded together.
 */
#include "engine/bundles/AssetBundle.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Regex.h"
#include "engine/storage/Files.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

// Weak pointers, so being listed does not keep a bundle alive.
ClassWide<std::vector<std::weak_ptr<AssetBundle>>> loadedBundles;

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    const auto archive = Files::Read(path);
    // A file that cannot be read and one that cannot be unpacked both end in null.
    auto entries = archive ? BundleArchive::Unpack(*archive) : std::nullopt;
    if (!entries) return nullptr;

    auto bundle = std::make_shared<AssetBundle>(std::move(*entries));
    std::erase_if(*loadedBundles, [](const auto& other) { return other.expired(); });
    loadedBundles->push_back(bundle);
    return bundle;
}

Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(std::filesystem::path path) {
    // Only the start is put off by a frame; reading and unpacking then run in one go. The path is
    // taken by value because the coroutine outlives the call.
    co_await NextFrame();
    co_return LoadFromFile(path);
}

void AssetBundle::UnloadAll(bool unloadObjects) {
    // The list is emptied first, so the loop works on its own copy.
    for (const auto& loaded : std::exchange(*loadedBundles, {})) {
        if (const auto bundle = loaded.lock()) bundle->Unload(unloadObjects);
    }
}

std::shared_ptr<const std::string> AssetBundle::LoadAsset(const std::string& name) {
    const auto entry = _entries.find(name);
    if (entry == _entries.end()) return nullptr;
    // Looked up after the entry check, so that unknown names leave no empty asset behind.
    auto& asset = _assets[name];
    if (!asset) asset = std::make_shared<std::string>(entry->second);
    return asset;
}

std::shared_ptr<SpriteAtlas> AssetBundle::LoadAtlas(const std::string& name) {
    LoadAllAtlases();
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second;
}

void AssetBundle::LoadAllAtlases() {
    if (!_atlases.empty()) return;
    // "Atlases/Icons/Coin.svg" becomes the sprite "Coin" in the atlas "Icons". Neither name may
    // contain a slash, so "Atlases/Icons/Old/Coin.svg" is passed over.
    static const Regex drawing(R"(Atlases/(?<atlas>[^/]+)/(?<sprite>[^/]+)\.svg$)");
    for (const auto& [path, content] : _entries) {
        const auto match = drawing.MatchAt(path);
        if (!match) continue;
        auto& atlas = _atlases[*match->Group("atlas")];
        if (!atlas) atlas = std::make_shared<SpriteAtlas>(*match->Group("atlas"));
        atlas->Add(Sprite::FromSvg(*match->Group("sprite"), content));
    }
}

void AssetBundle::Unload(bool unloadObjects) {
    if (unloadObjects) {
        // Blanks the shared objects themselves, so anyone still holding one sees it empty. This
        // must come before the maps are cleared. Without `unloadObjects`, holders keep their
        // contents and only the bundle forgets them.
        for (const auto& [name, asset] : _assets) *asset = {};
        for (const auto& [name, atlas] : _atlases) *atlas = SpriteAtlas(name);
    }
    _entries.clear();
    _assets.clear();
    _atlases.clear();
}
