/// Reads typed values from a reply, forgivingly: a number may come as text, and a bad list item is skipped.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Decimal.h"
#include "engine/time/DateTime.h"

// Each `ReadJson` returns false, and leaves `value` alone, when the JSON cannot be converted. Records add overloads
// of their own.
bool ReadJson(const Json& json, bool& value);
bool ReadJson(const Json& json, int32_t& value);
bool ReadJson(const Json& json, int64_t& value);
bool ReadJson(const Json& json, Decimal& value);
bool ReadJson(const Json& json, std::string& value);
bool ReadJson(const Json& json, DateTime& value);
bool ReadJson(const Json& json, Json& value);

template <class T>
bool ReadJson(const Json& json, std::shared_ptr<const T>& value) {
    auto record = std::make_shared<T>();
    if (!ReadJson(json, *record)) return false;
    value = std::move(record);
    return true;
}

template <class T>
bool ReadJson(const Json& json, std::vector<T>& value) {
    if (!json.is_array()) return false;
    value.clear();
    for (const Json& item : json) {
        if (T read{}; ReadJson(item, read)) value.push_back(std::move(read));
    }
    return true;
}

template <class T>
bool ReadJson(const Json& json, std::optional<T>& value) {
    T read{};
    if (!ReadJson(json, read)) return false;
    value = std::move(read);
    return true;
}

/// Reads the member called `name`, in any letter case. `value` stays as it is when the member is missing, null or
/// cannot be converted; only the last of these returns false.
template <class T>
bool ReadMember(const Json& object, std::string_view name, T& value) {
    const Json* member = FindMemberAnyCase(object, name);
    return !member || member->is_null() || ReadJson(*member, value);
}
