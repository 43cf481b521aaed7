/// Downloads the asset bundles that a manifest lists, and keeps those of the present scene loaded.
///
/// Unless the "useAssetBundles" setting is on, DownloadBundles and LoadBundlesForScene give true at once.
#pragma once

#include <deque>

#include "app/bundles/AssetBundleData.h"
#include "engine/scene/Component.h"

class SpriteAtlas;

namespace Analytics {
class AnalyticsAggregator;
}

/// What the loader takes from the version file and the schedule of games, which live in layers above.
struct BundleServerInfo {
    std::string AssetBundleManifestCRC_android;
    std::string AssetBundleManifestCRC_ios;
    /// The minigame key of the first scheduled game.
    std::string firstMinigameKey;
    /// Which of the two sets of bundles this build uses.
    bool isIos = false;
};

class AssetBundleLoader : public Component {
public:
    using Record = std::shared_ptr<AssetBundleData>;

    static constexpr auto FILELOCATION_ASSETBUNDLES = "AssetBundles";
    static constexpr auto ASSET_BUNDLE_MANIFEST = "AssetBundleManifest";
    static constexpr auto MANIFEST_EXTENSION = ".manifest";
    static constexpr auto ATLASES_BUNDLE_NAME = "atlases";
    static constexpr auto ANDROID_PLATFORM = "android";
    static constexpr auto IOS_PLATFORM = "ios";
    static constexpr auto coreBundlePrefix = "core";

    static Ref<AssetBundleLoader> Instance();

    /// The hub, if any, reports the manifest's checksum from now on.
    void Initialize(BundleServerInfo info, const Ref<Analytics::AnalyticsAggregator>& analyticsAggregator);
    /// Without server data the loader stays idle.
    void Initialize();
    void GetPlatform();

    /// Gets the manifest, the first bundles and the atlases, and leaves the rest to download in the background.
    Task<bool> DownloadBundles();
    /// Loads the bundles whose names contain the scene's, and what they need. False when there are none, when one
    /// is missing and nothing is downloading any more, or when one cannot be loaded.
    Task<bool> LoadBundlesForScene(std::string sceneName);
    /// Those that the scene prepared last does not need.
    void UnloadBundles();

    bool IsBundleAvailable(const std::string& bundleName) const;
    /// Null when there is no record of exactly this name.
    Record FindBundle(const std::string& bundleName) const;

    /// Null unless the atlas bundle is loaded and has it.
    std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& atlasName) const;
    /// Calls back once the atlas bundle is loaded, if it has the atlas.
    void RequestAtlas(std::string tag, std::function<void(std::shared_ptr<SpriteAtlas>)> callback);

    // The steps of the start-up.
    Task<bool> LoadManifestData();
    bool NeedsNewManifest() const;
    Task<bool> LoadLocalManifestData();
    /// Makes one record for each bundle; false when the manifest cannot be read.
    bool InitAssetBundleData();
    void UpdateAssetBundleStates();

    // Downloads; see BundleDownloads.cpp.
    Task<bool> LoadServerManifestData();
    Task<bool> ProcessManifestDownload();
    Task<bool> PerformInitialCDNDownload();
    void PerformRemainingCDNDownload();
    /// Queues what is missing afresh, with one scene's bundles first.
    void PerformCDNDownloadForScene(const std::string& sceneName);
    /// Works off the queue without pauses, until the first failure.
    Task<bool> ProcessCDNDownload();
    /// The file is either whole or not there.
    static bool SaveBundle(const std::string& path, std::string_view data);

    const std::deque<std::string>& DownloadQueue() const { return bundleDownloadQueue; }
    bool IsDownloading() const;

    void OnCreate() override;
    void OnQuit() override;

private:
    std::string ManifestName() const;
    std::string LocalPathOf(const std::string& name) const;
    bool HasFile(const std::string& name) const;
    std::vector<Record> BundlesContaining(std::string_view part) const;

    Task<bool> WaitForFiles(std::vector<Record> records);
    bool AppendDependencies(std::vector<Record>& records) const;
    Task<> DeliverAtlas(std::string tag, std::function<void(std::shared_ptr<SpriteAtlas>)> callback);

    bool IsInitial(const AssetBundleData& record) const;
    RoutineHandle StartDownloading();
    Routine ProcessCDNDownload_corr();
    std::string TakeQueuedName();
    Task<bool> Download(std::string name);

    BundleServerInfo _serverInfo;
    std::string platform;
    std::string crc;
    std::string firstMinigameBundle;
    std::string localAssetBundlePath;

    /// The manifest's own record comes first.
    std::vector<Record> assetBundles;
    std::vector<Record> nextBundlesToUnload;
    Record atlasBundle;
    Record manifestData;

    std::deque<std::string> bundleDownloadQueue;
    /// Several may be at work on the one queue.
    std::vector<RoutineHandle> _downloadRoutines;
};
