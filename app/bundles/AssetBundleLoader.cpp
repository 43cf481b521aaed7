/*
 * Turns a manifest into bundle records and loads them, first at start-up and then scene by scene.
 * Initialize must come first, as it sets the checksum and the folder from which paths are made.
 * DownloadBundles then reads the manifest, makes the records and loads the atlases.
 * LoadBundlesForScene waits for a scene's files, loads them with their dependencies and marks the
 * loaded bundles that are no longer needed, which a later UnloadBundles frees. The steps meet in
 * `assetBundles`, whose states UpdateAssetBundleStates brings in line with the files on disk.
 */
#include "app/bundles/AssetBundleLoader.h"

#include <algorithm>

#include "app/Settings.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/bundles/BundleManifest.h"
#include "app/text/LoadingText.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/ClassWide.h"
#include "engine/storage/Files.h"

namespace {

using enum AssetBundleData::AssetBundleState;

constexpr double FilePollSeconds = 0.1;
constexpr auto AudioBundleName = "audio";

ClassWide<Ref<AssetBundleLoader>> instance;

bool HoldsAtlases(const AssetBundleData& record) { return record.NameContains(AssetBundleLoader::ATLASES_BUNDLE_NAME); }

bool IsIn(const std::vector<AssetBundleLoader::Record>& records, const AssetBundleLoader::Record& record) {
    return std::ranges::find(records, record) != records.end();
}

}  // namespace

Ref<AssetBundleLoader> AssetBundleLoader::Instance() { return *instance; }

void AssetBundleLoader::OnCreate() {
    if (*instance) {
        // A second loader removes its own object, so the first one stays the instance.
        Destroy(Object());
    } else {
        *instance = this;
    }
}

void AssetBundleLoader::OnQuit() {
    for (const Record& record : assetBundles) record->OnQuit();
}

void AssetBundleLoader::Initialize(BundleServerInfo info, const Ref<AnalyticsAggregator>& analyticsAggregator) {
    _serverInfo = std::move(info);
    // Sets `crc` and `platform`, which the next two steps use.
    GetPlatform();
    if (analyticsAggregator) analyticsAggregator->SetCRC(crc);
    Initialize();
}

void AssetBundleLoader::Initialize() {
    localAssetBundlePath = Files::DataFolder() / FILELOCATION_ASSETBUNDLES / platform;
}

void AssetBundleLoader::GetPlatform() {
    platform = _serverInfo.isIos ? IOS_PLATFORM : ANDROID_PLATFORM;
    crc = _serverInfo.isIos ? _serverInfo.AssetBundleManifestCRC_ios : _serverInfo.AssetBundleManifestCRC_android;
    firstMinigameBundle = Strings::ToLower(_serverInfo.firstMinigameKey);
}

Task<bool> AssetBundleLoader::DownloadBundles() {
    if (!Settings::Current().useAssetBundles) co_return true;

    // co_await binds tighter than &&, so the records are made only after the manifest has loaded.
    bool succeeded = co_await LoadManifestData() && InitAssetBundleData();
    if (succeeded) succeeded = co_await PerformInitialCDNDownload();

    // An earlier failure does not end the start-up: the atlases are still tried and the remaining
    // downloads still started, and only the result tells of it.
    const std::vector<Record> atlases = BundlesContaining(ATLASES_BUNDLE_NAME);
    atlasBundle = atlases.empty() ? nullptr : atlases.front();
    if (atlasBundle && !co_await atlasBundle->LoadBundle()) succeeded = false;

    PerformRemainingCDNDownload();
    co_return succeeded;
}

Task<bool> AssetBundleLoader::LoadManifestData() {
    // The name contains the checksum from the server data, so it is checked before it becomes part
    // of a path.
    if (!IsSafeBundleName(ManifestName())) co_return false;
    manifestData =
        std::make_shared<AssetBundleData>(ManifestName(), LocalPathOf(ManifestName()), std::vector<std::string>{""});
    co_return co_await (NeedsNewManifest() ? LoadServerManifestData() : LoadLocalManifestData());
}

