/// Replaces the built-in translations by a sheet from a server, and keeps a copy of that for the next start.
#pragma once

#include <filesystem>
#include <string>

#include "engine/time/Task.h"

namespace LocalizationLoader {

inline constexpr auto UseRemoteLocalizationKey = "UseRemoteLocalization";
/// Holds the address that the cached sheet came from, and only while that sheet can be trusted.
inline constexpr auto LocalizationUrlKey = "LocalizationURL";
inline constexpr auto LocalFileName = "localization.csv";

/// The cached sheet if it came from this address, else a download; the built-in sheet when there is no address or
/// either fails.
Task<> Init(std::string currentUrl);
/// Gives the downloaded sheet, or the empty text after falling back on the built-in one.
Task<std::string> InitRemote(std::string url);
/// Whether there was a cached sheet that could be imported.
bool InitLocal();
void InitFromResources();
/// Whether the text was a sheet.
bool InitSource(std::string_view csv);

/// A failure also takes away the trust in whatever is cached.
bool SaveLocal(std::string_view csv);
std::filesystem::path GetLocalFilePath();

/// Always true, whatever was stored.
bool UseRemoteLocalization();
void SetUseRemoteLocalization(bool use);

}  // namespace LocalizationLoader
