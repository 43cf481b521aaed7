/*
 * Colours a category's block from the sprite manager's schema and shows it only while its content
 * group has gained cards. InitCategory has to run before cards are added, because it counts the
 * children that the group holds from the start, and ToggleContainerVisibility measures against
 * that count.
 */
#include "lobby/screens/shop/StoreCategoryView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/screens/shop/StoreItemView.h"
#include "ui/widgets/SpriteManager.h"

void StoreCategoryView::InitCategory() {
    _categorySchema = SetItemScheme(_category);
    if (_itemContentGroup) _startingChildCountInContent = _itemContentGroup->ChildCount();
    if (!_categorySchema) return;
    const ShopItemCategoryContainerSchema& schema = *_categorySchema;
    if (_rootBGImage) _rootBGImage->SetColor(schema.CategoryBGImageColor);
    if (_stripBGImage) _stripBGImage->SetColor(schema.CategoryBGBottomStripeImageColor);
    if (_verticalBGStripBGImage) _verticalBGStripBGImage->SetColor(schema.CategoryBGVerticalBGStripeImageColor);
    if (!_title) return;
    _title->SetColor(schema.CategoryTitleTextColor);
    TextLook look = _title->Look();
    // Recolours only an outline or shadow that the title already has; one with no width or no
    // alpha stays as it is.
    if (look.outlineWidth > 0) look.outlineColor = schema.CategoryTitleTextOutlineColor;
    if (look.shadowColor.a > 0) look.shadowColor = schema.CategoryTitleTextShadowColor;
    _title->SetLook(look);
}

// The result points into the sprite manager's own data and is null without a manager.
const ShopItemCategoryContainerSchema* StoreCategoryView::SetItemScheme(Catergory category) {
    const auto sprites = SpriteManager::instance();
    if (!sprites) return nullptr;
    switch (category) {
        case Catergory::Packs: return &sprites->PackSchema;
        case Catergory::Tickets: return &sprites->TicketsSchema;
        case Catergory::Spins: return &sprites->SpinsSchema;
        case Catergory::Boosters: return &sprites->BoosterSchema;
    }
    return nullptr;
}

void StoreCategoryView::AddItemToCategory(StoreItemView& card) {
    if (_itemContentGroup) card.Object().SetParent(_itemContentGroup, Keep::LocalPose);
}

void StoreCategoryView::ToggleContainerVisibility() {
    const int children = _itemContentGroup ? _itemContentGroup->ChildCount() : 0;
    // With 2 children at the start, one card makes 3 > 2 and the block shows. Without a group, 0 >
    // 0 hides it.
    Object().SetActive(children > _startingChildCountInContent);
}
