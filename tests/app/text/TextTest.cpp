/*
 * Checks the texts a player reads: the built-in sheets, short forms of numbers and times,
 * fallbacks for missing terms, the choice of language, and small helpers for addresses, tags and
 * dates. Most tests compare a result with its exact text. Some import a small sheet first, which
 * adds its terms to the built-in ones.
 */
#include <ranges>

#include "app/text/ErrorCode.h"
#include "app/text/StringHelper.h"
#include "app/text/TextProvider.h"
#include "app/text/TimeHelpers.h"
#include "engine/storage/Assets.h"
#include "engine/time/Calendar.h"
#include "platform/localization/Csv.h"
#include "platform/localization/Localization.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using namespace TextProvider;
using Texts = EngineTest;

void ExpectEach(std::initializer_list<std::pair<std::string, std::string>> cases) {
    // The calls have all run before the first comparison, and a wrong text does not keep the later
    // pairs from being checked.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Texts, TheBuiltInSheetsAreWellFormedAndAgreeWithEachOther) {
    // A sheet holds one or more languages in its columns, so a term is known by its key and its language.
    std::map<std::pair<std::string, std::string>, std::string> terms;
    for (const std::string& sheet : Assets::List("texts", ".csv")) {
        const std::string text = Assets::Read(sheet);
        EXPECT_TRUE(text.ends_with('\n')) << sheet << " must end its last row, else the game takes it as cut short";
        const auto rows = ParseCsv(text);
        ASSERT_TRUE(rows && !rows->empty()) << sheet;
        const CsvRow& languages = rows->front();
        for (const CsvRow& row : *rows | std::views::drop(1)) {
            // This must stop the test, because a longer row would read past the end of the
            // languages below.
            ASSERT_EQ(row.size(), languages.size()) << sheet << ": " << row[0] << " has an unquoted comma";
            for (size_t column = 1; column < row.size(); ++column) {
                // The first text for a key and language is kept. The same text again is fine, a
                // different one is a conflict.
                const auto [term, added] = terms.try_emplace({row[0], languages[column]}, row[column]);
                EXPECT_TRUE(added || term->second == row[column]) << sheet << " redefines " << row[0];
            }
        }
    }
    // Guards against a pass in which no sheets were found.
    EXPECT_GT(terms.size(), 100u);
}

