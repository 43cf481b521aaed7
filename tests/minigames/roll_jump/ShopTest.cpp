/*
 * Checks what a shop of balls and backdrops selects, marks as seen and stores, and how unlock
 * records are loaded and saved. The controllers and the tests meet in the stored settings: the
 * selections have a key each, an item's seen mark is kept under the name of its template, and an
 * unlock record under its prefix and index. A test that needs earlier settings writes them before
 * opening the scene, since they are read while it starts up.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredSettings.h"
#include "minigames/roll_jump/ShopController.h"
#include "minigames/roll_jump/UnlockManager.h"
#include "tests/support/EngineTest.h"

using namespace RollJumpGame;

namespace {

// Both references are filled while the scene loads, so they can be used only after Open.
class RollJumpShop : public EngineTest {
protected:
    /// Opens a scene with a shop of three balls, the last of them locked, and two backdrops.
    void Open() {
        Scenes::Register("Shop", [this] {
            shop = CreateObject("Shop").AddComponent<ShopController>();
            auto& view = CreateTemplate("Item").AddComponent<ShopItemController>();
            view.newRoot = view.Object().AddChild("New");
            view.checkRoot = view.Object().AddChild("Check");
            view.activeRoot = view.Object().AddChild("Active");
            view.inactiveRoot = view.Object().AddChild("Locked");
            // One template serves both shops, so a change to it shows in the balls and the
            // backdrops alike.
            shop->itemTemplate = shop->envItemTemplate = view;
            shop->itemsContent = CreateObject("Balls");
            shop->envItemsContent = CreateObject("Backdrops");
            shop->alertRoot = CreateObject("Alert");
            // The template names matter beyond the scene: "Chick" is also the key under which that
            // ball is stored as seen.
            for (const char* name : {"Chick", "Owl", "Parrot"}) shop->items.push_back({.ballTemplate = Named(name)});
            shop->items.back().unlockID = UnlockID::UID_HighScore;
            for (const char* name : {"Meadow", "Space"}) shop->envItems.push_back({.ballTemplate = Named(name)});

            unlocks = CreateObject("Unlocks").AddComponent<UnlockManager>();
            // The records share a prefix and differ by index, which gives the keys "ball_0" and
            // "ball_1", and "ball_value_0" for a value.
            unlocks->ballsUnlocks = {{.conditionPrefix = "ball"}, {.conditionPrefix = "ball"}};
        });
        Await(Scenes::Load("Shop"));
        Step(3);
    }

    static Ref<SceneObject> Named(const char* name) { return CreateTemplate(name); }
    // The index is the ball's place in the shop's item list, so 1 is the owl.
    bool IsNew(int item) const { return shop->ItemViews().at(item)->newRoot->ActiveSelf(); }
    bool IsChecked(int item) const { return shop->ItemViews().at(item)->checkRoot->ActiveSelf(); }

    Ref<ShopController> shop;
    Ref<UnlockManager> unlocks;
};

TEST_F(RollJumpShop, TheFirstRunSelectsAndHasSeenTheFirstItemOfEachShop) {
    Open();
    // The default of -9 tells a stored 0 from a key that was never written.
    EXPECT_EQ(StoredSettings::GetInt("CurSelectedItem", -9), 0);
    EXPECT_EQ(StoredSettings::GetInt("CurSelectedEnv", -9), 0);
    EXPECT_EQ(StoredSettings::GetInt("Chick"), 1);
    EXPECT_EQ(StoredSettings::GetInt("Meadow"), 1);
    EXPECT_FALSE(IsNew(0));
    EXPECT_TRUE(IsNew(1));
    EXPECT_TRUE(IsChecked(0));
    // The owl is unlocked and not yet looked at.
    EXPECT_TRUE(shop->alertRoot->ActiveSelf());
}

TEST_F(RollJumpShop, AClickSelectsStoresAndMarksSeenButALockedItemIgnoresIt) {
    Open();
    shop->ItemViews()[1]->OnButtonClick();
    EXPECT_EQ(shop->curSelectedItem, 1);
    EXPECT_EQ(StoredSettings::GetInt("CurSelectedItem"), 1);
    EXPECT_EQ(StoredSettings::GetInt("Owl"), 1);
    EXPECT_FALSE(IsNew(1));
    EXPECT_TRUE(IsChecked(1));
    EXPECT_FALSE(IsChecked(0));
    // With the owl seen, the alert goes out although the parrot has not been looked at: a locked
    // item does not keep it lit.
    EXPECT_FALSE(shop->alertRoot->ActiveSelf());

    shop->ItemViews()[2]->OnButtonClick();
    EXPECT_EQ(shop->curSelectedItem, 1);
    // A click on a locked item must leave no trace, neither a new selection nor a seen mark under
    // its name.
    EXPECT_FALSE(StoredSettings::Has("Parrot"));
    EXPECT_TRUE(shop->ItemViews()[2]->inactiveRoot->ActiveSelf());

    shop->OnEnvClick(1);
    EXPECT_EQ(StoredSettings::GetInt("CurSelectedEnv"), 1);
    EXPECT_EQ(StoredSettings::GetInt("Space"), 1);
}

TEST_F(RollJumpShop, AStoredSelectionThatNamesNoItemFallsBackToTheFirst) {
    // With three balls the valid indices are 0 to 2, so -1 lies just below the range and 3 just
    // above it.
    for (const int stored : {-1, 3, 2}) {
        SCOPED_TRACE(stored);
        Restart();
        // Stored after the restart and before the scene opens, so that the shop finds it when it
        // starts.
        StoredSettings::SetInt("CurSelectedItem", stored);
        Open();
        // The third item exists, locked or not.
        EXPECT_EQ(shop->curSelectedItem, stored == 2 ? 2 : 0);
        EXPECT_TRUE(IsChecked(shop->curSelectedItem));
    }
}

TEST_F(RollJumpShop, TheFirstUnlockRecordIsAlwaysUnlockedAndAScoreUnlockIsNotYetSeen) {
    // The first record is stored as unlocked but not yet shown, with a value of 40. Loading must
    // override both: it counts as shown, its value goes back to 0, and a 1 is written back.
    StoredSettings::SetInt("ball_0", 0);
    StoredSettings::SetInt("ball_value_0", 40);
    Open();
    const UnlockInfo& first = unlocks->ballsUnlocks[0];
    EXPECT_TRUE(first.isUnlocked && first.isShowed);
    EXPECT_EQ(first.currentValue, 0);
    EXPECT_EQ(StoredSettings::GetInt("ball_0"), 1);
    EXPECT_FALSE(unlocks->ballsUnlocks[1].isUnlocked);

    // Without a play object the tally is 0, which meets an unlock value of 0.
    UnlockInfo& second = unlocks->ballsUnlocks[1];
    second.unlockValue = 0;
    unlocks->OnScoreCheck(second);
    EXPECT_TRUE(second.isUnlocked);
    EXPECT_EQ(StoredSettings::GetInt("ball_1", -9), 0);
    // Reading the records again shows what the stored numbers mean: 0 is unlocked but not yet
    // shown, while a record without a key, as this one was at first, stays locked.
    unlocks->LoadRecords();
    EXPECT_TRUE(second.isUnlocked);
    EXPECT_FALSE(second.isShowed);
}

}  // namespace
