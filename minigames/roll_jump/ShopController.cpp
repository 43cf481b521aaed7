/*
 * Builds both shop lists after the first frame and keeps item data, stored settings and views in
 * step. Each list goes through the same path: read the stored selection, rebuild the views, redraw
 * them, then apply the choice to the ball or the environment. A click comes back as an index into
 * the item list, and an accepted one is applied, stored, marked as seen and redrawn. The item
 * lists hold the state, and the views only display it.
 */
#include "minigames/roll_jump/ShopController.h"

#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/roll_jump/EnvironmentController.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/SnakeMovement.h"

namespace RollJumpGame {
namespace {
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Items whose templates share a name also share one seen flag.
std::string SeenKey(const ItemInfo& item) { return item.ballTemplate ? item.ballTemplate->Name() : std::string(); }
}  // namespace

// One item.

void ShopItemController::Init(const ItemInfo& info, std::function<void(int)> onClick, int id) {
    curID = id;
    *_onClick = std::move(onClick);
    Refresh(info);
    if (activeImage) activeImage->SetSprite(info.ballSprite);
    if (inactiveImage) inactiveImage->SetSprite(info.lockedBallSprite);
    if (itemButton) itemButton->onClick.AddListener(*this, &ShopItemController::OnButtonClick);
}

// The badge also shows on locked items that have not been seen, whereas the list's alert counts
// unlocked ones alone.
void ShopItemController::Refresh(const ItemInfo& info) {
    Show(activeRoot, info.isUnlocked);
    Show(inactiveRoot, !info.isUnlocked);
    Show(newRoot, !info.isShowed);
}

void ShopItemController::SetCurrent(bool isCurrent) { Show(checkRoot, isCurrent); }

// Clicks on locked items are passed on as well; the controller's handler turns them away.
void ShopItemController::OnButtonClick() {
    if (*_onClick) (*_onClick)(curID);
}

// Changes the view alone. The item's own isUnlocked must be set too, or the next Refresh shows it
// as locked again.
void ShopItemController::OnUnlock() {
    Show(activeRoot, true);
    Show(inactiveRoot, false);
}

// The shops.

void ShopController::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _ball = container.GetService<SnakeMovement>();
    _game = container.GetService<RollJumpMinigameInstance>();
}

void ShopController::OnStart() {
    instance = this;
    StartRoutine(BuildAfterFirstFrame());
}

Routine ShopController::BuildAfterFirstFrame() {
    co_await EndOfFrame();
    InitBalls();
    InitEnvs();
}

// An empty list also gives 0, so the result must not be used as an index without a check. The
// stored value itself is left as it was.
int ShopController::StoredSelection(const char* key, const std::vector<ItemInfo>& list) {
    const int stored = StoredSettings::GetInt(key);
    // A stored value that names no item, below or beyond the list, falls back to the first.
    return stored < 0 || stored >= static_cast<int>(list.size()) ? 0 : stored;
}

void ShopController::Build(std::vector<ItemInfo>& list, const Ref<ShopItemController>& view,
                           const Ref<SceneObject>& content, std::vector<Ref<ShopItemController>>& views,
                           std::function<void(int)> onClick) {
    // The old views go first, so building again replaces the list instead of adding a second set.
    for (const Ref<ShopItemController>& old : views) {
        if (old) Destroy(Ref(old->Object()));
    }
    views.clear();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        ItemInfo& item = list[i];
        // Items with another unlock ID keep the isUnlocked value they already have.
        if (item.unlockID == UnlockID::UID_Default) item.isUnlocked = true;
        item.isShowed = StoredSettings::Has(SeenKey(item));
        // Without a template no views are made, but the flags above are still filled in, so the
        // alert can be worked out.
        if (!view) continue;
        ShopItemController& made = Instantiate(*view, content);
        made.Init(item, onClick, i);
        made.SetCurrent(false);
        made.Object().SetActive(true);
        // With a template, every item adds one view, so a view's position equals its item's index.
        // Redraw pairs the two by that position.
        views.push_back(made);
    }
}

