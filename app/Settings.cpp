/*
 * Turns the settings file into a Settings object, so that an unusable file ends in one
 * SettingsError instead of half-filled settings. Load starts from the defaults, has ReadObject
 * parse the file, and lets ReadMember route each member through the TextSettings table to its
 * field. It puts the file's name in front of any complaint these raise. Current returns the
 * world's instance, which Load does not touch.
 */
#include "app/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/crypto/Crypto.h"

namespace {

// Decides what Checked asks of a text that is not empty: Text passes as it is, Key must decode to
// the AES key length, Host loses its trailing slashes and BaseUrl ends with exactly one.
enum class Kind { Text, Host, BaseUrl, Key };

struct TextSetting {
    std::string_view name;
    // A pointer to member, so that one constant table serves whichever Settings object is being
    // filled.
    std::string Settings::* field;
    Kind kind = Kind::Text;
};

// A new text field needs a row here, or ReadMember refuses its name as unknown.
constexpr TextSetting TextSettings[] = {
    {"homeScene", &Settings::homeScene},
    {"versionFileHost", &Settings::versionFileHost, Kind::Host},
    {"scoreKey", &Settings::scoreKey, Kind::Key},
    {"debugHostPattern", &Settings::debugHostPattern},
    {"supportDeskHost", &Settings::supportDeskHost, Kind::Host},
    {"remoteParametersFile", &Settings::remoteParametersFile},
    {"cdnBaseUrl", &Settings::cdnBaseUrl, Kind::BaseUrl},
    {"attributionDeveloperKey", &Settings::attributionDeveloperKey},
    {"attributionAppId", &Settings::attributionAppId},
};

void Require(bool condition, std::string_view name, std::string_view complaint) {
    // Dumping the name as JSON quotes it and escapes line breaks, which keeps the message on one
    // line even for an odd name from the file.
    if (!condition) throw SettingsError(fmt::format("{} {}", nlohmann::json(name).dump(), complaint));
}

std::string Checked(const TextSetting& setting, std::string text) {
    // An empty text counts as not set and passes for each kind.
    if (text.empty() || setting.kind == Kind::Text) return text;
    if (setting.kind == Kind::Key) {
        const auto key = Crypto::FromBase64(text);
        Require(key && key->size() == Crypto::AesKeyBytes, setting.name, "must be 32 bytes written as Base64");
        return text;
    }
    while (text.ends_with('/')) text.pop_back();
    // The trailing slashes are gone by now, so a scheme with nothing behind it no longer matches
    // and is refused.
    Require(text.starts_with("https://") || text.starts_with("http://"), setting.name,
            "must be an address that starts with https:// or http://");
    return setting.kind == Kind::BaseUrl ? text + "/" : text;
}

void ReadMember(Settings& settings, const std::string& name, const nlohmann::json& value) {
    if (name == "useAssetBundles") {
        Require(value.is_boolean(), name, "must be true or false");
        settings.useAssetBundles = value;
        return;
    }
    const auto* setting = std::ranges::find(TextSettings, name, &TextSetting::name);
    Require(setting != std::end(TextSettings), name, "is not a setting");
    Require(value.is_string(), name, "must be a text");
    settings.*setting->field = Checked(*setting, value);
}

nlohmann::json ReadObject(const std::filesystem::path& file) {
    std::error_code ignored;
    std::ifstream stream(file);
    // On some platforms a directory opens as a stream without an error, hence the second test.
    if (!stream || std::filesystem::is_directory(file, ignored)) throw SettingsError("cannot be read");
    try {
        auto json = nlohmann::json::parse(stream);
        if (!json.is_object()) throw SettingsError("must hold one JSON object");
        return json;
    } catch (const nlohmann::json::parse_error& error) {
        // Only the position is passed on, because the parser's own message can quote the file's
        // content.
        throw SettingsError(fmt::format("is not valid JSON (byte {})", error.byte));
    } catch (const nlohmann::json::exception&) {
        throw SettingsError("is not valid JSON");
    }
}

}  // namespace

Settings& Settings::Current() { return World::Use<Settings>(); }

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    try {
        const nlohmann::json object = ReadObject(file);
        for (const auto& [name, value] : object.items()) ReadMember(settings, name, value);
        // Concerns two members at once, so it has to wait until all are read.
        Require(!settings.useAssetBundles || !settings.cdnBaseUrl.empty(), "useAssetBundles", "needs \"cdnBaseUrl\"");
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
    if (!settings.remoteParametersFile.empty()) {
        // Joining leaves an absolute path as it is. With the settings in "conf/app.json",
        // "remote.json" becomes "conf/remote.json".
        settings.remoteParametersFile = file.parent_path() / settings.remoteParametersFile;
    }
    return settings;
}
