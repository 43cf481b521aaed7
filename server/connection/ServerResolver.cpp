#include "server/connection/ServerResolver.h"

#include "app/Settings.h"
#include "engine/core/Strings.h"
#include "engine/network/Http.h"

namespace Lobby::Connection {

namespace {

constexpr float TimeoutSeconds = 15;

/// Characters, not numbers: the files are published under "1.1.0" for "1.12.3".
constexpr size_t FallbackLength = 3;

}  // namespace

Task<std::shared_ptr<ServerInfo>> ServerResolver::ResolveServerInfo(bool pFallbackToMajor) {
    return ResolveUrl(pFallbackToMajor);
}

Task<std::string> ServerResolver::ResolveServerPrefix() { co_return "prod"; }

Task<std::shared_ptr<ServerInfo>> ServerResolver::ResolveUrl(bool pFallbackToMajor) {
    const std::string prefix = co_await ResolveServerPrefix();
    const HttpResponse response = co_await Http::Send(
        {.url = FetchCorrectUrlVersion(prefix, pFallbackToMajor), .timeoutSeconds = TimeoutSeconds});
    co_return response.IsNetworkError() ? nullptr : ServerInfo::Parse(response.body);
}

std::string ServerResolver::FetchCorrectUrlVersion(const std::string& prefix, bool pFallbackToMajor,
                                                   const std::string& appVersion) {
    if (pFallbackToMajor && appVersion.size() < FallbackLength) {
        throw std::out_of_range("The app's version is too short to fall back from");
    }
    const std::string version = pFallbackToMajor ? appVersion.substr(0, FallbackLength) + ".0" : appVersion;
    return Settings::Current().versionFileHost + "/version/" + prefix + "-" + version + "/version_v2.json";
}

ServerInfo& ServerResolver::ResolveServerInfoDebug(const std::string& prefix, ServerInfo& onlineInfo) {
    const std::string host = Strings::Format(Settings::Current().debugHostPattern, prefix);
    onlineInfo.ApiUrl = "https://" + host + "/api";
    onlineInfo.SessionsUrl = "https://" + host + "/sessions";
    onlineInfo.IronSourceCallbackUrl = "https://" + host + "/ads";
    onlineInfo.WebSocketUrl = "wss://" + host + "/socket";
    return onlineInfo;
}

}  // namespace Lobby::Connection