void ShopController::Redraw(const std::vector<ItemInfo>& list, const std::vector<Ref<ShopItemController>>& views,
                            int selected, const Ref<SceneObject>& alert) {
    for (std::size_t i = 0; i < views.size() && i < list.size(); ++i) {
        if (!views[i]) continue;
        views[i]->Refresh(list[i]);
        views[i]->SetCurrent(static_cast<int>(i) == selected);
    }
    // Judged from the items and not the views, so the alert is right even when no views exist.
    Show(alert, std::ranges::any_of(list, [](const ItemInfo& item) { return item.isUnlocked && !item.isShowed; }));
}

// Sets both the stored flag and the one in memory, so a redraw drops the badge without another
// Build.
void ShopController::MarkSeen(ItemInfo& item) {
    if (item.isShowed) return;
    StoredSettings::SetInt(SeenKey(item), 1);
    item.isShowed = true;
}

void ShopController::InitBalls() {
    if (!StoredSettings::Has(CurSelectedItemKey)) {
        StoredSettings::SetInt(CurSelectedItemKey, 0);
        // On a first run the preselected item counts as seen. This must come before Build, which
        // reads the flags; otherwise the item would carry the badge.
        if (!items.empty()) StoredSettings::SetInt(SeenKey(items.front()), 1);
    }
    curSelectedItem = StoredSelection(CurSelectedItemKey, items);
    curCoins = StoredSettings::GetInt(CurCoinsKey, 0);
    // The callback holds a reference to the shop and checks it, so a click that arrives after the
    // shop is gone does nothing.
    Build(items, itemTemplate, itemsContent, *_itemViews, [self = Ref(this)](int id) {
        if (self) self->OnClick(id);
    });
    Redraw(items, *_itemViews, curSelectedItem, alertRoot);
    if (_ball) _ball->SetSkin(curSelectedItem, true);
}

void ShopController::InitEnvs() {
    if (!StoredSettings::Has(CurSelectedEnvKey)) {
        StoredSettings::SetInt(CurSelectedEnvKey, 0);
        if (!envItems.empty()) StoredSettings::SetInt(SeenKey(envItems.front()), 1);
    }
    curSelectedEnv = StoredSelection(CurSelectedEnvKey, envItems);
    Build(envItems, envItemTemplate, envItemsContent, *_envViews, [self = Ref(this)](int id) {
        if (self) self->OnEnvClick(id);
    });
    Redraw(envItems, *_envViews, curSelectedEnv, envAlertRoot);
    // With no environment controller present, the selection is still kept and drawn, just not
    // applied.
    if (const Ref<EnvironmentController> environment = *EnvironmentController::instance)
        environment->SetEnv(curSelectedEnv);
}

void ShopController::OnClick(int id) {
    // A click on a locked item changes nothing at all, so its badge stays until it is unlocked and
    // clicked.
    if (id < 0 || id >= static_cast<int>(items.size()) || !items[id].isUnlocked) return;
    curSelectedItem = id;
    if (_ball) _ball->SetSkin(id, false);
    StoredSettings::SetInt(CurSelectedItemKey, id);
    // Marking comes before the redraw, which reads the flag to clear the badge and perhaps the
    // alert.
    MarkSeen(items[id]);
    RefreshState();
}

void ShopController::OnEnvClick(int id) {
    if (id < 0 || id >= static_cast<int>(envItems.size()) || !envItems[id].isUnlocked) return;
    curSelectedEnv = id;
    if (const Ref<EnvironmentController> environment = *EnvironmentController::instance) environment->SetEnv(id);
    StoredSettings::SetInt(CurSelectedEnvKey, id);
    // As with the balls, the flag has to be set before the redraw reads it.
    MarkSeen(envItems[id]);
    RefreshEnvState();
}

void ShopController::RefreshState() { Redraw(items, *_itemViews, curSelectedItem, alertRoot); }

void ShopController::RefreshEnvState() { Redraw(envItems, *_envViews, curSelectedEnv, envAlertRoot); }

}  // namespace RollJumpGame
