/// One block of the store's cards, such as the tickets, in its category's colours. It hides while it holds no card.
#pragma once

#include "engine/scene/Component.h"

class Image;
class StoreItemView;
class Text;
struct ShopItemCategoryContainerSchema;

class StoreCategoryView : public Component {
public:
    enum class Catergory { Packs, Tickets, Spins, Boosters };

    Catergory _category = Catergory::Packs;
    Ref<SceneObject> _itemContentGroup;
    Ref<Image> _rootBGImage, _stripBGImage, _verticalBGStripBGImage;
    Ref<Text> _title;

    Catergory Category() const { return _category; }
    const ShopItemCategoryContainerSchema* Schema() const { return _categorySchema; }

    void InitCategory();
    static const ShopItemCategoryContainerSchema* SetItemScheme(Catergory category);
    void AddItemToCategory(StoreItemView& card);
    void ToggleContainerVisibility();

private:
    int _startingChildCountInContent = 0;
    const ShopItemCategoryContainerSchema* _categorySchema = nullptr;
};
