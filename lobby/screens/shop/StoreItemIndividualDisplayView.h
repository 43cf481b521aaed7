/// One reward of a store card: its icon, picked by the amount, and the amount.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/widgets/ShopSchemas.h"

class Image;
class Sprite;
class Text;

class StoreItemIndividualDisplayView : public Component {
public:
    Ref<Text> _count;
    Ref<Image> _iconImage, _iconBorderSmallImage;

    /// A reward without a schema still shows its amount.
    void Populate(int count, const ShopItemIconSchema* iconSchema);
    void SetIcon(const ShopItemIconSchema& schema);
    void SetThemeSchema(const ShopItemCategoryContainerSchema* schema) { SetSchema(schema); }
    void SetSchema(const ShopItemCategoryContainerSchema* schema);

    /// The icon of the highest tier that the count reaches and that has an icon; the base icon below every tier.
    static std::shared_ptr<Sprite> GetSchemaSprite(const std::vector<std::shared_ptr<Sprite>>& icons,
                                                   const std::vector<int>& tierReqs, int count);

private:
    int _countRef = 0;
};
