/*
 * Looks pictures up by atlas and name, delivers atlases from a downloaded bundle and picks the
 * icon schema for a shop item. Unknown names give an empty result, in the case of the icon
 * dictionary together with an error. The order of calls matters for bundles, because an earlier
 * failed lookup decides what is accepted later.
 */
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/SpriteManager.h"
#include "ui/widgets/SpritesProvider.h"

using testing::ElementsAre;

namespace {

using SpritesTest = EngineTest;

TEST_F(SpritesTest, FindsShippedPicturesAndNothingElse) {
    SpritesProvider::RegisterBuiltInAtlases();
    EXPECT_TRUE(SpritesProvider::GetTutorialIcon("Zavrik_Tutorial_1"));
    EXPECT_TRUE(SpritesProvider::GetFromAtlas("Tutorial/Zavrik_Tutorial_1"));
    // In turn: an atlas without a picture, a trailing slash, an unknown picture and an unknown
    // atlas.
    for (const auto* name : {"Tutorial", "Tutorial/Zavrik_Tutorial_1/", "Tutorial/Nothing", "Nothing/star"}) {
        EXPECT_FALSE(SpritesProvider::GetFromAtlas(name)) << name;
    }
}

TEST_F(SpritesTest, ABundleAtlasIsTakenUnlessItsNameWasAskedForBefore) {
    // This failed lookup is part of the setup: it makes the later Languages atlas come too late,
    // and only the UI one is delivered.
    EXPECT_FALSE(SpritesProvider::GetAtlas("Languages"));
    const auto ui = std::make_shared<SpriteAtlas>("UI_low");
    SpritesProvider::AtlasAssetBundleDownloaded({ui, std::make_shared<SpriteAtlas>("Languages_low")});
    std::vector<std::shared_ptr<SpriteAtlas>> delivered;
    // Requests use the plain tag, while the bundle's atlases carry the suffix _low; the two are
    // matched without it.
    for (const auto* tag : {"UI", "Languages"})
        SpriteAtlas::Request(tag, [&](auto atlas) { delivered.push_back(atlas); });
    EXPECT_THAT(delivered, ElementsAre(ui));
}

TEST_F(SpritesTest, ShopItemsPickTheirSchemaByTheFirstFragmentFound) {
    SpriteManager& sprites = *SpriteManager::instance();
    EXPECT_EQ(sprites.GetShopItemIconSchema("universalDoubleScore"), &sprites.BoosterDoubleScoreIconSchema);
    // This name contains both "ticket" and "spin", so the more specific fragment has to be tried
    // before the plain ticket; the same goes for training tickets.
    EXPECT_EQ(sprites.GetShopItemIconSchema("ticket_spin"), &sprites.SpinsIconSchema);
    EXPECT_EQ(sprites.GetShopItemIconSchema("training_ticket"), &sprites.TrainingTicketsIconSchema);

    sprites.TicketsIconSchema.IconImages = {Sprite::Load("ui/icons/ticket")};
    EXPECT_TRUE(sprites.GetIconTierOneSprite("ticket"));
    // Icons are found by their exact key, so one extra letter is a miss, which is logged.
    EXPECT_FALSE(sprites.GetIconTierOneSprite("tickets"));
    EXPECT_THAT(TakeErrors(), ElementsAre("ERROR --> KEY: 'tickets' IS NOT PRESENT IN DICTIONARY"));
}

}  // namespace
