/// The one place where code asks for an icon. An unknown atlas or sprite gives null.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Sprite;
class SpriteAtlas;

namespace SpritesProvider {

inline constexpr auto AtlasesFolder = "Atlases";
inline constexpr auto AtlasesBundleName = "atlases";
inline constexpr auto Atlas_Name_UI = "UI";
inline constexpr auto Atlas_Name_MaterialIcons = "MaterialIcons";
inline constexpr auto Atlas_Name_Tutorial = "Tutorial";
inline constexpr auto Atlas_Name_Minigames = "Minigames";
inline constexpr auto Atlas_Name_Languages = "Languages";
inline constexpr auto Atlas_Name_MinigameBoosters = "MinigameBoosters";
inline constexpr auto Atlas_Name_ShopItems = "ShopItems";

/// Makes each of these atlases a resource that holds the SVGs of assets/atlases/NAME.
void RegisterBuiltInAtlases();

std::shared_ptr<Sprite> GetFromAtlas(const std::string& atlasName, const std::string& spriteName);
/// "atlas/sprite".
std::shared_ptr<Sprite> GetFromAtlas(const std::string& complexName);
std::shared_ptr<Sprite> GetMaterialIcon(const std::string& material);
std::shared_ptr<Sprite> GetRouletteMaterialBorder(const std::string& materialCategory);
std::shared_ptr<Sprite> GetBoosterIcon(const std::string& minigameName, const std::string& boosterName);
std::shared_ptr<Sprite> GetBoosterActvationButtonIcon(const std::string& minigameName, const std::string& boosterName);
std::shared_ptr<Sprite> GetBoosterActvationButtonBackIcon(const std::string& minigameName,
                                                          const std::string& boosterName);
std::shared_ptr<Sprite> GetMinigameIcon(const std::string& minigameName);
std::shared_ptr<Sprite> GetLanguage(const std::string& name);
std::shared_ptr<Sprite> GetUIIcon(const std::string& spriteName);
std::shared_ptr<Sprite> GetTutorialIcon(const std::string& spriteName);
/// By a shop item's `ImagePath`.
std::shared_ptr<Sprite> GetShopIcon(const std::string& imagePath);

/// The first answer for a name is final, even if it was "none": an atlas that arrives later is not taken.
std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& name);
void AddAtlas(const std::shared_ptr<SpriteAtlas>& atlas);
/// Each goes under its tag, without any "_low".
void AtlasAssetBundleDownloaded(const std::vector<std::shared_ptr<SpriteAtlas>>& atlases);
/// Calls back only if there is such an atlas.
void RequestAtlas(const std::string& tag, const std::function<void(std::shared_ptr<SpriteAtlas>)>& callback);

}  // namespace SpritesProvider
