#include "server/graphql/GraphQlQueryHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/uuid/uuid_io.hpp>
#include <stdexcept>

#include "engine/time/Calendar.h"

namespace GraphQlQueryHelper {
namespace {

bool IsName(std::string_view text) {
    const auto isLetter = [](char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto isLetterOrDigit = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); };
    return !text.empty() && isLetter(text.front()) && std::ranges::all_of(text, isLetterOrDigit);
}

bool IsUnset(const ArgumentValue& value) {
    const auto* text = std::get_if<std::string>(&value.Get());
    return value.IsAbsent() || (text && text->empty());
}

std::string Quote(const std::string& text) {
    return ToJsonText(text);  // GraphQL escapes a string exactly as JSON does.
}

struct LiteralWriter {
    Formatting formatting;
    int level;
    uint8_t indentationSize;

    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::integral auto value) const { return fmt::to_string(value); }
    std::string operator()(const Decimal& value) const { return value.ToString(); }
    std::string operator()(float value) const { return fmt::format("{:.7G}", value); }
    std::string operator()(double value) const { return fmt::format("{:.15G}", value); }
    std::string operator()(const std::string& text) const { return Quote(text); }
    std::string operator()(const boost::uuids::uuid& guid) const { return Quote(to_string(guid)); }
    std::string operator()(DateTime time) const { return Quote(Calendar::Format(time, "yyyy-MM-ddTHH:mm:ssZ")); }
    std::string operator()(ArgumentValue::EnumMember member) const { return ConvertEnumToString(member); }

    std::string operator()(const ArgumentValue::InputObject& properties) const {
        return BuildInputObject(properties, formatting, level + 2, indentationSize);
    }

    std::string operator()(const ArgumentValue::List& items) const {
        std::vector<std::string> texts;
        for (const ArgumentValue& item : items) {
            if (!item.IsAbsent()) texts.push_back(BuildArgumentValue(item, formatting, level + 1, indentationSize));
        }
        return fmt::format("[{}]", fmt::join(texts, ","));
    }
};

}  // namespace

std::string GetIndentation(int level, uint8_t indentationSize) {
    return std::string(static_cast<size_t>(std::max(level, 0)) * indentationSize, ' ');
}

std::string BuildArgumentValue(const ArgumentValue& value, Formatting formatting, int level, uint8_t indentationSize) {
    return std::visit(LiteralWriter{formatting, level, indentationSize}, value.Get());
}

std::string BuildInputObject(const ArgumentValue::InputObject& properties, Formatting formatting, int level,
                             uint8_t indentationSize) {
    const bool indented = formatting == Formatting::Indented;
    std::string body;
    for (const auto& [name, value] : properties) {
        if (IsUnset(value)) continue;
        // The members of a JSON value may be called anything, and a name cannot be escaped.
        if (!IsName(name)) throw std::invalid_argument("Not a GraphQL name: " + Quote(name));

        const std::string literal = BuildArgumentValue(value, formatting, level, indentationSize);
        if (indented) {
            body += fmt::format("{}{}: {}\n", GetIndentation(level, indentationSize), name, literal);
        } else {
            body += fmt::format("{}{}:{}", body.empty() ? "" : ",", name, literal);
        }
    }
    return indented ? "{\n" + body + GetIndentation(level - 1, indentationSize) + "}" : "{" + body + "}";
}

bool ShouldOmitValue(const ArgumentValue& value) {
    const auto* number = std::get_if<int32_t>(&value.Get());
    return value.IsAbsent() || (number && *number == 0);
}

std::string ConvertEnumToString(const ArgumentValue& member) {
    const auto* named = std::get_if<ArgumentValue::EnumMember>(&member.Get());
    if (!named || named->wireText.empty()) throw std::invalid_argument("Not a member of a schema enumeration");
    return std::string(named->wireText);
}

}  // namespace GraphQlQueryHelper
