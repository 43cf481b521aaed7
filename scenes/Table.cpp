#include "scenes/Table.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/Assets.h"

Table::Table(std::shared_ptr<const Json> value, std::string place, std::string file)
    : _value(std::move(value)), _place(std::move(place)), _file(std::move(file)) {}

Table Table::Load(const std::string& assetName) {
    std::string text;
    try {
        text = Assets::Read(assetName);
    } catch (const std::runtime_error& error) {
        Assets::ReportDamaged(assetName);
        throw TableError(error.what());
    }
    return FromText(text, assetName, assetName);
}

Table Table::Parse(std::string_view text, const std::string& name) { return FromText(text, name, ""); }

Table Table::FromText(std::string_view text, const std::string& name, const std::string& file) {
    std::optional<Json> document = ParseJson(text);
    if (!document) {
        if (!file.empty()) Assets::ReportDamaged(file);
        throw TableError(name + ": is not JSON");
    }
    return {std::make_shared<const Json>(std::move(*document)), name, file};
}

Table Table::Part(const Json& part, const std::string& step) const {
    return {std::shared_ptr<const Json>(_value, &part), _place + "/" + step, _file};
}

void Table::Fail(const std::string& problem) const {
    if (!_file.empty()) Assets::ReportDamaged(_file);
    throw TableError(_place + ": " + problem);
}

bool Table::Has(const std::string& key) const { return FindMember(*_value, key) != nullptr; }

Table Table::operator[](const std::string& key) const {
    const Json* member = FindMember(*_value, key);
    if (!member) Fail(fmt::format("lacks \"{}\"", key));
    return Part(*member, key);
}

std::vector<Table> Table::Rows(std::size_t atLeast) const {
    if (!_value->is_array() || _value->size() < atLeast) Fail(fmt::format("must be a list of {} or more", atLeast));
    std::vector<Table> rows;
    for (const Json& row : *_value) rows.push_back(Part(row, std::to_string(rows.size())));
    return rows;
}

const Table& Table::Only(std::initializer_list<std::string_view> keys) const {
    if (!_value->is_object()) Fail("must be an object");
    for (const auto& member : _value->items()) {
        if (std::ranges::count(keys, member.key()) == 0) Fail(fmt::format("has the unknown \"{}\"", member.key()));
    }
    return *this;
}

float Table::Number(float min, float max) const {
    if (!_value->is_number() || _value->get<float>() < min || _value->get<float>() > max) {
        Fail(fmt::format("must be a number from {} to {}", min, max));
    }
    return _value->get<float>();
}

bool Table::Flag() const {
    if (!_value->is_boolean()) Fail("must be true or false");
    return _value->get<bool>();
}

std::string Table::Text() const {
    if (!_value->is_string()) Fail("must be a text");
    return _value->get<std::string>();
}

Color Table::Colour() const {
    const std::string text = Text();
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789ABCDEFabcdef", 1) != text.npos) {
        Fail("must be a colour like #FF9224");
    }
    return Color::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}
