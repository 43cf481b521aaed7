/// A table of terms by language, filled from comma-separated sheets.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Language {
    std::string name;
    /// Such as "en-US"; empty when the sheet gave none.
    std::string code;
    /// A sheet disables a language with "$" before its title.
    bool enabled = true;
};

class LanguageSource {
public:
    /// Merges a sheet in: its terms are added or updated, all others stay. The header is "Key", optionally "Type"
    /// and "Desc", then one title such as "English [en]" per language.
    /// Line ends of any kind are read as "\n".
    /// Gives the empty text, or what is wrong with the sheet; a refused sheet changes nothing.
    std::string ImportCsv(std::string_view csv, char separator = ',');

    /// In the order in which they were first imported.
    const std::vector<Language>& Languages() const { return _languages; }
    const Language* FindLanguage(std::string_view name) const;

    /// The empty text when the language has no such term.
    std::string Translation(std::string_view key, std::string_view languageName) const;

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    /// Adds the language of a column title when it is new, and gives its terms.
    Terms& TermsOfColumn(std::string_view title);

    std::vector<Language> _languages;
    std::map<std::string, Terms, std::less<>> _termsByLanguage;
};
