/// Holds the store's schemas for the whole process, and picks an icon schema by a fragment of an item's name.
#pragma once

#include <string>

#include "app/wiring/Singleton.h"
#include "ui/widgets/ShopSchemas.h"

class SpriteManager : public Singleton<SpriteManager> {
public:
    ShopItemCategoryContainerSchema BoosterSchema, PackSchema, TicketsSchema, SpinsSchema;
    ShopItemIconSchema BoosterInvulnerablityIconSchema, BoosterDoubleScoreIconSchema, BoosterTimeSlowIconSchema;
    ShopItemIconSchema SpinsIconSchema, TicketsIconSchema, TrainingTicketsIconSchema;

    /// Empty, with a warning, for a name that holds no known fragment.
    static std::string GetItemIconSchemaKey(const std::string& name);
    /// Both give null, and log an error, for what they do not know.
    const ShopItemIconSchema* GetShopItemIconSchema(const std::string& keyName) const;
    std::shared_ptr<Sprite> GetIconTierOneSprite(const std::string& key) const;

    void OnCreate() override { KeepAcrossScenes(Object()); }

private:
    const ShopItemIconSchema* FindSchema(const std::string& key, const std::string& askedName) const;
};
