/*
 * Runs the bundle loader against a local HTTP server in place of the CDN. A test serves archives
 * and a manifest, calls Launch to start the app and fetch the first bundles, then loads scenes and
 * checks states, files and request counts. Downloaded files outlast a Launch, which is how the
 * tests for later starts tell a cached bundle from a fetched one.
 */
#include "app/Settings.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/bundles/AssetBundleLoader.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/storage/Files.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using enum AssetBundleData::AssetBundleState;
using testing::ElementsAre;

// Each bundle is mapped to the bundles it depends on: loading scenes/Tray also needs shared/props.
constexpr auto Manifest = R"({
    "atlases": [], "core/audio": [], "games/dunk": ["core/audio", "atlases"],
    "scenes/Tray": ["shared/props"], "shared/props": [], "scenes/Roll": []})";

class Bundles : public EngineTest {
protected:
    Bundles() {
        ServeManifest(Manifest);
        // This one needs a real picture: the folder below Atlases names the atlas, Shop, and the
        // file name gives the sprite, egg.
        Serve("atlases",
              {{"Atlases/Shop/egg.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"}});
        for (const char* name : {"core/audio", "games/dunk", "scenes/Tray", "shared/props", "scenes/Roll"}) {
            // The content is the bundle's own name, so a loaded asset shows where it came from.
            Serve(name, {{"asset", name}});
        }
    }

    void Serve(const std::string& name, const BundleArchive::Entries& entries) {
        server.Serve("/android/" + name, {.body = BundleArchive::Pack(entries)});
    }
    void ServeManifest(const std::string& json) {
        // The manifest is packed like any other bundle, and its file name ends in the CRC that
        // Launch passes to the loader.
        Serve("AssetBundleManifest_77", {{"AssetBundleManifest", json}});
        server.Serve("/android/AssetBundleManifest_77.manifest", {.body = "ManifestFileVersion: 0\nCRC: 77\n"});
    }

    bool Launch(const std::string& crc = "77") {
        // The restart comes first because settings and loader belong to one run; both are set up
        // anew before the download begins.
        Restart();
        Settings::Current().useAssetBundles = true;
        Settings::Current().cdnBaseUrl = server.Url("/");
        loader = CreateObject("AssetBundleLoader").AddComponent<AssetBundleLoader>();
        // The key Dunk makes the first download fetch games/dunk with core/audio and atlases. The
        // bundles of the other scenes are left for later.
        loader->Initialize({.AssetBundleManifestCRC_android = crc, .firstMinigameKey = "Dunk"}, nullptr);
        return Finish(loader->DownloadBundles());
    }

    /// Many frames at a time, so that the pauses between downloads cost no real time.
    bool Finish(const Task<bool>& task) {
        // The server answers in real time, so the wait must use real time too.
        EXPECT_TRUE(StepInRealTimeUntil([&] {
            Step(200);
            return task.IsDone();
        }));
        return task.Result();
    }

    AssetBundleData::AssetBundleState StateOf(const std::string& name) {
        return loader->FindBundle(name)->State().Value();
    }
    std::filesystem::path LocalFile(const std::string& name) {
        return dataFolder.Path() / "AssetBundles/android" / name;
    }
    size_t RequestsFor(const std::string& name) {
        // The whole target is compared, so a request for the ".manifest" file does not count as
        // one for the manifest bundle.
        return std::ranges::count(server.Requests(), "/android/" + name, &LoopbackHttpServer::Request::target);
    }

    LoopbackHttpServer server;
    Ref<AssetBundleLoader> loader;
};

TEST_F(Bundles, SwitchedOffTheyTouchNothing) {
    loader = CreateObject("AssetBundleLoader").AddComponent<AssetBundleLoader>();
    // No frame is stepped here, so the task must be finished when it is returned.
    EXPECT_TRUE(loader->DownloadBundles().Result());
    EXPECT_TRUE(loader->LoadBundlesForScene("Tray").Result());
}

