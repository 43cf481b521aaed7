/*
 * Fetches pictures from a local server and counts its requests to tell a cached answer from a
 * download. The manager keeps a copy in memory and one in a file; a Restart clears the first and
 * leaves the second. Each picture has its own width, so the width shows which one came.
 */
#include "app/util/DownloadManager.h"

#include "engine/graphics/Texture.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

class DownloadManagerTest : public EngineTest {
protected:
    /// The picture's width, or 0 when none came.
    int Fetch(const std::string& url) {
        // The optional tells a callback without a picture, which gives 0, from a callback that did
        // not come, which gives -1.
        std::optional<int> width;
        DownloadManager::instance()->FetchTexture(url,
                                                  [&](const auto& texture) { width = texture ? texture->Width() : 0; });
        EXPECT_TRUE(StepInRealTimeUntil([&] { return width.has_value(); }));
        return width.value_or(-1);
    }

    static std::string FileOf(const std::string& url) {
        return DownloadManager::GetDirectoryPath() + DownloadManager::RemoveSpecialCharacters(url);
    }

    LoopbackHttpServer server;
};

TEST_F(DownloadManagerTest, EachPictureIsDownloadedOnceAlsoAcrossStartsUnlessItsFileIsDamaged) {
    server.Serve("/a", {Bitmap(3, 2).EncodePng()});
    server.Serve("/b", {Bitmap(5, 2).EncodePng()});
    // Two starts with two rounds of two pictures make eight fetches but only two requests. In the
    // second start, the first round has to use the files.
    for (int start = 0; start < 2; ++start) {
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(Fetch(server.Url("/a")), 3);
            EXPECT_EQ(Fetch(server.Url("/b")), 5);
        }
        Restart();
    }
    EXPECT_EQ(server.Requests().size(), 2u);

    // The loop ended with a restart, so no copy in memory can hide the damaged file.
    ASSERT_TRUE(Files::Write(FileOf(server.Url("/a")), "damaged"));
    EXPECT_EQ(Fetch(server.Url("/a")), 3);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(DownloadManagerTest, TheMemoryCopyIsFoundUnderTheKeyItWasStoredByAndTwoFetchesAtOnceAskTwice) {
    server.Serve("/a", {Bitmap(3, 2).EncodePng()});
    int widths = 0;
    // Both fetches begin before a frame is stepped, so neither finds a copy left by the other.
    for (int fetch = 0; fetch < 2; ++fetch) {
        DownloadManager::instance()->FetchTexture(server.Url("/a"),
                                                  [&](const auto& texture) { widths += texture->Width(); });
    }
    ASSERT_TRUE(StepInRealTimeUntil([&] { return widths == 6; }));
    EXPECT_EQ(server.Requests().size(), 2u);

    // Only the copy in memory can still give the picture.
    ASSERT_TRUE(Files::Write(FileOf(server.Url("/a")), "damaged"));
    EXPECT_EQ(Fetch(server.Url("/a")), 3);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(DownloadManagerTest, FailuresAndOtherSchemesGiveNothingAndCacheNothing) {
    server.Serve("/text", {"no picture"});
    const std::string local = dataFolder.Path() / "private.png";
    // The file holds a valid picture, so a width of 0 shows that the address was refused and not
    // the content.
    ASSERT_TRUE(Files::Write(local, Bitmap(3, 2).EncodePng()));
    for (const std::string& url : {server.Url("/missing"), server.Url("/text"), "file://" + local, local}) {
        EXPECT_EQ(Fetch(url), 0) << url;
    }
    // Failed fetches do not even create the folder.
    EXPECT_FALSE(std::filesystem::exists(DownloadManager::GetDirectoryPath()));
    // Letters, digits, dots and underscores stay, while slashes go, so the dots cannot lead to
    // another folder.
    EXPECT_EQ(DownloadManager::RemoveSpecialCharacters("https://a.b/../c_d-é.png?x=1"), "httpsa.b..c_d.pngx1");
}

}  // namespace
