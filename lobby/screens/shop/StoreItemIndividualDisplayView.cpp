/*
 * Shows a reward's amount and dresses it from the icon schema; Populate stores the amount before
 * it calls SetIcon, which picks the icon by it.
 */
#include "lobby/screens/shop/StoreItemIndividualDisplayView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void StoreItemIndividualDisplayView::Populate(int count, const ShopItemIconSchema* iconSchema) {
    _countRef = count;
    if (_count) _count->SetText(std::to_string(count));
    if (iconSchema) SetIcon(*iconSchema);
}

void StoreItemIndividualDisplayView::SetIcon(const ShopItemIconSchema& schema) {
    if (_iconImage && !schema.IconImages.empty()) {
        _iconImage->SetSprite(GetSchemaSprite(schema.IconImages, schema.iconCountTiersForNextIconImage, _countRef));
    }
    if (!_count) return;
    _count->SetColor(schema.IconTextCountColor);
    TextLook look = _count->Look();
    if (look.outlineWidth > 0) look.outlineColor = schema.IconTextCountOutlineColor;
    if (look.shadowColor.a > 0) look.shadowColor = schema.IconTextCountShadowColor;
    _count->SetLook(look);
}

void StoreItemIndividualDisplayView::SetSchema(const ShopItemCategoryContainerSchema* schema) {
    if (schema && _iconBorderSmallImage) _iconBorderSmallImage->SetColor(schema->BGInMidtInteriorImageColor);
}

std::shared_ptr<Sprite> StoreItemIndividualDisplayView::GetSchemaSprite(
    const std::vector<std::shared_ptr<Sprite>>& icons, const std::vector<int>& tierReqs, int count) {
    if (icons.empty()) return nullptr;
    // Goes from the last tier down, tier k leading to icon k + 1. With tiers 10 and 50 and three
    // icons, 60 gives the third icon, 20 the second and 5 the first. A tier of 0 is passed over,
    // and the tiers are expected in rising order.
    for (size_t k = tierReqs.size(); k-- > 0;) {
        if (tierReqs[k] != 0 && count >= tierReqs[k] && k + 1 < icons.size()) return icons[k + 1];
    }
    return icons.front();
}
