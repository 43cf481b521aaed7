/*
 * Chooses between three sources of translations: the cached file, a download and the built-in
 * sheet. Init decides by comparing the wanted address with the stored one, and a source that fails
 * to import leads on to the built-in sheet. The stored address vouches for the file, so it is
 * cleared before the file may change and set again only after a complete save.
 */
#include "app/text/LocalizationLoader.h"

#include "engine/network/Http.h"
#include "engine/network/Url.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "platform/localization/Localization.h"

namespace LocalizationLoader {
namespace {

constexpr float TimeoutSeconds = 30;

// The file stays on disk; without its address, IsCached no longer accepts it.
void DistrustCache() { StoredSettings::SetText(LocalizationUrlKey, ""); }

bool IsCached(const std::string& url) {
    std::error_code ignored;
    // With the error code, exists reports a file system error as false instead of throwing, and so
    // leads to a download.
    return StoredSettings::GetText(LocalizationUrlKey) == url && std::filesystem::exists(GetLocalFilePath(), ignored);
}

}  // namespace

Task<> Init(std::string currentUrl) {
    if (currentUrl.empty()) {
        InitFromResources();
    } else if (!IsCached(currentUrl)) {
        co_await InitRemote(currentUrl);
    } else if (!InitLocal()) {
        DistrustCache();
        InitFromResources();
    }
}

Task<std::string> InitRemote(std::string url) {
    // Comes before the download, because the file is overwritten before the new address is stored.
    // A stop in between would otherwise leave the old address vouching for the new sheet.
    DistrustCache();
    if (Url::IsHttp(url)) {
        const HttpResponse response = co_await Http::Send({.url = url, .timeoutSeconds = TimeoutSeconds});
        // The status is not looked at: an error page is no sheet, and so fails the import.
        if (!response.IsNetworkError() && InitSource(response.body)) {
            // A failed save costs only the cache: the imported sheet stays in use and is still
            // returned, and the next start downloads again.
            if (SaveLocal(response.body)) StoredSettings::SetText(LocalizationUrlKey, url);
            co_return response.body;
        }
    }
    InitFromResources();
    co_return "";
}

bool InitLocal() {
    const auto csv = Files::Read(GetLocalFilePath(), Localization::LargestSheet);
    return csv && InitSource(*csv);
}

void InitFromResources() { Localization::Current().ImportBuiltInSheet(); }

// An empty result of ImportCsv counts as success.
bool InitSource(std::string_view csv) { return Localization::Current().ImportCsv(csv).empty(); }

bool SaveLocal(std::string_view csv) {
    const bool saved = Files::Write(GetLocalFilePath(), csv);
    // InitRemote has cleared the address by now; this covers direct callers.
    if (!saved) DistrustCache();
    return saved;
}

std::filesystem::path GetLocalFilePath() { return Files::DataFolder() / LocalFileName; }

bool UseRemoteLocalization() { return true; }

void SetUseRemoteLocalization(bool use) { StoredSettings::SetInt(UseRemoteLocalizationKey, use ? 1 : 0); }

}  // namespace LocalizationLoader
