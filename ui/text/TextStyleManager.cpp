/*
 * Fills the table of named styles from the JSON files in the styles folder and looks them up by
 * name and language.
 */
#include "ui/text/TextStyleManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"

void TextStyleManager::Init() {
    for (const std::string& file : Assets::List(stylesFolderInResources, ".json")) {
        try {
            // The style's name is the file's name without folder and extension: "Title.json" gives
            // "Title".
            Add(TextStyleDataAsset::Parse(std::filesystem::path(file).stem(), Assets::Read(file)));
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            Assets::ReportDamaged(file);
        }
    }
}

void TextStyleManager::Add(TextStyleDataAsset asset) { styles.try_emplace(asset.name, std::move(asset.style)); }

const TextStyleItem* TextStyleManager::GetStyle(const std::string& name, std::string_view language) {
    const auto found = styles.find(name);
    // Points into the map, where adding other styles does not move it.
    return found == styles.end() ? nullptr : &found->second.GetTextStyleItem(language);
}
