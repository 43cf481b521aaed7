/*
 * Loads the shipped text sheets, decides which language is current and looks texts up in it. The
 * constructor tries each shipped sheet and then runs ChooseLanguage, as does each later successful
 * import, because the best match can change as languages arrive. Choosing and setting both end in
 * MakeCurrent, which updates the language and its direction together and tells listeners.
 */
#include "platform/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "TextSheets.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "platform/device/IDevice.h"
#include "platform/localization/Csv.h"
#include "platform/localization/RightToLeft.h"

namespace {

constexpr auto ChosenLanguageKey = "Language";

// The pointer is into the source's own list, so it holds only until an import adds a language.
template <class Test>
const Language* FindEnabled(const LanguageSource& source, Test test) {
    const auto& languages = source.Languages();
    const auto found = std::ranges::find_if(languages, [&](const Language& it) { return it.enabled && test(it); });
    return found == languages.end() ? nullptr : &*found;
}

}  // namespace

Localization& Localization::Current() { return World::Use<Localization>(); }

Localization::Localization() { ImportBuiltInSheet(); }

void Localization::ImportBuiltInSheet() {
    for (const auto& [name, keys] : ShippedTextSheets) {
        const std::string sheet(name);
        const std::string error = ImportShippedSheet(sheet, keys);
        if (error.empty()) continue;
        Log::Error("{}: {}", sheet, error);
        Assets::ReportDamaged(sheet);
    }
    ChooseLanguage();
}

std::string Localization::ImportShippedSheet(const std::string& sheet, size_t keys) {
    const std::optional<std::string> csv = Files::Read(Assets::Path(sheet), LargestSheet);
    if (!csv) return "is missing or cannot be read";
    // Every shipped sheet ends its last row with a line end, which a file cut short has lost unless it was cut there;
    // one cut there has lost rows.
    if (!csv->ends_with('\n') && !csv->ends_with('\r')) return "is cut short";
    const auto rows = ParseCsv(Strings::Replace(Strings::Replace(*csv, "\r\n", "\n"), "\r", "\n"));
    // Counts the rows below the header that have a key, so a repeated key counts each time. The
    // min keeps subspan within an empty table, and a quote left open gives a count of 0.
    const auto found = rows ? std::ranges::count_if(std::span(*rows).subspan(std::min<size_t>(1, rows->size())),
                                                    [](const CsvRow& row) { return !Strings::IsBlank(row.front()); })
                            : 0;
    if (std::cmp_less(found, keys)) return fmt::format("is cut short: it holds {} of its {} keys", found, keys);
    if (std::cmp_greater(found, keys)) return fmt::format("holds {} keys where {} shipped", found, keys);
    return _source.ImportCsv(*csv);
}

std::string Localization::ImportCsv(std::string_view csv) {
    std::string error = _source.ImportCsv(csv);
    // The language that the player wants may only just have arrived.
    if (error.empty()) ChooseLanguage();
    return error;
}

std::string Localization::GetTranslation(std::string_view key) const {
    const std::string term = _source.Translation(key, _current.name);
    if (!term.empty()) return _rightToLeft ? RightToLeft::FixForDisplay(term) : term;
    // An empty term counts as missing and falls back to the language imported first, returned as
    // stored, without the right-to-left step.
    if (_source.Languages().empty()) return {};
    return _source.Translation(key, _source.Languages().front().name);
}

// An unknown or disabled name is ignored. Only the name is saved, so a later ChooseLanguage takes
// the code from the sheet.
void Localization::SetLanguageAndCode(const std::string& name, const std::string& code) {
    if (!FindEnabled(_source, [&](const Language& it) { return it.name == name; })) return;
    StoredSettings::SetText(ChosenLanguageKey, name);
    MakeCurrent({.name = name, .code = code});
}

std::vector<std::string> Localization::GetAllLanguageCodes() const {
    std::vector<std::string> codes;
    for (const Language& language : _source.Languages()) {
        if (language.enabled) codes.push_back(language.code);
    }
    return codes;
}

// Needs the full code, so en does not find en-US; disabled languages are found too. An unknown
// code gives the empty text.
std::string Localization::GetLanguageFromCode(std::string_view code) const {
    const auto found = std::ranges::find(_source.Languages(), code, &Language::code);
    return found == _source.Languages().end() ? std::string() : found->name;
}

void Localization::ChooseLanguage() {
    const std::string chosen = StoredSettings::GetText(ChosenLanguageKey);
    const std::string spoken = IDevice::Current().LanguageCode();
    // Only the part before the hyphen counts: en-US matches a device that speaks en.
    const auto isSpoken = [&](const Language& it) { return Strings::Split(it.code, '-').front() == spoken; };

    const Language* language = FindEnabled(_source, [&](const Language& it) { return it.name == chosen; });
    // An empty device language is skipped, as it could match a language that has no code.
    if (!language && !spoken.empty()) language = FindEnabled(_source, isSpoken);
    if (!language) language = FindEnabled(_source, [](const Language&) { return true; });
    if (language) MakeCurrent(*language);
}

void Localization::MakeCurrent(const Language& language) {
    // ChooseLanguage runs after each import, so this keeps listeners from hearing of a change that
    // did not happen.
    if (language.name == _current.name && language.code == _current.code) return;
    _current = language;
    _rightToLeft = RightToLeft::IsRightToLeft(language.code);
    // Emitted last, so a listener that calls GetTranslation already gets the new language and
    // direction.
    _languageChanged.Emit();
}
