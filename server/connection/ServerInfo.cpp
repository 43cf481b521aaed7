/*
 * Reads the text of the version file into a ServerInfo. Parse starts the work: the overload for
 * ServerInfo goes through the members, the nested notice and schedule have overloads of their own,
 * and ReadUrl filters the addresses. Each chain of && stops at the first value that fails, and
 * Parse then drops the half-filled object.
 */
#include "server/connection/ServerInfo.h"

#include "engine/network/Url.h"
#include "server/graphql/JsonReader.h"

namespace Lobby::Connection {

// Outside an unnamed namespace, where the templates of the reader would not find them.

static bool ReadJson(const Json& json, GameScheduleConfig& config) {
    return json.is_object() && ReadMember(json, "OverrideScheduledGames", config.OverrideScheduledGames) &&
           ReadMember(json, "ScheduledGameQueryCount", config.ScheduledGameQueryCount) &&
           ReadMember(json, "GameOverrides", config.GameOverrides);
}

// An address of the wrong kind is emptied, not refused. A bad TermsAndConditionsUrl therefore
// costs only that address, while a bad ApiUrl is left empty and makes Parse return null.
static bool ReadUrl(const Json& json, std::string_view name, std::string& url, decltype(Url::IsHttp) isAllowed) {
    if (!ReadMember(json, name, url)) return false;
    if (!isAllowed(url)) url.clear();
    return true;
}

// Fills the raw fields only; the type, translated text and hash keep their defaults until Init is
// called on the notice.
static bool ReadJson(const Json& json, ServerDisabledReason& notice) {
    return json.is_object() && ReadMember(json, "MessageType", notice.MessageType) &&
           ReadUrl(json, "Button_AndroidUrl", notice.Button_AndroidUrl, Url::IsHttp) &&
           ReadUrl(json, "Button_IosUrl", notice.Button_IosUrl, Url::IsHttp) &&
           ReadMember(json, "ButtonLocKey", notice.ButtonLocKey);
}

static bool ReadJson(const Json& json, ServerInfo& info) {
    return ReadUrl(json, "SessionsUrl", info.SessionsUrl, Url::IsHttp) &&
           ReadUrl(json, "ApiUrl", info.ApiUrl, Url::IsHttp) &&
           ReadUrl(json, "WebSocketUrl", info.WebSocketUrl, Url::IsWebSocket) &&
           ReadUrl(json, "IronSourceCallbackUrl", info.IronSourceCallbackUrl, Url::IsHttp) &&
           ReadUrl(json, "LocalizationURL", info.LocalizationURL, Url::IsHttp) &&
           ReadUrl(json, "TermsAndConditionsUrl", info.TermsAndConditionsUrl, Url::IsHttp) &&
           ReadMember(json, "ServerDisabled", info.ServerDisabled) &&
           ReadMember(json, "IronSourceAndroidKey", info.IronSourceAndroidKey) &&
           ReadMember(json, "IronSourceIOsKey", info.IronSourceIOsKey) &&
           ReadMember(json, "ScheduledGamesConfig", info.ScheduledGamesConfig) &&
           ReadMember(json, "AssetBundleManifestCRC_android", info.AssetBundleManifestCRC_android) &&
           ReadMember(json, "AssetBundleManifestCRC_ios", info.AssetBundleManifestCRC_ios) &&
           ReadMember(json, "ContinueLimit", info.ContinueLimit) &&
           ReadMember(json, "PointsForSpin", info.PointsForSpin);
}

std::shared_ptr<ServerInfo> ServerInfo::Parse(std::string_view text) {
    const auto json = ParseJson(text);
    auto info = std::make_shared<ServerInfo>();
    // The order matters: json is dereferenced only after the null test, and the two addresses are
    // tested only after reading has filled or emptied them.
    if (!json || !ReadJson(*json, *info) || info->ApiUrl.empty() || info->SessionsUrl.empty()) return nullptr;
    return info;
}

}  // namespace Lobby::Connection
