/// What the version file says: where the server is, and how this version of the app is to behave.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "server/connection/ServerDisabledReason.h"

namespace Lobby::Connection {

struct GameScheduleConfig {
    /// Whether `GameOverrides` replaces the minigames of the scheduled games, in order.
    bool OverrideScheduledGames = false;
    int32_t ScheduledGameQueryCount = 7;
    std::vector<std::string> GameOverrides;
};

struct ServerInfo {
    std::string SessionsUrl;
    std::string ApiUrl;
    std::string WebSocketUrl;
    std::string IronSourceCallbackUrl;
    std::string LocalizationURL;
    std::string TermsAndConditionsUrl;
    std::optional<ServerDisabledReason> ServerDisabled;
    std::string IronSourceAndroidKey;
    std::string IronSourceIOsKey;
    std::optional<GameScheduleConfig> ScheduledGamesConfig;
    std::string AssetBundleManifestCRC_android;
    std::string AssetBundleManifestCRC_ios;
    int32_t ContinueLimit = 1;
    int32_t PointsForSpin = 0;

    const std::string& IronSourceKey() const { return IronSourceAndroidKey; }

    /// Null when the text is no version file, has a value of the wrong type, or lacks the API or sessions address.
    /// An address that is not a web address counts as missing.
    static std::shared_ptr<ServerInfo> Parse(std::string_view text);
};

}  // namespace Lobby::Connection
