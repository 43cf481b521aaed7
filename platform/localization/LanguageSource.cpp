/*
 * Turns a sheet into languages and their terms, and looks terms up. ImportCsv parses and checks
 * the sheet before it touches the table, then goes column by column, with TermsOfColumn deciding
 * which language a title belongs to. The list of languages keeps import order, while the terms sit
 * in a map under the same language name.
 */
#include "platform/localization/LanguageSource.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "platform/localization/Csv.h"

namespace {

constexpr auto BadHeader = "Bad Spreadsheet Format.\nFirst columns should be 'Key', 'Type' and 'Desc'";
constexpr auto OpenQuote = "Bad Spreadsheet Format.\nA quoted cell is never closed";

bool HasTitle(const CsvRow& header, size_t column, std::string_view title) {
    return column < header.size() && Strings::EqualsIgnoreCase(Strings::Trim(header[column]), title);
}

// Type and Desc are optional but must come in that order: Key, Desc, English gives 2, and Key,
// Type, Desc, English gives 3.
size_t FirstLanguageColumn(const CsvRow& header) {
    size_t column = 1;
    if (HasTitle(header, column, "Type")) ++column;
    if (HasTitle(header, column, "Desc") || HasTitle(header, column, "Description")) ++column;
    return column;
}

Language ParseTitle(std::string_view title) {
    Language language;
    if (title.starts_with('$')) {
        language.enabled = false;
        title.remove_prefix(1);
    }
    if (const size_t open = title.rfind('['); open != std::string_view::npos && title.ends_with(']')) {
        // For $English [en], the title is now English [en]: open is 8 and the size 12, so the two
        // characters from 9 on give en.
        language.code = Strings::Trim(title.substr(open + 1, title.size() - open - 2));
        title = title.substr(0, open);
    }
    language.name = Strings::Trim(title);
    return language;
}

}  // namespace

std::string LanguageSource::ImportCsv(std::string_view csv, char separator) {
    // Pairs go first; replacing lone returns first would turn each pair into two line ends and
    // lengthen quoted cells.
    const auto rows = ParseCsv(Strings::Replace(Strings::Replace(csv, "\r\n", "\n"), "\r", "\n"), separator);
    if (!rows) return OpenQuote;
    if (rows->empty() || !HasTitle(rows->front(), 0, "Key")) return BadHeader;

    const CsvRow& header = rows->front();
    for (size_t column = FirstLanguageColumn(header); column < header.size(); ++column) {
        if (Strings::IsBlank(header[column])) continue;
        Terms& terms = TermsOfColumn(Strings::Trim(header[column]));
        for (const CsvRow& row : std::span(*rows).subspan(1)) {
            // A row too short for this column leaves an earlier term alone, but an empty cell that
            // is present overwrites it. The last of repeated keys wins.
            if (column < row.size() && !Strings::IsBlank(row.front())) terms[Strings::Trim(row.front())] = row[column];
        }
    }
    return {};
}

LanguageSource::Terms& LanguageSource::TermsOfColumn(std::string_view title) {
    const Language titled = ParseTitle(title);
    const auto known = std::ranges::find_if(_languages, [&](const Language& language) {
        return language.name == titled.name || (!titled.code.empty() && language.code == titled.code);
    });
    // The known language keeps its first name, code and enabled state; a title matched by code
    // alone still fills the terms under that first name.
    if (known != _languages.end()) return _termsByLanguage[known->name];
    _languages.push_back(titled);
    return _termsByLanguage[titled.name];
}

const Language* LanguageSource::FindLanguage(std::string_view name) const {
    const auto found = std::ranges::find(_languages, name, &Language::name);
    return found == _languages.end() ? nullptr : &*found;
}

std::string LanguageSource::Translation(std::string_view key, std::string_view languageName) const {
    const auto terms = _termsByLanguage.find(languageName);
    if (terms == _termsByLanguage.end()) return {};
    const auto term = terms->second.find(key);
    return term == terms->second.end() ? std::string() : term->second;
}
