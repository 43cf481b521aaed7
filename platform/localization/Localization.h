/// The localisation package: the terms of every language, and which language is current.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/Subject.h"
#include "platform/localization/LanguageSource.h"

/// Starts with the built-in sheet, in the language chosen last, else the device's, else the sheet's first.
class Localization {
public:
    /// More than a sheet of every language that the game could hold; a file that holds more is no sheet.
    static constexpr size_t LargestSheet = size_t{16} << 20;

    static Localization& Current();

    Localization();

    /// Merges in every sheet of assets/texts/ that ships, in order of name. Together they are the built-in sheet.
    /// One that is missing or damaged is reported and left out.
    void ImportBuiltInSheet();
    /// See `LanguageSource::ImportCsv`.
    std::string ImportCsv(std::string_view csv);

    /// The term in the current language, or else in the first; the empty text when neither has it.
    /// A right-to-left language comes joined up and in the order in which labels paint, left to right.
    std::string GetTranslation(std::string_view key) const;

    const std::string& CurrentLanguage() const { return _current.name; }
    const std::string& CurrentLanguageCode() const { return _current.code; }
    /// Also for later starts. An unknown or disabled language is ignored.
    void SetLanguageAndCode(const std::string& name, const std::string& code);
    /// Fires after the current language has changed.
    Observable<Unit> LanguageChanged() const { return _languageChanged; }

    /// Of the enabled languages, regional variants included; a code may be empty.
    std::vector<std::string> GetAllLanguageCodes() const;
    /// The name of the language with exactly this code, or the empty text.
    std::string GetLanguageFromCode(std::string_view code) const;

private:
    /// Why the sheet, which holds so many keys, cannot be taken, or the empty text once it is merged in.
    std::string ImportShippedSheet(const std::string& sheet, size_t keys);
    void ChooseLanguage();
    void MakeCurrent(const Language& language);

    LanguageSource _source;
    Language _current;
    bool _rightToLeft = false;
    Subject<Unit> _languageChanged;
};
