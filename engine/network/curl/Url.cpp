/*
 * Splits, checks and escapes addresses with curl's URL functions. The scheme checks parse the
 * whole address instead of comparing its beginning, so a malformed one fails them too.
 */
#include "engine/network/Url.h"

#include <curl/curl.h>

#include <memory>

namespace {

// Takes over a string that curl allocated and frees it with curl_free; null, as for a missing
// part, becomes an empty string.
std::string Take(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

std::string Piece(CURLU* url, CURLUPart piece) {
    char* text = nullptr;
    curl_url_get(url, piece, &text, 0);
    return Take(text);
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    // c_str() would end at the first zero byte and hide the rest from the parser.
    if (text.find('\0') != text.npos) return std::nullopt;
    // The flag admits schemes that this build of curl cannot carry itself.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }

    Url url{.scheme = Piece(handle.get(), CURLUPART_SCHEME),
            .host = Piece(handle.get(), CURLUPART_HOST),
            .port = Piece(handle.get(), CURLUPART_PORT),
            .target = Piece(handle.get(), CURLUPART_PATH)};
    if (url.host.empty()) return std::nullopt;
    // A path `/chat` with the query `x=1` gives `/chat?x=1`.
    if (const std::string query = Piece(handle.get(), CURLUPART_QUERY); !query.empty()) url.target += "?" + query;
    return url;
}

std::string Url::Escape(std::string_view text) {
    if (text.empty()) return {};  // A length of 0 would make curl look for a terminator.
    return Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

bool Url::IsHttp(const std::string& text) {
    const auto url = Parse(text);
    return url && (url->scheme == "http" || url->scheme == "https");
}

bool Url::IsWebSocket(const std::string& text) {
    const auto url = Parse(text);
    return url && (url->scheme == "ws" || url->scheme == "wss");
}
