/*
 * Finds an item's icon schema in two steps: the name is searched for a known fragment, and that
 * fragment is then matched exactly to a schema. Both steps read the same table, so they cannot
 * disagree about which kinds exist. GetIconTierOneSprite skips the first step and so needs the
 * fragment itself, not an item's name.
 */
#include "ui/widgets/SpriteManager.h"

#include "app/text/Consts.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

// Ties a fragment to a field of SpriteManager. A pointer to member needs no instance, so the table
// can be a constant.
struct ItemKind {
    const char* key;
    ShopItemIconSchema SpriteManager::* schema;
};

// In the order in which a name is searched for them.
constexpr ItemKind ItemKinds[] = {
    {Consts::ShopFieldName_Spin, &SpriteManager::SpinsIconSchema},
    {Consts::NEW_SHOP_BOOSTER_DOUBLE_SCORE_PARTIAL_NAME, &SpriteManager::BoosterDoubleScoreIconSchema},
    {Consts::NEW_SHOP_ROULETTE_BOOSTER_INVULNERABILTY_PARTIAL_NAME, &SpriteManager::BoosterInvulnerablityIconSchema},
    {Consts::NEW_SHOP_BOOSTER_TIMESLOW_PARTIAL_NAME, &SpriteManager::BoosterTimeSlowIconSchema},
    {Consts::ShopFieldName_TrainingTicket, &SpriteManager::TrainingTicketsIconSchema},
    {Consts::ShopFieldName_Ticket, &SpriteManager::TicketsIconSchema},
};

}  // namespace

std::string SpriteManager::GetItemIconSchemaKey(const std::string& name) {
    for (const ItemKind& kind : ItemKinds) {
        // The first row that fits wins, so a fragment that contains another must stand above it in
        // the table.
        if (Strings::Contains(name, kind.key)) return kind.key;
    }
    Log::Warning("UNKNOWN KEY");
    return {};
}

const ShopItemIconSchema* SpriteManager::GetShopItemIconSchema(const std::string& keyName) const {
    // The asked name goes along for the error message, because the key is empty when the name is
    // unknown.
    return FindSchema(GetItemIconSchemaKey(keyName), keyName);
}

std::shared_ptr<Sprite> SpriteManager::GetIconTierOneSprite(const std::string& key) const {
    const ShopItemIconSchema* schema = FindSchema(key, key);
    // A known schema without pictures also gives null, but logs no error.
    return schema && !schema->IconImages.empty() ? schema->IconImages.front() : nullptr;
}

const ShopItemIconSchema* SpriteManager::FindSchema(const std::string& key, const std::string& askedName) const {
    for (const ItemKind& kind : ItemKinds) {
        if (key == kind.key) return &(this->*kind.schema);
    }
    Log::Error("ERROR --> KEY: '{}' IS NOT PRESENT IN DICTIONARY", askedName);
    return nullptr;
}
