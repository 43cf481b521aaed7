/*
 * Fills placeholders in texts and holds some independent text helpers. The formatting calls end in
 * Fill: positional values first become pairs named "0", "1" and so on, which lets numbered and
 * named placeholders share one replacement loop. The translating forms fetch their text from
 * TextProvider, and Localize builds on them.
 */
#include "app/text/StringHelper.h"

#include <fmt/format.h>

#include <array>

#include "app/FixMe.h"
#include "app/text/TextProvider.h"
#include "engine/core/Regex.h"
#include "engine/crypto/Crypto.h"
#include "engine/time/Calendar.h"

namespace StringHelper {
namespace {

// Indexed by month number minus one, so the calendar order must stay.
constexpr std::array months = {
    "FormattedDate_January",   "FormattedDate_February", "FormattedDate_March",    "FormattedDate_April",
    "FormattedDate_May",       "FormattedDate_June",     "FormattedDate_July",     "FormattedDate_August",
    "FormattedDate_September", "FormattedDate_October",  "FormattedDate_November", "FormattedDate_December",
};

enum class OnMissing { Skip, Report };

// An absent value is left out but still uses up its number. With an absent first value and 7 as
// the second, "{0}/{1}" becomes "{0}/7".
NamedValues Numbered(const Values& values) {
    NamedValues named;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].text) named.emplace_back(std::to_string(i), *values[i].text);
    }
    return named;
}

// Values go in one after another, each into the result of the one before, so their order can
// matter.
std::string Fill(std::string text, const NamedValues& values, OnMissing onMissing) {
    for (const auto& [name, value] : values) {
        const std::string placeholder = "{" + name + "}";
        if (onMissing == OnMissing::Report && !Strings::Contains(text, placeholder)) FixMe::Log("Fabric");
        text = Strings::Replace(text, placeholder, value);
    }
    return text;
}

}  // namespace

std::string SafeFormat(std::string input, const Values& values) {
    return Fill(std::move(input), Numbered(values), OnMissing::Skip);
}

std::string TranslateSafeFormat(std::string_view key, const Values& values) {
    return TranslateSafeFormat(key, Numbered(values));
}

// For terms that may rightly leave out a placeholder: the same result, without the report.
std::string TranslateSafeFormatNoError(std::string_view key, const Values& values) {
    return SafeFormat(TextProvider::Translate(key), values);
}

std::string TranslateSafeFormat(std::string_view key, const NamedValues& parameters) {
    return Fill(TextProvider::Translate(key), parameters, OnMissing::Report);
}

std::string Localize(DateTime date) {
    const CivilTime civil = Calendar::ToCivil(date);
    // The month's term receives the day as {0} and the year as {1}, so each language sets its own
    // order. March takes months[2].
    return TranslateSafeFormat(months[civil.month - 1], civil.day, civil.year);
}

std::string GetHash(std::string_view url) {
    static const Regex beyondAscii(R"([^\x00-\x7F])");
    // The bytes are joined without padding, so the length varies between 16 and 48 digits.
    return fmt::format("{}", fmt::join(Crypto::Md5(beyondAscii.Replace(url, "?")), ""));
}

std::string ConvertToNumberString(std::string_view str) {
    constexpr size_t GroupLength = 3;
    const size_t length = Strings::Length(str);
    std::string grouped;
    for (size_t i = 0; i < length; ++i) {
        // Counts from the right: a blank goes in where the characters left are a multiple of
        // three. "1234567" gets one at i = 1 (six left) and i = 4 (three left). The test for i > 0
        // keeps "123456" from starting with a blank.
        if (i > 0 && (length - i) % GroupLength == 0) grouped += ' ';
        grouped += Strings::Substring(str, i, 1);
    }
    return grouped;
}

bool HasHTMLTag(std::string_view str, std::string_view tagName) {
    // Finds "<b>" and "<a href=x>", but not "</b>", nor a lone "<a?>". The tag name becomes part
    // of the pattern, so it must hold no regex signs.
    return Regex(fmt::format("<{}(>|.*?[^?]>)", tagName)).IsMatch(str);
}

bool IsValidEmail(std::string_view emailString) {
    constexpr auto Run = R"([a-zA-Z0-9!#$%&'*+/=?^_`{|}~-]+)";
    constexpr auto Label = "[a-zA-Z0-9](?:[a-zA-Z0-9-]*[a-zA-Z0-9])?";
    static const Regex address(fmt::format(R"({0}(?:\.{0})*@(?:{1}\.)+{1})", Run, Label));
    return address.MatchesWhole(emailString);
}

}  // namespace StringHelper

std::string StringExtentions::Capitalize(std::string_view input) {
    // The rest keeps its case: "hELLO" becomes "HELLO".
    return Strings::ToUpper(Strings::Substring(input, 0, 1)) + Strings::Substring(input, 1);
}
