#include "server/graphql/ArgumentValue.h"

#include "server/graphql/GraphQlMutationInput.h"

namespace {

ArgumentValue::Variant FromJson(const Json& json) {
    if (json.is_object()) {
        ArgumentValue::InputObject properties;
        for (const auto& [name, value] : json.items()) properties.push_back({name, value});
        return properties;
    }
    if (json.is_array()) return ArgumentValue::List(json.begin(), json.end());
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_unsigned()) return Decimal(json.get<uint64_t>());
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number_float()) return json.get<double>();
    return std::monostate();
}

}  // namespace

ArgumentValue::ArgumentValue() = default;
ArgumentValue::ArgumentValue(int32_t value) : _value(value) {}
ArgumentValue::ArgumentValue(int64_t value) : _value(value) {}
ArgumentValue::ArgumentValue(Decimal value) : _value(value) {}
ArgumentValue::ArgumentValue(float value) : _value(value) {}
ArgumentValue::ArgumentValue(double value) : _value(value) {}
ArgumentValue::ArgumentValue(bool value) : _value(value) {}
ArgumentValue::ArgumentValue(std::string text) : _value(std::move(text)) {}
ArgumentValue::ArgumentValue(const char* text) : _value(std::string(text)) {}
ArgumentValue::ArgumentValue(boost::uuids::uuid guid) : _value(guid) {}
ArgumentValue::ArgumentValue(DateTime time) : _value(time) {}
ArgumentValue::ArgumentValue(EnumMember member) : _value(member) {}
ArgumentValue::ArgumentValue(List items) : _value(std::move(items)) {}
ArgumentValue::ArgumentValue(const GraphQlMutationInput& input) : _value(input.GetPropertyValues()) {}
ArgumentValue::ArgumentValue(const Json& json) : _value(FromJson(json)) {}

ArgumentValue::ArgumentValue(const ArgumentValue&) = default;
ArgumentValue& ArgumentValue::operator=(const ArgumentValue&) = default;
ArgumentValue::~ArgumentValue() = default;
