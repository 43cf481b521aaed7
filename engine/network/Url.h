/// Absolute web addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Url {
    std::string scheme;  ///< In lower case.
    std::string host;    ///< An IPv6 address keeps its brackets.
    std::string port;    ///< Empty when the address names none.
    std::string target;  ///< The path and the query.

    /// Nothing unless `text` is a well-formed absolute address with a host.
    static std::optional<Url> Parse(const std::string& text);

    /// Percent-encodes everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);

    /// Whether `text` is an http or https address.
    static bool IsHttp(const std::string& text);

    /// Whether `text` is a ws or wss address.
    static bool IsWebSocket(const std::string& text);
};
