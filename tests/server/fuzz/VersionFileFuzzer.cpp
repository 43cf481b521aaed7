// Reads any bytes as the version file. What is accepted must name only web addresses.

#include <cstdlib>

#include "engine/core/Strings.h"
#include "server/connection/ServerInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const auto info = Lobby::Connection::ServerInfo::Parse({data, size});
    if (!info) return 0;

    const std::string button = info->ServerDisabled ? info->ServerDisabled->GetButtonUrl() : "";
    for (const std::string& url : {info->ApiUrl, info->LocalizationURL, info->IronSourceCallbackUrl, button}) {
        const std::string lower = Strings::ToLower(url);
        if (!url.empty() && !lower.starts_with("http:") && !lower.starts_with("https:")) std::abort();
    }
    return 0;
}
