/*
 * Imports sheets of texts into a language source, where a later sheet adds to what earlier ones
 * brought, and checks that a refused sheet leaves no trace.
 */
#include "platform/localization/LanguageSource.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageSource, MergesSheetsWithQuotedCellsAndOptionalColumns) {
    LanguageSource source;
    ASSERT_EQ(source.ImportCsv("\xEF\xBB\xBFKey,Type,Desc,English [en],,French\n"
                               "Hello,Text,a greeting,\"Hi, \"\"goose\"\"\nagain\",skipped,Salut\n\n"
                               "Short,Text\n"
                               "Bye,,,Bye,,Adieu"),
              "");
    // The code en leads "Anglais" to the existing English, so "Farewell" replaces "Bye" while the
    // French text stays. The $ marks German as not enabled.
    ASSERT_EQ(source.ImportCsv("Key,Anglais [en],$German [de]\nBye,Farewell,\"\"\n"), "");

    EXPECT_EQ(source.Translation("Hello", "English"), "Hi, \"goose\"\nagain");
    EXPECT_EQ(source.Translation("Bye", "English"), "Farewell");
    EXPECT_EQ(source.Translation("Bye", "French"), "Adieu");
    EXPECT_EQ(source.Translation("Bye", "German"), "");
    EXPECT_EQ(source.Translation("Short", "English"), "");
    ASSERT_EQ(source.Languages().size(), 3u);
    EXPECT_FALSE(source.FindLanguage("German")->enabled);
}

TEST(LanguageSource, ARefusedSheetChangesNothing) {
    LanguageSource source;
    // The last sheet breaks off after a good row, so nothing may be kept before the whole sheet is
    // read.
    for (const char* sheet : {"", "<html>404</html>", "Name,English\nA,a", "Key,English\nA,a\nB,\"cut o"}) {
        EXPECT_TRUE(source.ImportCsv(sheet).starts_with("Bad Spreadsheet Format.")) << sheet;
    }
    EXPECT_TRUE(source.Languages().empty());
}

}  // namespace
