/// What goes into an HTTP exchange, and what comes out of it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  ///< With a body the request is a POST, without one a GET.
    HttpHeaders headers;
    float timeoutSeconds = 0;    ///< For the whole exchange, on the world's real clock; 0 is no limit.
    size_t maxBytes = 16 << 20;  ///< A larger reply is an error.
};

struct HttpResponse {
    int status = 0;     ///< 0 when no reply came.
    std::string body;   ///< Empty after a network error: half a body is never handed on.
    std::string error;  ///< Why the exchange did not complete. A reply with a bad status did complete.

    bool IsNetworkError() const { return !error.empty(); }
    bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};
