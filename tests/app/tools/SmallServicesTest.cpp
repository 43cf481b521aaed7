/*
 * Checks small application services one at a time, from settings parsing to build data. Most tests
 * feed a service known input through static calls and read the answer back; the frame counter is a
 * component and gets frames of a fixed length instead. Several expectations concern the fallback:
 * what a service answers when a value, a name, a weight or a resource is absent.
 */
#include "app/BuildInfo.h"
#include "app/IPhoneXUIFixer.h"
#include "app/ScenePhysicsSettings.h"
#include "app/Settings.h"
#include "app/VexLogger.h"
#include "app/devtools/FPSCounter.h"
#include "app/util/CameraUtility.h"
#include "app/util/EventSystemDragThreshold.h"
#include "app/util/RandomChoice.h"
#include "app/util/ReactiveHelper.h"
#include "app/util/StoredSettingsExtensions.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/ObservableList.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::HasSubstr;
using SmallServices = EngineTest;

TEST_F(SmallServices, ASettingsFileIsCheckedAndItsErrorsQuoteNoValue) {
    const std::filesystem::path file = dataFolder.Path() / "settings.json";
    const auto load = [&](const std::string& json) {
        EXPECT_TRUE(Files::Write(file, json));
        return Settings::Load(file);
    };
    const Settings good =
        load(R"({"versionFileHost": "https://a/", "cdnBaseUrl": "http://b", "remoteParametersFile": "c"})");
    // Loading normalizes the values: one address loses its trailing slash, the other gains one,
    // and the relative file name comes back under the folder that holds settings.json.
    EXPECT_EQ(good.versionFileHost, "https://a");
    EXPECT_EQ(good.cdnBaseUrl, "http://b/");
    EXPECT_EQ(good.remoteParametersFile, dataFolder.Path() / "c");

    // Pairs a broken text with a phrase that its error must contain. Where the word secret stands
    // in a value, the check below also proves that the message does not echo that value.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"scoreKey": "secret)", "not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"scorekey": "secret"})", "\"scorekey\" is not a setting"},
        {R"({"scoreKey": "secret"})", "32 bytes"},
        {R"({"homeScene": 1})", "must be a text"},
        {R"({"supportDeskHost": "file:///secret"})", "https://"},
        {R"({"useAssetBundles": true})", "cdnBaseUrl"},
    };
    for (const auto& [json, complaint] : bad) {
        EXPECT_THAT([&] { load(json); },
                    testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr(complaint), Not(HasSubstr("secret")))));
    }
    // A folder in place of a file must raise the same error type as bad content.
    EXPECT_THROW(Settings::Load(dataFolder.Path()), SettingsError);
}

TEST_F(SmallServices, AScenesLayersAndGravityStayUntilAnotherSceneHasItsOwn) {
    using namespace ScenePhysicsSettings;
    // Names get layer numbers from 8 upwards in list order, so ball is 8 and hoop is 9.
    LayerNames names{.Names = {"ball", "hoop"}};
    names.Ignore("ball", "hoop");
    Register("Court", names);
    LoadSettings("Court");
    // Bare has registered nothing, so loading it must leave the collision rules and the gravity
    // from Court in force.
    LoadSettings("Bare");
    EXPECT_FALSE(Physics::LayersCollide(8, 9));
    EXPECT_TRUE(Physics::LayersCollide(8, 0));
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -35, 0));

    EXPECT_EQ(NameToLayer("Court", "hoop"), 9);
    EXPECT_EQ(NameToLayer("Court", "UI"), Layers::UI);
    EXPECT_EQ(NameToLayer("Bare", "hoop"), -1);
    // Names that every scene shares hold where a scene names none of its own; a layer without a name is not "".
    EXPECT_EQ(NameToLayer("Court", "wall"), Layers::Wall);
    EXPECT_EQ(NameToLayer("Bare", "wall"), Layers::Wall);
    EXPECT_EQ(NameToLayer("Court", ""), -1);
    // Layers 7 and 10 have no name in Court and contribute empty strings, which leaves just the
    // name of layer 8.
    EXPECT_EQ(LayerToName("Court", 7) + LayerToName("Court", 8) + LayerToName("Court", 10), "ball");

    SceneObject& root = CreateObject("Root");
    SceneObject& plain = root.AddChild("Plain");
    // The chain ends at Shielded, which is on layer 0 under a parent on layer 9. That parent has a
    // layer of its own, so ApplyToChildren must not pass through it to Shielded.
    SceneObject& shielded = root.AddChild("Own").SetLayer(9).AddChild("Shielded").SetLayer(0);
    ApplyToChildren(8, root);
    EXPECT_EQ(plain.Layer(), 8);
    EXPECT_EQ(shielded.Layer(), 0);
}

