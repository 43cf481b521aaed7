/*
 * Turns the names of icons into sprites. The getters for one kind of icon only choose an atlas and
 * build the sprite's name; they end in GetFromAtlas, which gets the atlas from GetAtlas. That
 * loads an atlas on first use and remembers the result in one map, which downloaded and added
 * atlases share. Built-in atlases must be registered before they are first asked for, because a
 * failed load is remembered too.
 */
#include "ui/widgets/SpritesProvider.h"

#include <map>

#include "engine/World.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"
#include "engine/ui/SpriteAtlas.h"

namespace SpritesProvider {
namespace {

// Constructing the holder of the map also installs RequestAtlas as the provider, so requests for
// atlases by tag are answered from the same map.
struct KnownAtlases {
    KnownAtlases() { SpriteAtlas::SetProvider(RequestAtlas); }

    std::map<std::string, std::shared_ptr<SpriteAtlas>> byName;
};

auto& Atlases() { return World::Use<KnownAtlases>().byName; }

std::string ResourcePath(const std::string& name) { return fmt::format("{}/{}", AtlasesFolder, name); }

std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& name) {
    const Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>(ResourcePath(name));
    if (!atlas) return nullptr;
    // The deleter does not delete the atlas. It is there to hold a copy of the Ref at least until
    // the last shared_ptr is gone.
    return {atlas.Get(), [keepAlive = atlas](SpriteAtlas*) {}};
}

}  // namespace

void RegisterBuiltInAtlases() {
    for (const std::string name : {Atlas_Name_UI, Atlas_Name_MaterialIcons, Atlas_Name_Tutorial, Atlas_Name_Minigames,
                                   Atlas_Name_Languages, Atlas_Name_MinigameBoosters, Atlas_Name_ShopItems}) {
        // The path must be built as in LoadAtlas, or the atlas is not found. The name is captured
        // by value because the function can outlive the loop's string.
        Resources::Register<SpriteAtlas>(ResourcePath(name),
                                         [name] { return SpriteAtlas::FromFolder(name, "atlases/" + name); });
    }
}

std::shared_ptr<Sprite> GetFromAtlas(const std::string& atlasName, const std::string& spriteName) {
    const auto atlas = GetAtlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<Sprite> GetFromAtlas(const std::string& complexName) {
    const std::vector<std::string> parts = Strings::Split(complexName, '/');
    // Exactly one slash is needed: "UI/close" asks the UI atlas for "close", while "close" and
    // "UI/a/b" give null.
    return parts.size() == 2 ? GetFromAtlas(parts[0], parts[1]) : nullptr;
}

std::shared_ptr<Sprite> GetMaterialIcon(const std::string& material) {
    return GetFromAtlas(Atlas_Name_MaterialIcons, material);
}

std::shared_ptr<Sprite> GetRouletteMaterialBorder(const std::string& materialCategory) {
    return GetMaterialIcon(materialCategory + "_outer");
}

std::shared_ptr<Sprite> GetBoosterIcon(const std::string& minigameName, const std::string& boosterName) {
    // The two names are joined with nothing between them, unlike those in the MinigameBoosters
    // atlas, which have an underscore.
    return GetMaterialIcon(minigameName + boosterName);
}

std::shared_ptr<Sprite> GetBoosterActvationButtonIcon(const std::string& minigameName, const std::string& boosterName) {
    return GetFromAtlas(Atlas_Name_MinigameBoosters, minigameName + "_" + boosterName);
}

std::shared_ptr<Sprite> GetBoosterActvationButtonBackIcon(const std::string& minigameName,
                                                          const std::string& boosterName) {
    // The suffix follows the booster's name, so "Run" and "Shield" give "Run_Shield_grey".
    return GetBoosterActvationButtonIcon(minigameName, boosterName + "_grey");
}

std::shared_ptr<Sprite> GetMinigameIcon(const std::string& minigameName) {
    return GetFromAtlas(Atlas_Name_Minigames, "Minigame" + minigameName);
}

std::shared_ptr<Sprite> GetLanguage(const std::string& name) { return GetFromAtlas(Atlas_Name_Languages, name); }

std::shared_ptr<Sprite> GetUIIcon(const std::string& spriteName) { return GetFromAtlas(Atlas_Name_UI, spriteName); }

std::shared_ptr<Sprite> GetTutorialIcon(const std::string& spriteName) {
    return GetFromAtlas(Atlas_Name_Tutorial, spriteName);
}

std::shared_ptr<Sprite> GetShopIcon(const std::string& imagePath) {
    return GetFromAtlas(Atlas_Name_ShopItems, imagePath);
}

std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& name) {
    // A null result is stored as well, so a missing atlas is looked for once and the lookup below
    // always finds an entry.
    if (!Atlases().contains(name)) Atlases().emplace(name, LoadAtlas(name));
    return Atlases().at(name);
}

void AddAtlas(const std::shared_ptr<SpriteAtlas>& atlas) { Atlases().try_emplace(atlas->name, atlas); }

void AtlasAssetBundleDownloaded(const std::vector<std::shared_ptr<SpriteAtlas>>& atlases) {
    // An atlas tagged "Icons_low" is stored as "Icons", so of two variants the first to arrive is
    // used.
    for (const auto& atlas : atlases) Atlases().try_emplace(Strings::Replace(atlas->tag, "_low", ""), atlas);
}

void RequestAtlas(const std::string& tag, const std::function<void(std::shared_ptr<SpriteAtlas>)>& callback) {
    // This can load the atlas, and the callback runs before the function returns.
    if (const auto atlas = GetAtlas(tag)) callback(atlas);
}

}  // namespace SpritesProvider
