#include "engine/core/Json.h"

#include <algorithm>

namespace {

bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (NestsTooDeeply(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string ToJsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string ToPlainText(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : ToJsonText(value);
}

const Json* FindMember(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (key == name) return &value;
    }
    return nullptr;
}

const Json* FindMemberAnyCase(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    if (const Json* exact = FindMember(object, name)) return exact;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (std::ranges::equal(key, name, {}, LowerAscii, LowerAscii)) return &value;
    }
    return nullptr;
}
