/*
 * Converts parsed JSON into typed values by overload, mostly in two steps: `ToDecimal` turns a
 * number or numeric text into an optional `Decimal`, and `Assign` writes the result only if there
 * is one. The 32-bit overload goes through the 64-bit one, so both round alike. On failure the
 * target keeps its old value.
 */
#include "server/graphql/JsonReader.h"

#include <utility>

#include "engine/time/Calendar.h"

namespace {

template <class T>
bool Assign(const std::optional<T>& read, T& value) {
    if (read) value = *read;
    return read.has_value();
}

std::optional<Decimal> ToDecimal(const Json& json) {
    // Unsigned comes first because `is_number_integer` is also true for unsigned numbers, and one
    // above the signed 64-bit range would then wrap.
    if (json.is_number_unsigned()) return json.get<uint64_t>();
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number_float()) return Decimal::FromDouble(json.get<double>());
    if (json.is_string()) return Decimal::Parse(json.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

bool ReadJson(const Json& json, bool& value) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number()) {
        value = json != 0;
    } else if (json == "true" || json == "false") {
        value = json == "true";
    } else {
        return false;
    }
    return true;
}

bool ReadJson(const Json& json, int32_t& value) {
    int64_t wide = 0;
    // 3000000000 fits 64 bits but not 32, so it is refused rather than cut.
    if (!ReadJson(json, wide) || !std::in_range<int32_t>(wide)) return false;
    value = static_cast<int32_t>(wide);
    return true;
}

bool ReadJson(const Json& json, int64_t& value) {
    const auto number = ToDecimal(json);
    return number && Assign(number->Round(0).ToInt64(), value);
}

bool ReadJson(const Json& json, Decimal& value) { return Assign(ToDecimal(json), value); }

bool ReadJson(const Json& json, std::string& value) {
    if (json.is_structured() || json.is_null()) return false;
    value = ToPlainText(json);
    return true;
}

bool ReadJson(const Json& json, DateTime& value) {
    return json.is_string() && Assign(Calendar::Parse(json.get_ref<const std::string&>()), value);
}

bool ReadJson(const Json& json, Json& value) {
    value = json;
    return true;
}
