/*
 * Starts the app with the address of a text sheet and checks which label wins: the downloaded, the
 * cached or the built-in one. The loader stores an address next to the cached file and uses the
 * cache when the two fit together, so the tests damage one or the other and count requests.
 */
#include "app/text/LocalizationLoader.h"

#include "app/text/TextProvider.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

class SheetLoader : public EngineTest {
protected:
    // Rows end in different ways here, with CR alone and with CR and LF.
    SheetLoader() { server.Serve("/sheet", {.body = "Key,English\r\nButton_OK,Honk\rExtra,More\r\n"}); }

    /// Starts the app afresh, and gives its OK label.
    std::string Launch(const std::string& url) {
        Restart();
        const Task<> init = LocalizationLoader::Init(url);
        EXPECT_TRUE(StepInRealTimeUntil([&] { return init.IsDone(); }));
        return TextProvider::Translate("Button_OK");
    }
    static std::string TrustedUrl() { return StoredSettings::GetText(LocalizationLoader::LocalizationUrlKey); }

    LoopbackHttpServer server;
    const std::string url = server.Url("/sheet");
};

TEST_F(SheetLoader, DownloadsOnceAndThenUsesTheCache) {
    EXPECT_EQ(Launch(url), "Honk");
    // The sheet lacks this key, so the built-in text must still be there.
    EXPECT_EQ(TextProvider::Translate("Button_Quit"), "Quit");
    EXPECT_EQ(Launch(""), "OK");
    EXPECT_EQ(Launch(url), "Honk");
    EXPECT_EQ(server.Requests().size(), 1u);

    // The stored address remains, but without its file it must not count as a cache.
    std::filesystem::remove(LocalizationLoader::GetLocalFilePath());
    EXPECT_EQ(Launch(url), "Honk");
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(SheetLoader, AnyFailureLeavesTheBuiltInSheetAndNoTrust) {
    server.Serve("/cut", {.body = "Key,English\nButton_OK,Half\n", .cutOff = true});
    ASSERT_TRUE(Files::Write(dataFolder.Path() / "local", "Key,English\nButton_OK,Local\n"));
    for (const auto& bad :
         {server.Url("/404"), server.Url("/cut"), "file://" + (dataFolder.Path() / "local").string()}) {
        // A good start first, so that there is trust for the bad address to take away.
        Launch(url);
        EXPECT_EQ(Launch(bad), "OK") << bad;
        EXPECT_EQ(TrustedUrl(), "") << bad;
    }

    Launch(url);
    ASSERT_TRUE(Files::Write(LocalizationLoader::GetLocalFilePath(), "garbage"));
    // The garbage costs one start with the built-in text; the next one downloads again.
    EXPECT_EQ(Launch(url), "OK");
    EXPECT_EQ(Launch(url), "Honk");
}

TEST_F(SheetLoader, AnUnfinishedDownloadOrSaveIsNotTrusted) {
    Launch(url);
    server.Serve("/slow", {.silent = true});
    LocalizationLoader::Init(server.Url("/slow"));
    // The old address must be gone before the download ends, since the app may be closed at any
    // moment.
    EXPECT_EQ(TrustedUrl(), "");

    std::filesystem::remove(LocalizationLoader::GetLocalFilePath());
    // A folder that is not empty blocks the file's path, so saving fails while the downloaded text
    // still serves this run.
    std::filesystem::create_directories(LocalizationLoader::GetLocalFilePath() / "in the way");
    EXPECT_EQ(Launch(url), "Honk");
    EXPECT_EQ(TrustedUrl(), "");
}

}  // namespace
