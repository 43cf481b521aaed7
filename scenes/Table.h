/// Reads the JSON tables that a designer tunes, so that a slip in one is reported with its file and its place.
///
///     for (const Table& row : Table::Load("runner/patterns.json")["Easy"].Rows()) row["at"].Number(5, 29);
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value somewhere in a table. Whatever is asked of it that it is not throws a TableError; in a table loaded from
/// the assets, that also reports the file as damaged, since the game cannot do without its tables.
class Table {
public:
    static Table Load(const std::string& assetName);
    static Table Parse(std::string_view text, const std::string& name);

    bool Has(const std::string& key) const;
    Table operator[](const std::string& key) const;
    std::vector<Table> Rows(std::size_t atLeast = 1) const;
    /// Refuses any other member, which would be a misspelt one.
    const Table& Only(std::initializer_list<std::string_view> keys) const;

    float Number(float min, float max) const;
    bool Flag() const;
    std::string Text() const;
    /// Written as "#RRGGBB".
    Color Colour() const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    Table(std::shared_ptr<const Json> value, std::string place, std::string file);
    static Table FromText(std::string_view text, const std::string& name, const std::string& file);
    Table Part(const Json& part, const std::string& step) const;

    std::shared_ptr<const Json> _value;  ///< Keeps the whole document alive.
    std::string _place;
    std::string _file;  ///< The asset it came from, if any.
};
