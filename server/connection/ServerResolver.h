/// Finds the game server through the version file that is published for each version of the app.
#pragma once

#include "engine/core/Application.h"
#include "engine/time/Task.h"
#include "server/connection/ServerInfo.h"

namespace Lobby::Connection {

namespace ServerResolver {

/// Null when the file cannot be fetched or read. With `pFallbackToMajor` it asks for the file of "1.4.0" in place
/// of "1.4.2".
Task<std::shared_ptr<ServerInfo>> ResolveServerInfo(bool pFallbackToMajor);

Task<std::string> ResolveServerPrefix();
Task<std::shared_ptr<ServerInfo>> ResolveUrl(bool pFallbackToMajor);

/// The address of the version file. Throws `std::out_of_range` for a version too short to fall back from.
std::string FetchCorrectUrlVersion(const std::string& prefix, bool pFallbackToMajor,
                                   const std::string& appVersion = Application::Version());

/// Points the endpoints at the host that the "debugHostPattern" setting gives for `prefix`.
ServerInfo& ResolveServerInfoDebug(const std::string& prefix, ServerInfo& onlineInfo);

}  // namespace ServerResolver

}  // namespace Lobby::Connection