TEST_F(Texts, NumbersAndTimesTakeTheirShortForms) {
    // Values are cut and not rounded: 999'999 gives 999k and 59.5 s gives 00:59. ConvertTime
    // leaves out parts that are zero and drops minutes once there are days, so 24 h 5 min is "1
    // d", while FormatTimeSpan keeps zeros after its first part. Hours turn into days late in the
    // value and word pair: 30 h stays in hours, 49 h becomes 2 days.
    ExpectEach({
        {RoundNumber(999), "999"},
        {RoundNumber(999'999), "999k"},
        {RoundNumber(1'000'999), "1m"},
        {RoundNumber(1'234'567), "1m 234k"},
        {ConvertTime(24h + 5min), "1 d"},
        {ConvertTime(53h), "2 d 5 h"},
        {ConvertTime(3min), " 3 m"},
        {ConvertTime(4min + 30s), " 4 m 30 s"},
        {ConvertTime(-90s), "0 s"},
        {FormatTimeSpan(45s), "45s"},
        {FormatTimeSpan(59min + 59s), "59m 59s"},
        {FormatTimeSpan(1h), "1h 0m 0s"},
        {GetMinutesHoursOrDaysValueLeft(30h) + GetMinutesHoursOrDaysWordLeft(30h), "30hours"},
        {GetMinutesHoursOrDaysValueLeft(49h) + GetMinutesHoursOrDaysWordLeft(49h), "2days"},
        {GetMinutesHoursOrDaysValueLeft(40min) + GetMinutesHoursOrDaysWordLeft(40min), "40minutes"},
        {TimeFormatterHelper::GetFormattedGameTime(75.4f), "01:15"},
        {TimeFormatterHelper::GetFormattedGameTime(2.5f), "00:02"},
        {TimeFormatterHelper::GetFormattedGameTime(59.5f), "00:59"},
        {StringHelper::Localize(Calendar::FromCivil({2024, 3, 5})), "March 5, 2024"},
        {StringHelper::ConvertToNumberString("1234567"), "1 234 567"},
        {StringHelper::ConvertToNumberString("123456"), "123 456"},
    });
}

TEST_F(Texts, MissingTermsAndValuesLeaveSomethingReadable) {
    using StringHelper::TranslateSafeFormat;
    // The last key has nothing after its underscore. It is the general title used when a reward
    // has none of its own.
    Localization::Current().ImportCsv("Key,English\nof,{1} of {0}\nhi,Hi {name}\nmilestone_title_,Well done\n");
    // An unknown key is shown between angle brackets, and a reward type without a term by its bare
    // name. In the format "{1} of {0}", the values 3 and 5 give "5 of 3"; a spare value is
    // ignored, and a missing one leaves its placeholder in the text.
    ExpectEach({
        {Translate("nothing"), ">nothing<"},
        {GetPlayerSuccess(912), ">Player_Success_912<"},
        {GetRewardTypeName("egg"), "egg"},
        {GetMilestoneRewardTitle("egg"), "Well done"},
        {TranslateSafeFormat("of", 3, 5, "spare"), "5 of 3"},
        {TranslateSafeFormat("of", std::nullopt, 5), "5 of {0}"},
        {TranslateSafeFormat("hi", StringHelper::NamedValues{{"name", "Gus"}}), "Hi Gus"},
        {GetNickname("", 7), "Player7"},
        {Vex::Errors::ErrorCode::ToLocalizedString(Vex::Errors::ErrorCode::ErrorCodes{7}), ""},
        {StringExtentions::Capitalize("éclair"), "Éclair"},
        {StringHelper::GetHash("café"), "5148391777225272179737915513795156133122"},
    });
}

TEST_F(Texts, AChosenLanguageIsRememberedAndFallsBackOnEnglish) {
    constexpr auto Sheet = "Key,Hebrew [he-IL]\nscore,אב 12\n";
    Localization::Current().ImportCsv(Sheet);
    int changes = 0;
    Localization::Current().LanguageChanged().Subscribe([&] { ++changes; }).AddTo(CreateObject("Listener"));
    Localization::Current().SetLanguageAndCode("Hebrew", "he-IL");
    Localization::Current().SetLanguageAndCode("Hebrew", "he-IL");
    // Choosing the language that is already set must not notify again.
    EXPECT_EQ(changes, 1);

    Restart();
    // The new run does not have the Hebrew sheet yet, so English is used. Importing the sheet
    // brings the remembered choice back.
    EXPECT_EQ(Localization::Current().CurrentLanguage(), "English");
    Localization::Current().ImportCsv(Sheet);
    // The text is turned round for drawing from left to right, but the digits keep their order: 12
    // does not become 21.
    EXPECT_EQ(Translate("score"), "12 בא");
    EXPECT_EQ(Translate("Button_OK"), "OK");
}

TEST_F(Texts, RecognisesAddressesAndTags) {
    for (const char* good : {"a@b.c", "First.Last+tag@Sub-domain.Example.org"}) {
        EXPECT_TRUE(StringHelper::IsValidEmail(good)) << good;
    }
    // These fail for a domain without a dot, two dots in a row, a leading hyphen, a space and a
    // line break at the end.
    for (const char* bad : {"", "a@b", "a..b@c.d", "a@-b.c", "a b@c.d", "a@b.c\n"}) {
        EXPECT_FALSE(StringHelper::IsValidEmail(bad)) << bad;
    }
    EXPECT_TRUE(StringHelper::HasHTMLTag("a <color=red>b", "color"));
    // A tag may carry a value, but its name must match in case.
    EXPECT_FALSE(StringHelper::HasHTMLTag("a <Color>b", "color"));
}

TEST_F(Texts, AWeekNeverStartsAfterTheGivenDay) {
    const DateTime sunday = Calendar::FromCivil({2024, 3, 10, 15, 30});
    // The 10th is a Sunday, so a week from Monday began six days before, on the 4th. A week from
    // Sunday starts that same day, with the time set back to midnight.
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(sunday, std::chrono::Monday), Calendar::FromCivil({2024, 3, 4}));
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(sunday, std::chrono::Sunday), Calendar::FromCivil({2024, 3, 10}));
}

}  // namespace
