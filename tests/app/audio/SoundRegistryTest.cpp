/*
 * Looks up clips and captions by path in a small registry tree, then checks how random sets deal,
 * how the tree is sorted and edited, and that the game's own registry has a clip for the keys in
 * the code. The fixture fills a template and hands it to Init; lookups then go through the static
 * methods, which use the live registry and not the template.
 */
#include <fstream>

#include "app/audio/AudioResources.h"
#include "app/audio/SoundRegistry.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

class SoundRegistryTest : public EngineTest {
protected:
    SoundRegistryTest() {
        // Names are joined by underscores below the root, so Moo in this folder is found as
        // farm_Moo.
        const auto farm = source->root->AddFolderEntry("farm");
        farm->AddSoundEntry("Moo", Clip("moo"), "A cow");
        farm->AddSoundEntry("baa", Clip("baa"));
        const auto steps = farm->AddRandomSetEntry("steps");
        for (const char* name : {"1", "2", "3"}) steps->AddSoundEntry(name, Clip(name));
        farm->AddFolderEntry("yard")->AddRandomSetEntry("none");
        source->OnBeforeSerialize();
        SoundRegistry::Init(source);
    }

    static std::shared_ptr<AudioClip> Clip(const std::string& name) { return std::make_shared<AudioClip>(name, 1.0f); }

    Ref<SoundRegistry> source = CreateTemplate("Registry").AddComponent<SoundRegistry>();
};

TEST_F(SoundRegistryTest, OnlyTheExactPathOfASoundResolves) {
    EXPECT_EQ(SoundRegistry::FindClip("farm_Moo")->Name(), "moo");
    EXPECT_EQ(SoundRegistry::FindCaption("farm_Moo"), "A cow");
    // The wrong case, a missing folder prefix, a folder and a random set without members find
    // nothing, and they do so without an exception.
    for (const char* key : {"farm_moo", "Moo", "farm", "farm_yard_none", ""}) {
        EXPECT_EQ(SoundRegistry::FindClip(key), nullptr) << key;
        EXPECT_EQ(SoundRegistry::FindCaption(key), std::nullopt) << key;
    }
}

TEST_F(SoundRegistryTest, RandomSetDealsEveryMemberOnceInEachCycle) {
    std::set<std::string> orders;
    for (int cycle = 0; cycle < 60; ++cycle) {
        std::string order;
        for (int i = 0; i < 3; ++i) order += SoundRegistry::FindClip("farm_steps")->Name();
        orders.insert(order);
    }
    // A repeat within a cycle would add an order such as "112" and fail. If the six orders are
    // equally likely, 60 cycles miss one of them about once in ten thousand runs.
    EXPECT_THAT(orders, ElementsAre("123", "132", "213", "231", "312", "321"));
}

TEST_F(SoundRegistryTest, RebuiltTreeIsSortedAndCanBeEdited) {
    const auto root = SoundRegistry::i()->root;
    const auto farm = root->Folder().at(0);
    std::vector<std::string> paths;
    for (const auto& child : farm->Folder()) paths.push_back(child->FullPath());
    // Folders come first, then random sets, then sounds. Case is ignored within a kind, else Moo
    // would stand before baa.
    EXPECT_THAT(paths, ElementsAre("farm_yard", "farm_steps", "farm_baa", "farm_Moo"));
    // The yard does hold a random set, but one without sounds, so it still counts as empty.
    EXPECT_TRUE(farm->Folder()[0]->IsEmptyFolder());
    EXPECT_FALSE(root->IsEmptyFolder());

    const auto baa = farm->Folder()[2];
    // A duplicate name is logged and gives null, while using an entry as the wrong kind throws.
    EXPECT_EQ(farm->AddSoundEntry("baa", nullptr), nullptr);
    EXPECT_THAT(LogLines(), testing::Contains("baa already contains in collection farm"));
    EXPECT_THAT([&] { baa->Folder(); },
                testing::ThrowsMessage<std::logic_error>("attempting to get folder from sound at path farm_baa"));
    EXPECT_THROW(farm->RandomSetToFolder(), std::logic_error);
    EXPECT_TRUE(root->FindAndRemoveEntry(baa));
    EXPECT_FALSE(root->FindAndRemoveEntry(baa));
    EXPECT_EQ(source->root->Folder()[0]->NumChildren(), 4) << "the template has a tree of its own";
}

TEST_F(SoundRegistryTest, EveryKeyThatCodeNamesHasAnAudibleClip) {
    RegisterAudioResources();
    SoundRegistry::Init(Resources::Load<SoundRegistry>(SoundRegistry::ResourcePath));

    constexpr int Audible = 2000;
    int keys = 0;
    std::ifstream header("app/audio/SoundsEnum.h");
    // The first getline skips code up to an opening quote and the second reads up to the closing
    // one, so each pass takes one quoted string.
    for (std::string code, key; std::getline(header, code, '"') && std::getline(header, key, '"');) {
        if (key == "RS_") continue;
        ++keys;
        const auto clip = SoundRegistry::FindClip(key);
        ASSERT_TRUE(clip) << key;
        EXPECT_EQ(clip->Name(), key);
        EXPECT_TRUE(std::ranges::any_of(clip->ReadSamples(), [](int sample) { return sample > Audible; })) << key;
    }
    // Without this the test would pass when the header cannot be opened, since its path depends on
    // the working directory.
    EXPECT_GT(keys, 200);
    // Pointers are compared, so two lookups in a row must give different clip objects.
    EXPECT_NE(SoundRegistry::FindClip("trommel_rock"), SoundRegistry::FindClip("trommel_rock"));
}

}  // namespace
