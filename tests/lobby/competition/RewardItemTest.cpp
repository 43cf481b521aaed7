// A prize shown on its own: its icon and count, and the moment it becomes the player's to take.
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/competition/rewards/ResultRewardItem.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/SpritesProvider.h"

namespace {

class RewardItemTest : public EngineTest {
protected:
    RewardItemTest() {
        // Icon lookups in the tests go through SpritesProvider, so the atlases are registered
        // before anything is assembled.
        SpritesProvider::RegisterBuiltInAtlases();
        Assemble([this] {
            SceneObject& object = CreateObject("Prize");
            item = object.AddComponent<ResultRewardItem>();
            item->icon = object.AddChild("Icon").AddComponent<Image>();
            item->countLabel = object.AddChild("Count").AddComponent<Text>();
            item->particles = object.AddChild("Sparkle").AddComponent<ParticleSystem>();
            take = object.AddChild("Take").AddComponent<Button>();
            later = object.AddChild("Later").AddComponent<Button>();
        });
        Step();
    }

    Ref<ResultRewardItem> item;
    Ref<Button> take, later;
};

TEST_F(RewardItemTest, ShowsTheMaterialsIconAndItsCount) {
    item->SetReward("Spin", 3);
    EXPECT_EQ(item->icon->GetSprite(), SpritesProvider::GetMaterialIcon("Spin"));
    // The equality above would also hold if both sides were empty, so this proves that Spin really
    // has an icon.
    EXPECT_TRUE(item->icon->GetSprite());
    EXPECT_EQ(item->countLabel->GetText(), "3");

    // The same item is reused: an unknown name has to clear the icon left by Spin, while the count
    // still goes from 3 to 1.
    item->SetReward("NoSuchMaterial", 1);
    EXPECT_FALSE(item->icon->GetSprite());
    EXPECT_EQ(item->countLabel->GetText(), "1");
}

TEST_F(RewardItemTest, BecomingTakeableFreesEveryControlBelowEvenHiddenOnesAndSparklesAfresh) {
    take->interactable = later->interactable = false;
    // With its object inactive, this button is missed by a search that covers active children
    // only.
    later->Object().SetActive(false);
    // Stopped and checked first, so that playing afterwards can only come from SetInteractable.
    item->particles->Stop();
    ASSERT_FALSE(item->particles->IsPlaying());
    item->SetInteractable();
    EXPECT_TRUE(take->interactable);
    EXPECT_TRUE(later->interactable);
    EXPECT_TRUE(item->particles->IsPlaying());
}

}  // namespace
