/// The member names of enumerations.
///
/// Follow an enumeration with `BOOST_DESCRIBE_ENUM(Mode, Training, Challenge)` in its namespace, or with
/// `BOOST_DESCRIBE_NESTED_ENUM` inside a class.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <optional>
#include <string>

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

/// The empty text for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

/// The member with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(const std::string& name) {
    E value{};
    if (name.find('\0') != std::string::npos) return std::nullopt;
    if (!boost::describe::enum_from_string(name.c_str(), value)) return std::nullopt;
    return value;
}
