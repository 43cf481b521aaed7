// The half of AssetBundleLoader that talks to the content-delivery network.

#include <algorithm>

#include "app/Settings.h"
#include "app/bundles/AssetBundleLoader.h"
#include "app/bundles/BundleManifest.h"
#include "app/text/LoadingText.h"
#include "engine/core/Strings.h"
#include "engine/network/Http.h"
#include "engine/network/Url.h"
#include "engine/storage/Files.h"

namespace {

using enum AssetBundleData::AssetBundleState;

/// Leaves the line to the game between two bundles. Real time, as a scene change may be waiting for one.
constexpr double PauseBeforeDownloadSeconds = 5;
// Five minutes, given to each request separately.
constexpr float TimeoutSeconds = 300;
// 256 shifted left by 20 is 268,435,456 bytes, or 256 MiB, which still fits an int before it
// becomes a size_t.
constexpr size_t LargestBundleBytes = 256 << 20;

// The whole name is escaped and then its slashes are put back, so "maps/a" becomes "maps%2Fa" and
// then "maps/a" again. Nothing is put between the base address and the platform, so the setting
// must bring its own slash at the end.
std::string RemoteUrl(const std::string& platform, const std::string& name) {
    return Settings::Current().cdnBaseUrl + platform + "/" + Strings::Replace(Url::Escape(name), "%2F", "/");
}

}  // namespace

Task<bool> AssetBundleLoader::LoadServerManifestData() {
    LoadingText::RandomizeIfShown();
    bundleDownloadQueue.push_back(manifestData->AssetBundleName());
    // The manifest is loaded only when both of its files have arrived.
    co_return co_await ProcessManifestDownload() && manifestData->LoadBundleImmediate();
}

Task<bool> AssetBundleLoader::ProcessManifestDownload() {
    LoadingText::RandomizeIfShown();
    // Fetched before the manifest bundle, so that a failure here leaves that bundle's own file
    // untouched.
    if (!co_await Download(ManifestName() + MANIFEST_EXTENSION)) co_return false;
    co_return co_await Download(ManifestName());
}

Task<bool> AssetBundleLoader::PerformInitialCDNDownload() {
    LoadingText::RandomizeIfShown();
    for (const Record& record : assetBundles) {
        if (!IsInitial(*record) || HasFile(record->AssetBundleName())) continue;
        bundleDownloadQueue.push_back(record->AssetBundleName());
        // Dependencies go in unchecked, as the routine that empties the queue passes over names
        // whose record is not Unavailable.
        std::ranges::copy(record->Dependencies(), std::back_inserter(bundleDownloadQueue));
    }
    // An initial bundle whose dependency failed at an earlier start is not queued above, and would never be whole.
    for (const Record& record : assetBundles) {
        if (!IsInitial(*record) || !record->Is(Incomplete)) continue;
        for (const std::string& name : record->Dependencies()) {
            if (!HasFile(name)) bundleDownloadQueue.push_back(name);
        }
    }

    co_await StartDownloading();
    UpdateAssetBundleStates();
    // Judged by the records, because the routine does not report whether a download failed. True
    // when no bundle is initial.
    co_return std::ranges::all_of(assetBundles,
                                  [this](const Record& it) { return !IsInitial(*it) || it->IsAvailableOrLoaded(); });
}

bool AssetBundleLoader::IsInitial(const AssetBundleData& record) const {
    const std::vector<std::string> segments = Strings::Split(record.AssetBundleName(), '/');
    // With "core" as coreBundlePrefix, "menu" (a single segment) and "core/fonts" are initial, but
    // "maps/big" is not, unless it matches firstMinigameBundle.
    return record.NameContains(firstMinigameBundle) || segments.size() == 1 || segments.front() == coreBundlePrefix;
}

void AssetBundleLoader::PerformRemainingCDNDownload() {
    for (const Record& record : assetBundles) {
        const std::string& name = record->AssetBundleName();
        if (record->Is(Unavailable) && !HasFile(name)) bundleDownloadQueue.push_back(name);
    }
    StartDownloading();
}

void AssetBundleLoader::PerformCDNDownloadForScene(const std::string& sceneName) {
    std::vector<std::string> names;
    if (const std::vector<Record> ofScene = BundlesContaining(sceneName); !ofScene.empty()) {
        names = ofScene.front()->Dependencies();
        // The scene's own bundle goes first, then its dependencies, then below whatever else is
        // still Unavailable.
        names.insert(names.begin(), ofScene.front()->AssetBundleName());
    }
    for (const Record& record : assetBundles) {
        const std::string& name = record->AssetBundleName();
        if (record->Is(Unavailable) && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    std::erase_if(names, [this](const std::string& name) { return HasFile(name); });
    // Replaces the queue instead of adding to it, so routines already running also turn to this
    // scene's bundles next.
    bundleDownloadQueue.assign(names.begin(), names.end());
    StartDownloading();
}

RoutineHandle AssetBundleLoader::StartDownloading() {
    // Handles of finished routines are dropped here. Those still running stay, so several routines
    // may share one queue.
    std::erase_if(_downloadRoutines, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    return _downloadRoutines.emplace_back(StartRoutine(ProcessCDNDownload_corr()));
}

bool AssetBundleLoader::IsDownloading() const {
    return std::ranges::any_of(_downloadRoutines, &RoutineHandle::IsRunning);
}

Routine AssetBundleLoader::ProcessCDNDownload_corr() {
    while (!bundleDownloadQueue.empty()) {
        co_await RealSeconds(PauseBeforeDownloadSeconds);
        if (bundleDownloadQueue.empty()) break;  // Another routine took the last name.
        const Record record = FindBundle(TakeQueuedName());
        // An unknown name, or one no longer Unavailable, is skipped. A failed download ends this
        // routine and leaves the other names queued for a later one.
        if (record && record->Is(Unavailable) && !co_await Download(record->AssetBundleName())) break;
    }
}

// Goes without the pauses of the routine above and is stricter: an unknown name ends it with
// false, just as a failed download does.
Task<bool> AssetBundleLoader::ProcessCDNDownload() {
    while (!bundleDownloadQueue.empty()) {
        const Record record = FindBundle(TakeQueuedName());
        if (!record || !co_await Download(record->AssetBundleName())) co_return false;
    }
    co_return true;
}

// The queue must not be empty. The name is taken out before its download starts, so another
// routine cannot pick the same entry during the wait.
std::string AssetBundleLoader::TakeQueuedName() {
    std::string name = std::move(bundleDownloadQueue.front());
    bundleDownloadQueue.pop_front();
    return name;
}

// The name is taken by value, so the coroutine keeps its own copy while it waits for the response.
Task<bool> AssetBundleLoader::Download(std::string name) {
    if (!IsSafeBundleName(name)) co_return false;
    const HttpResponse response = co_await Http::Send(
        {.url = RemoteUrl(platform, name), .timeoutSeconds = TimeoutSeconds, .maxBytes = LargestBundleBytes});
    // The body of an unsuccessful response is not written, because the && stops before SaveBundle.
    co_return response.IsSuccess() && SaveBundle(LocalPathOf(name), response.body);
}

bool AssetBundleLoader::SaveBundle(const std::string& path, std::string_view data) { return Files::Write(path, data); }
