/// Which build is running, and on what.
#pragma once

#include <string>

namespace BuildInfo {

/// A text resource holding a JSON object, which a build service supplies.
inline constexpr auto ManifestResource = "BuildManifest";

/// "-" when there is no manifest, or no such key in it.
std::string GetBuildManifestInfo(const std::string& key);

inline std::string CloudBuildTargetName() { return GetBuildManifestInfo("cloudBuildTargetName"); }
inline std::string BuildNumber() { return GetBuildManifestInfo("buildNumber"); }
inline std::string BuildStartTime() { return GetBuildManifestInfo("buildStartTime"); }
inline std::string ProjectId() { return GetBuildManifestInfo("projectId"); }
inline std::string BundleId() { return GetBuildManifestInfo("bundleId"); }
inline std::string ScmCommitShortId() { return GetBuildManifestInfo("scmCommitId"); }
inline std::string ScmBranchName() { return GetBuildManifestInfo("scmBranch"); }

std::string BuildVersion();
/// The engine is released with the game, and shares its version.
std::string EngineVersion();
std::string Platform();
std::string OperatingSystem();
std::string DeviceName();
std::string DeviceModel();

/// Offers BuildManifest.json and BuildNumber.txt as the two resources, where they lie beside the program.
void RegisterResources();

}  // namespace BuildInfo

namespace BuildVersionInfo {

inline constexpr auto BuildNumberResource = "BuildNumber";

/// Once, at the start.
void LoadFile();
/// "1.4.2b57", or "1.4.2b" without a build number. It is logged too.
std::string GetFormatedBuildVersionString();

}  // namespace BuildVersionInfo
