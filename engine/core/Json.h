/// JSON trees that keep their member order, and safe ways to read text that comes from outside.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

/// Copying and printing a tree recurse, so deeper documents are refused.
inline constexpr int MaxJsonDepth = 64;

/// The tree of `text`; nothing when it is not JSON or nests deeper than `MaxJsonDepth`.
std::optional<Json> ParseJson(std::string_view text);

/// Compact JSON text. Bytes that are not UTF-8 become U+FFFD, where `dump` would throw.
std::string ToJsonText(const Json& value);

/// A text value as it stands, null as empty text, anything else as its JSON text.
std::string ToPlainText(const Json& value);

/// The member called `name`; null when there is none or `object` is not an object.
const Json* FindMember(const Json& object, std::string_view name);

/// Like `FindMember`, but without an exact match it takes a name that differs only in letter case.
const Json* FindMemberAnyCase(const Json& object, std::string_view name);
