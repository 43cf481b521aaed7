/// Assets that are not built into the app, loaded from one downloaded archive.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/bundles/BundleArchive.h"
#include "engine/time/Task.h"

class SpriteAtlas;

class AssetBundle {
public:
    /// Null when the file is missing, cut off or damaged.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    /// The same in the next frame.
    static Task<std::shared_ptr<AssetBundle>> LoadFromFileAsync(std::filesystem::path path);
    static void UnloadAll(bool unloadObjects);

    explicit AssetBundle(BundleArchive::Entries entries) : _entries(std::move(entries)) {}

    /// The content of a file; null when the bundle has none of that name.
    std::shared_ptr<const std::string> LoadAsset(const std::string& name);
    /// The drawings "Atlases/NAME/SPRITE.svg"; null when there are none.
    std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& name);
    /// Makes every atlas now rather than on first use. Throws for a drawing that cannot be read.
    void LoadAllAtlases();

    /// Nothing can be loaded afterwards. With `unloadObjects`, what was loaded is emptied too, whoever holds it.
    void Unload(bool unloadObjects);

private:
    BundleArchive::Entries _entries;
    std::map<std::string, std::shared_ptr<std::string>> _assets;
    std::map<std::string, std::shared_ptr<SpriteAtlas>> _atlases;
};