TEST_F(SmallServices, WeightedChoicesFollowTheirWeights) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 2000; ++i) {
        ++counts[RandomWeight::Randomize({1, 0, 3})];
        EXPECT_EQ(MathExtentions::GetRandomIndexForWeights({1, 0}), 0);
    }
    EXPECT_EQ(counts[1], 0);
    // A weight of 3 out of 4 gives 1500 of 2000 draws. The standard deviation is about 19, so a
    // margin of 100 leaves room for chance.
    EXPECT_NEAR(counts[2], 1500, 100);
    // When all weights are zero, a list falls back to index 0, while a map gives an empty result.
    EXPECT_EQ(RandomWeight::Randomize({0, 0}), 0);
    EXPECT_EQ(RandomWeight::Randomize(std::map<char, int>{{'a', 0}, {'b', 2}}), 'b');
    EXPECT_FALSE(RandomWeight::Randomize(std::map<char, int>{{'a', 0}}));
    EXPECT_FALSE(ListExtension::RandomObject(std::vector<Ref<SceneObject>>()));

    std::vector items{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(items);
    EXPECT_THAT(items, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // Sorted order is one of 40320 arrangements of eight items, so an even shuffle very rarely
    // lands on it.
    EXPECT_FALSE(std::ranges::is_sorted(items));

    ObservableList<int> mirror;
    Algorithms::ReactiveHelper::SyncCollection(mirror, items);
    EXPECT_TRUE(std::ranges::equal(mirror, items));
    // An empty optional counts as an empty source, so it clears the mirror rather than leaving the
    // old items.
    Algorithms::ReactiveHelper::SyncCollection(mirror, std::optional<std::vector<int>>());
    EXPECT_TRUE(mirror.begin() == mirror.end());
}

TEST_F(SmallServices, AStoredVectorFillsMissingComponentsFromTheDefault) {
    using namespace StoredSettingsExtensions;
    StoredSettings::SetFloat("at.x", 4);
    // With x alone stored, the read joins 4 with the default's 2 and 3, yet HasVector3 does not
    // count such a partial vector as present.
    EXPECT_EQ(GetVector3("at", {1, 2, 3}), Vec3(4, 2, 3));
    EXPECT_FALSE(HasVector3("at"));
    SetQuaternion("turn", Euler(10, 20, 30));
    EXPECT_EQ(GetQuaternion("turn"), Euler(10, 20, 30));
    DeleteQuaternion("turn");
    EXPECT_EQ(GetQuaternion("turn"), NoRotation);
}

TEST_F(SmallServices, TheFrameCounterAveragesARingThatStartsWithZeros) {
    auto& counter = CreateObject("FPS").AddComponent<FPSCounter>();
    counter.frameRange = 100;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) world->Frame(0.016);
    };
    run(75);
    // One frame of 0.016 s is 62.5 per second, kept as 62. After 75 frames 25 of the 100 slots are
    // still zero, so the average is 75 * 62 / 100 = 46.5, cut to 46, and the lowest value is 0.
    EXPECT_EQ(std::tuple(counter.AverageFPS(), counter.HighestFPS(), counter.LowestFPS(), counter.CurrentFPS()),
              std::tuple(46, 62, 0, 0));
    run(75);
    // The second run has overwritten the remaining zeros, so they no longer pull down the average
    // or the minimum.
    EXPECT_EQ(std::tuple(counter.AverageFPS(), counter.LowestFPS(), counter.CurrentFPS()), std::tuple(62, 62, 62));
    // A range of 0 must still give an average after the next frame, without a division by zero.
    counter.frameRange = 0;
    run(1);
    EXPECT_EQ(counter.AverageFPS(), 62);
}

TEST_F(SmallServices, TheFrameCounterMeasuresLongFramesAsTheyAre) {
    auto& counter = CreateObject("FPS").AddComponent<FPSCounter>();
    counter.frameRange = 4;
    for (int i = 0; i < 4; ++i) world->Frame(0.25);
    // Four quarter-second frames make a second, which is when CurrentFPS is refreshed.
    EXPECT_EQ(std::tuple(counter.AverageFPS(), counter.HighestFPS(), counter.LowestFPS(), counter.CurrentFPS()),
              std::tuple(4, 4, 4, 4));
}

TEST_F(SmallServices, BuildDataComesFromResourcesThatMayBeMissing) {
    EXPECT_EQ(BuildInfo::BuildNumber(), "-");
    EXPECT_EQ(BuildVersionInfo::GetFormatedBuildVersionString(), BuildInfo::BuildVersion() + "b");

    Restart();
    const auto offer = [](const char* path, const char* text) {
        Resources::Register<std::string>(path, [text] { return std::make_shared<std::string>(text); });
    };
    // The two resources feed different readers: the JSON manifest supplies BuildInfo, the plain
    // text supplies the number after the b, with its line break removed.
    offer(BuildInfo::ManifestResource, R"({"buildNumber": 57})");
    offer(BuildVersionInfo::BuildNumberResource, "57\n");
    BuildVersionInfo::LoadFile();
    // The manifest names no branch, so the branch reads as the dash that follows 57.
    EXPECT_EQ(BuildInfo::BuildNumber() + BuildInfo::ScmBranchName(), "57-");
    EXPECT_EQ(BuildVersionInfo::GetFormatedBuildVersionString(), BuildInfo::BuildVersion() + "b57");

    int evaluations = 0;
    // The macro must not evaluate its argument here, so code passed to it must not have side
    // effects that the program relies on.
    VEX_LOG(LogError(std::to_string(++evaluations)));
    EXPECT_EQ(evaluations, 0);
}

}  // namespace
