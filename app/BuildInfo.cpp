/*
 * Answers which build is running from two text resources and from the engine's application and
 * device objects. RegisterResources has to run before the first manifest lookup and before
 * LoadFile, since both read through Resources. The first lookup keeps its outcome, found or not,
 * for all later ones. LoadFile fills the build number that GetFormatedBuildVersionString puts
 * behind the version.
 */
#include "app/BuildInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "platform/device/IDevice.h"

namespace {

/// Empty until the first lookup; null inside when there is no manifest.
ClassWide<std::optional<Json>> buildInfoDictionary;
ClassWide<std::string> buildNumber;

void RegisterTextFile(const std::string& resource, const std::string& extension) {
    // The file is read here, once, and the factory only copies the captured text. A file that
    // yields no text registers nothing.
    const auto text = Files::Read(Assets::ShippedFolder() / (resource + extension));
    if (text) Resources::Register<std::string>(resource, [text] { return std::make_shared<std::string>(*text); });
}

}  // namespace

namespace BuildInfo {

std::string GetBuildManifestInfo(const std::string& key) {
    std::optional<Json>& manifest = *buildInfoDictionary;
    if (!manifest) {
        const auto text = Resources::Load<std::string>(ManifestResource);
        // A missing or unparsable manifest becomes a default Json, so the optional is filled
        // either way and the load is not tried again.
        manifest.emplace(ParseJson(text ? *text : "").value_or(Json()));
    }
    const Json* value = FindMember(*manifest, key);
    return value ? ToPlainText(*value) : "-";
}

std::string BuildVersion() { return Application::Version(); }
std::string EngineVersion() { return Application::Version(); }
std::string Platform() { return IDevice::Current().PlatformName(); }
std::string OperatingSystem() { return IDevice::Current().OperatingSystem(); }
std::string DeviceName() { return IDevice::Current().Name(); }
std::string DeviceModel() { return IDevice::Current().Model(); }

void RegisterResources() {
    RegisterTextFile(ManifestResource, ".json");
    RegisterTextFile(BuildVersionInfo::BuildNumberResource, ".txt");
}

}  // namespace BuildInfo

namespace BuildVersionInfo {

void LoadFile() {
    // Without the resource the number keeps its present value. Trim takes off a line end, which
    // would otherwise land in the version string.
    if (const auto text = Resources::Load<std::string>(BuildNumberResource)) buildNumber = Strings::Trim(*text);
}

std::string GetFormatedBuildVersionString() {
    const std::string text = Strings::Format("{0}b{1}", BuildInfo::BuildVersion(), *buildNumber);
    Log::Info("{}", text);
    return text;
}

}  // namespace BuildVersionInfo