// Compares `crc` with the second line of the manifest's text file. If that line is `CRC: 42`, the
// first five characters are cut off and a `crc` of 42 needs no new manifest. A missing file reads
// as empty text and so does need one.
bool AssetBundleLoader::NeedsNewManifest() const {
    constexpr size_t LabelLength = std::string_view("CRC: ").size();
    const auto text = Files::Read(LocalPathOf(ManifestName()) + MANIFEST_EXTENSION);
    // A carriage return left at the end of the line would make equal checksums differ.
    const std::vector<std::string> lines = Strings::Split(Strings::Replace(text.value_or(""), "\r\n", "\n"), '\n');
    return lines.size() < 2 || lines[1].size() < LabelLength || lines[1].substr(LabelLength) != crc;
}

Task<bool> AssetBundleLoader::LoadLocalManifestData() {
    LoadingText::RandomizeIfShown();
    if (manifestData->LoadBundleImmediate()) co_return true;
    // The list is cut down to the manifest before everything is unloaded, so it keeps no record
    // that still counts as loaded.
    assetBundles = {manifestData};
    AssetBundle::UnloadAll(true);
    co_return co_await LoadServerManifestData();
}

bool AssetBundleLoader::InitAssetBundleData() {
    LoadingText::RandomizeIfShown();
    if (!manifestData || !manifestData->Bundle()) return false;
    const auto text = manifestData->Bundle()->LoadAsset(ASSET_BUNDLE_MANIFEST);
    const auto manifest = text ? ParseBundleManifest(*text) : std::nullopt;
    if (!manifest) return false;

    // Reached only with a readable manifest, so a bad one leaves the old records in place.
    for (const Record& record : std::exchange(assetBundles, {manifestData})) {
        if (record != manifestData) record->UnloadBundle();
    }
    for (const auto& [name, dependencies] : *manifest) {
        const auto record = std::make_shared<AssetBundleData>(name, LocalPathOf(name), dependencies);
        // What was loaded from the atlas and audio bundles is kept when they are unloaded.
        record->unloadObjects = !HoldsAtlases(*record) && !record->NameContains(AudioBundleName);
        assetBundles.push_back(record);
    }
    UpdateAssetBundleStates();
    return true;
}

void AssetBundleLoader::UpdateAssetBundleStates() {
    const auto hasFile = [this](const std::string& name) { return HasFile(name); };
    // Goes through a copy, because a change of state can call subscribers that alter the list.
    for (const Record& record : std::vector(assetBundles)) {
        if (record->AssetBundleName() == ManifestName() || !HasFile(record->AssetBundleName())) continue;
        if (!std::ranges::all_of(record->Dependencies(), hasFile)) {
            record->UpdateState(Incomplete);
        } else if (!record->Is(Loaded)) {
            // Not done for a loaded bundle, since setting `Available` would unload it.
            record->UpdateState(Available);
        }
    }
}

Task<bool> AssetBundleLoader::LoadBundlesForScene(std::string sceneName) {
    if (!Settings::Current().useAssetBundles) co_return true;

    std::vector<Record> needed = BundlesContaining(sceneName);
    // The order matters: AppendDependencies accepts only bundles already marked as available or
    // loaded.
    if (needed.empty() || !co_await WaitForFiles(needed) || !AppendDependencies(needed)) co_return false;

    // These are only marked here and stay loaded until UnloadBundles is called.
    nextBundlesToUnload.clear();
    for (const Record& record : assetBundles) {
        if (record->Is(Loaded) && !IsIn(needed, record) && !HoldsAtlases(*record))
            nextBundlesToUnload.push_back(record);
    }

    bool allLoaded = true;
    // If A needs B and B needs C, the list A, B, C is loaded as C, B, A.
    std::reverse(needed.begin(), needed.end());  // Dependencies first.
    for (const Record& record : needed) {
        if (!record->Is(Loaded) && !co_await record->LoadBundle()) allLoaded = false;
    }
    co_return allLoaded;
}