TEST_F(Bundles, EachSceneGetsItsOwnAndFreesThoseOfTheLast) {
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(loader->IsBundleAvailable("games/dunk"));
    EXPECT_FALSE(loader->IsBundleAvailable("scenes/Tray"));
    std::shared_ptr<SpriteAtlas> atlas;
    loader->RequestAtlas("Shop", [&](auto delivered) { atlas = delivered; });
    // The callback must already have run, as no frame passes after the request.
    ASSERT_TRUE(atlas && atlas->GetSprite("egg"));

    ASSERT_TRUE(Finish(loader->LoadBundlesForScene("dunk")));
    const auto sound = loader->FindBundle("core/audio")->Bundle()->LoadAsset("asset");
    const auto model = loader->FindBundle("games/dunk")->Bundle()->LoadAsset("asset");
    ASSERT_TRUE(Finish(loader->LoadBundlesForScene("Tray")));
    loader->UnloadBundles();

    EXPECT_EQ(StateOf("shared/props"), Loaded);
    // Only games/dunk lists atlases, yet it stays loaded, while core/audio goes back to being a
    // file on disk.
    EXPECT_EQ(StateOf("atlases"), Loaded);
    EXPECT_EQ(StateOf("core/audio"), Available);
    EXPECT_EQ(*sound, "core/audio");
    // Both pointers outlive their bundles, but the asset of games/dunk is emptied and the sound
    // keeps its content.
    EXPECT_EQ(*model, "");
    // Case matters for this scene, although "dunk" was enough to find its bundle.
    EXPECT_FALSE(Finish(loader->LoadBundlesForScene("tray")));

    std::filesystem::remove(LocalFile("shared/props"));
    loader->UpdateAssetBundleStates();
    // The file of scenes/Tray is still there, but a missing dependency makes it incomplete and its
    // loaded bundle is let go.
    EXPECT_EQ(StateOf("scenes/Tray"), Incomplete);
    EXPECT_FALSE(loader->FindBundle("scenes/Tray")->Bundle());
}

TEST_F(Bundles, ALaterStartFetchesOnlyAManifestThatIsDamaged) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(Launch());
    EXPECT_EQ(RequestsFor("AssetBundleManifest_77"), 1u);
    // The text starts with the archive's own marker, so a look at the first bytes would not find
    // the damage.
    ASSERT_TRUE(Files::Write(LocalFile("AssetBundleManifest_77"), "ZBUNDLE1 and then something else"));
    ASSERT_TRUE(Launch());
    EXPECT_EQ(RequestsFor("AssetBundleManifest_77"), 2u);
    EXPECT_EQ(RequestsFor("games/dunk"), 1u);
}

TEST_F(Bundles, AFailedDownloadEndsTheWaitAndLeavesNoFile) {
    server.Serve("/android/shared/props", {.body = BundleArchive::Pack({{"asset", "props"}}), .cutOff = true});
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(Finish(loader->LoadBundlesForScene("Tray")));
    EXPECT_FALSE(exists(LocalFile("shared/props")));
    // The broken download has left the queue and does not block it; scenes/Roll has not been asked
    // for yet.
    EXPECT_THAT(loader->DownloadQueue(), ElementsAre("scenes/Roll"));

    server.Serve("/android/scenes/Roll", {.body = "no archive"});
    // An archive without entries is still a valid bundle.
    Serve("shared/props", {});
    loader->PerformCDNDownloadForScene("Roll");
    EXPECT_THAT(loader->DownloadQueue(), ElementsAre("scenes/Roll", "shared/props"));
    // The result is true although the body for scenes/Roll is no archive: it tells that the queue
    // was worked through, not that each bundle arrived.
    EXPECT_TRUE(Finish(loader->ProcessCDNDownload()));
    EXPECT_TRUE(Finish(loader->LoadBundlesForScene("Tray")));
    EXPECT_FALSE(Finish(loader->LoadBundlesForScene("Roll")));
}

TEST_F(Bundles, ADependencyThatFailedOnceIsFetchedAtTheNextStart) {
    ServeManifest(R"({"games/dunk": ["shared/late"], "shared/late": []})");
    // The manifest names shared/late, but the server does not have it yet.
    EXPECT_FALSE(Launch());
    Serve("shared/late", {});
    EXPECT_TRUE(Launch());
}

TEST_F(Bundles, NamesFromTheServerNeverLeaveTheBundleFolder) {
    EXPECT_FALSE(Launch("77/../../../escaped"));
    // The CRC becomes part of a file name, so a bad one must be refused before anything is
    // requested.
    EXPECT_TRUE(server.Requests().empty());
    for (const char* manifest :
         {R"({"core/../../../escaped": []})", R"({"/escaped": []})", R"({"a": [".."]})", "[1]"}) {
        // An empty name gives the bundle folder itself. Clearing it makes each round fetch its own
        // manifest and not reuse a stored one.
        std::filesystem::remove_all(LocalFile(""));
        ServeManifest(manifest);
        EXPECT_FALSE(Launch()) << manifest;
    }
    for (const auto& request : server.Requests()) EXPECT_THAT(request.target, testing::HasSubstr("Manifest_77"));
}

}  // namespace
