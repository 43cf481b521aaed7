/// The roll-jump shops: one for the ball's look and one for the backdrop. They keep the choice in stored settings, mark
/// what is unlocked but not yet looked at, and apply the choice.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"

class Button;
class Image;
class Sprite;
class Text;

namespace RollJumpGame {

class RollJumpMinigameInstance;
class SnakeMovement;

enum class UnlockID {
    UID_Default = -1,  ///< Unlocked from the start; the only one that has an effect.
    UID_SmallScoreOnce = 0,
    UID_MediumScoreOnce = 1,
    UID_HighScoreOnce = 2,
    UID_SmallScore = 3,
    UID_MediumScore = 4,
    UID_HighScore = 5,
    UID_SmallJumpsOnce = 6,
    UID_MediumJumpsOnce = 7,
    UID_HighJumpsOnce = 8,
    UID_SmallJumps = 9,
    UID_MediumJumps = 10,
    UID_HighJumps = 11,
};

struct ItemInfo {
    UnlockID unlockID = UnlockID::UID_Default;
    /// Its name also keys the item's "seen" flag.
    Ref<SceneObject> ballTemplate;
    std::shared_ptr<Sprite> ballSprite, lockedBallSprite;
    int ballCost = 100;  ///< Not read.
    bool isUnlocked = false;
    bool isShowed = false;
    bool isBall = true;  ///< Not read.
};

/// One item's view in a shop list.
class ShopItemController : public Component {
public:
    Ref<SceneObject> activeRoot, inactiveRoot;
    Ref<Image> activeImage, inactiveImage;
    Ref<Button> itemButton;
    Ref<SceneObject> newRoot;    ///< The not-yet-seen badge.
    Ref<SceneObject> checkRoot;  ///< The selection mark.
    Ref<Text> costText, progressText;

    int CurID() const { return curID; }

    void Init(const ItemInfo& info, std::function<void(int)> onClick, int id);
    void Refresh(const ItemInfo& info);
    void SetCurrent(bool isCurrent);
    void OnButtonClick();
    void OnUnlock();

private:
    int curID = 0;
    Transient<std::function<void(int)>> _onClick;
};

class ShopController : public Component, public IDependency {
public:
    static constexpr auto CurSelectedItemKey = "CurSelectedItem";
    static constexpr auto CurSelectedEnvKey = "CurSelectedEnv";
    static constexpr auto CurCoinsKey = "CurCoins";
    static inline ClassWide<Ref<ShopController>> instance;

    std::vector<ItemInfo> items, envItems;
    Ref<SceneObject> itemsContent, envItemsContent;
    Ref<ShopItemController> itemTemplate, envItemTemplate;
    Ref<SceneObject> alertRoot, envAlertRoot;

    int curSelectedItem = 0;
    int curSelectedEnv = 0;
    int curCoins = 0;
    const std::vector<Ref<ShopItemController>>& ItemViews() const { return *_itemViews; }
    const std::vector<Ref<ShopItemController>>& EnvViews() const { return *_envViews; }

    void OnClick(int id);
    void OnEnvClick(int id);
    void RefreshState();
    void RefreshEnvState();
    void InitBalls();
    void InitEnvs();
    void RefreshUnlocks() {}

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnStart() override;

private:
    Routine BuildAfterFirstFrame();
    /// The stored selection, or 0 when it names no item.
    static int StoredSelection(const char* key, const std::vector<ItemInfo>& list);
    static void Build(std::vector<ItemInfo>& list, const Ref<ShopItemController>& view, const Ref<SceneObject>& content,
                      std::vector<Ref<ShopItemController>>& views, std::function<void(int)> onClick);
    static void Redraw(const std::vector<ItemInfo>& list, const std::vector<Ref<ShopItemController>>& views,
                       int selected, const Ref<SceneObject>& alert);
    static void MarkSeen(ItemInfo& item);

    Transient<std::vector<Ref<ShopItemController>>> _itemViews, _envViews;
    Ref<SnakeMovement> _ball;
    Ref<RollJumpMinigameInstance> _game;
};

}  // namespace RollJumpGame