Task<bool> AssetBundleLoader::WaitForFiles(std::vector<Record> records) {
    const auto allThere = [&] { return std::ranges::all_of(records, &AssetBundleData::IsAvailableOrLoaded); };
    while (!allThere()) {
        // Refreshed before asking whether a download is running, so files that arrived with the
        // last one still count.
        UpdateAssetBundleStates();
        if (!IsDownloading()) co_return allThere();
        co_await RealSeconds(FilePollSeconds);
    }
    co_return true;
}

// The list grows while it is walked, so dependencies of dependencies are found too. It is walked
// by index because push_back may move its elements. Skipping records already listed avoids
// duplicates and lets circular dependencies come to an end.
bool AssetBundleLoader::AppendDependencies(std::vector<Record>& records) const {
    for (size_t i = 0; i < records.size(); ++i) {
        for (const std::string& name : records[i]->Dependencies()) {
            const std::vector<Record> candidates = BundlesContaining(name);
            const auto found = std::ranges::find_if(candidates, &AssetBundleData::IsAvailableOrLoaded);
            if (found == candidates.end()) return false;
            // An atlas bundle must be there but is not added, as DownloadBundles loads the
            // atlases.
            if (!IsIn(records, *found) && !HoldsAtlases(**found)) records.push_back(*found);
        }
    }
    return true;
}

void AssetBundleLoader::UnloadBundles() {
    // The list is emptied first, so a second call has nothing left to unload.
    for (const Record& record : std::exchange(nextBundlesToUnload, {})) record->UnloadBundle();
}

bool AssetBundleLoader::IsBundleAvailable(const std::string& bundleName) const {
    const Record record = FindBundle(bundleName);
    return record && record->IsAvailableOrLoaded();
}

AssetBundleLoader::Record AssetBundleLoader::FindBundle(const std::string& bundleName) const {
    const auto found = std::ranges::find(assetBundles, bundleName, &AssetBundleData::AssetBundleName);
    return found == assetBundles.end() ? nullptr : *found;
}

std::shared_ptr<SpriteAtlas> AssetBundleLoader::GetAtlas(const std::string& atlasName) const {
    return atlasBundle && atlasBundle->Bundle() ? atlasBundle->Bundle()->LoadAtlas(atlasName) : nullptr;
}

void AssetBundleLoader::RequestAtlas(std::string tag, std::function<void(std::shared_ptr<SpriteAtlas>)> callback) {
    // Without an atlas bundle the request is dropped and the callback is never called.
    if (atlasBundle) DeliverAtlas(std::move(tag), std::move(callback));
}

// Takes its arguments by value, because it goes on waiting after the call that started it has
// returned.
Task<> AssetBundleLoader::DeliverAtlas(std::string tag, std::function<void(std::shared_ptr<SpriteAtlas>)> callback) {
    co_await WaitUntil([this] { return atlasBundle && atlasBundle->Bundle(); });
    if (const auto atlas = GetAtlas(tag)) callback(atlas);
}

// The parentheses make a string of the inner sum first; two character arrays cannot be added. A
// `crc` of 42 gives `AssetBundleManifest_42`.
std::string AssetBundleLoader::ManifestName() const { return ASSET_BUNDLE_MANIFEST + ("_" + crc); }

std::string AssetBundleLoader::LocalPathOf(const std::string& name) const { return localAssetBundlePath + "/" + name; }

bool AssetBundleLoader::HasFile(const std::string& name) const {
    // With an error code the check does not throw for a file it cannot examine, which then counts
    // as absent.
    std::error_code ignored;
    return std::filesystem::is_regular_file(LocalPathOf(name), ignored);
}

std::vector<AssetBundleLoader::Record> AssetBundleLoader::BundlesContaining(std::string_view part) const {
    std::vector<Record> found;
    std::ranges::copy_if(assetBundles, std::back_inserter(found),
                         [&](const Record& it) { return it->NameContains(part); });
    return found;
}
