/// The values that GraphQL arguments and input objects hold.
#pragma once

#include <boost/uuid/uuid.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Decimal.h"
#include "engine/time/DateTime.h"

class GraphQlMutationInput;
struct InputPropertyInfo;

/// A value of any kind that a request can carry, or none. It holds a copy of what it was made from.
class ArgumentValue {
public:
    struct EnumMember {
        std::string_view wireText;  ///< Empty for a value that is no member of its type.
    };
    using InputObject = std::vector<InputPropertyInfo>;
    using List = std::vector<ArgumentValue>;
    using Variant = std::variant<std::monostate, int32_t, int64_t, Decimal, float, double, bool, std::string,
                                 boost::uuids::uuid, DateTime, EnumMember, InputObject, List>;

    ArgumentValue();
    ArgumentValue(int32_t value);
    ArgumentValue(int64_t value);
    ArgumentValue(Decimal value);
    ArgumentValue(float value);
    ArgumentValue(double value);
    ArgumentValue(bool value);
    ArgumentValue(std::string text);
    ArgumentValue(const char* text);
    ArgumentValue(boost::uuids::uuid guid);
    ArgumentValue(DateTime time);
    ArgumentValue(EnumMember member);
    ArgumentValue(List items);
    ArgumentValue(const GraphQlMutationInput& input);

    /// Null is absent, an array a list, and an object an input object.
    ArgumentValue(const Json& json);

    /// A member of a schema enumeration, each of which has a `WireText` function.
    template <class Enum>
        requires std::is_enum_v<Enum>
    ArgumentValue(Enum member) : ArgumentValue(EnumMember{WireText(member)}) {}

    template <class T>
    ArgumentValue(const std::optional<T>& value) : ArgumentValue(value ? ArgumentValue(*value) : ArgumentValue()) {}

    template <class T>
    ArgumentValue(const std::vector<T>& items) : ArgumentValue(List(items.begin(), items.end())) {}

    // Out of line, so that the variant's machinery is compiled once.
    ArgumentValue(const ArgumentValue&);
    ArgumentValue& operator=(const ArgumentValue&);
    ~ArgumentValue();

    bool IsAbsent() const { return _value.index() == 0; }
    const Variant& Get() const { return _value; }

private:
    Variant _value;
};

/// A named value: one property of an input object, or one argument of a field.
struct InputPropertyInfo {
    std::string Name;
    ArgumentValue Value;
};

/// The arguments of a field, in the order in which they are written.
using GraphQlArguments = std::vector<InputPropertyInfo>;
