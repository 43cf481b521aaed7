/// What a deployment supplies: hosts, keys and the home scene. No host or key is built in.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// The `--config` file is one JSON object whose members are named like these fields; all are optional.
struct Settings {
    /// Where the app starts and where it comes back to.
    std::string homeScene = "Zavrik";

    /// Scheme and host of the version file, such as "https://example.org". Without it the game stays offline.
    std::string versionFileHost;
    /// 32 bytes as Base64, shared with the game server.
    std::string scoreKey;
    /// The game server's host for a test environment, whose name takes the place of "{0}".
    std::string debugHostPattern;
    /// Scheme and host of the support desk.
    std::string supportDeskHost;
    /// A JSON file that stands in for the remote-parameter service. Relative to the settings file.
    std::string remoteParametersFile;

    bool useAssetBundles = false;
    /// Where asset bundles are downloaded from; ends with a slash.
    std::string cdnBaseUrl;

    /// What the attribution service issued for this app.
    std::string attributionDeveloperKey;
    std::string attributionAppId;

    /// Throws `SettingsError` for a file that cannot be read, an unknown member or an unusable value.
    static Settings Load(const std::filesystem::path& file);

    /// The settings of the running world. The launcher assigns them before the first scene.
    static Settings& Current();
};

/// One line for the player, which names the file and never quotes a value: values may be secrets.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
