/// The colours and pictures that the store gives its categories and its kinds of item.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"

class Sprite;
struct Mesh;

struct ShopItemCategoryContainerSchema {
    Color CategoryTitleTextColor = Color::White;
    Color CategoryTitleTextShadowColor = Color::Black;
    Color CategoryTitleTextOutlineColor = Color::Black;
    Color ItemTitleTextColor = Color::White;
    Color CommentTextColor = Color::White;
    Color PriceTextColor = Color::White;
    Color PriceTextOutlineColor = Color::White;
    Color PriceTextShadowColor = Color::White;
    std::shared_ptr<Mesh> ButtonMesh;
    Color ButtonMeshNullBackupColor = Color::White;
    Color BGOutMidInteriorImageColor = Color::White;
    Color BGInMidtInteriorImageColor = Color::White;
    Color CategoryBGBottomStripeImageColor = Color::White;
    Color CategoryBGImageColor = Color::White;
    Color CategoryBGVerticalBGStripeImageColor = Color::White;
};

struct ShopItemIconSchema {
    std::vector<std::shared_ptr<Sprite>> IconImages;  ///< The base icon first.
    std::vector<int> iconCountTiersForNextIconImage;  ///< Entry k is the count from which icon k + 1 is used.
    Color IconImageOutlineColor = Color::White;
    Color IconTextCountColor = Color::White;
    Color IconTextCountShadowColor = Color::Black;
    Color IconTextCountOutlineColor = Color::Black;
};
