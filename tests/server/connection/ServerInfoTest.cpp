/*
 * Checks how the text of the version file becomes a ServerInfo, how the notice of a disabled
 * server is translated, and how addresses are built from the settings. The parsing tests go
 * through ParseWith, which lays the members under test over two valid addresses, so a case states
 * only what differs. The other tests fill a notice or the shared Settings by hand before they call
 * the code.
 */
#include "app/Settings.h"
#include "app/text/TextProvider.h"
#include "engine/core/Json.h"
#include "server/connection/ServerResolver.h"
#include "tests/support/EngineTest.h"

using namespace Lobby::Connection;

namespace {

using ServerInfoTest = EngineTest;

// The update replaces a default only when the key is spelled exactly alike; a key in another case
// is added beside it.
std::shared_ptr<ServerInfo> ParseWith(const std::string& members) {
    Json file{{"apiUrl", "https://host/api"}, {"SessionsUrl", "https://host/sessions"}};
    file.update(Json::parse("{" + members + "}"));
    return ServerInfo::Parse(file.dump());
}

TEST_F(ServerInfoTest, ReadsAnyCaseAndKeepsDefaults) {
    const auto info = ParseWith(R"("pointsforspin": 50, "WebSocketUrl": "wss://host/socket", "Other": [],
                                   "ScheduledGamesConfig": {"GameOverrides": ["Zavrik"]})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->PointsForSpin, 50);
    // Neither this limit nor the query count of 7 stands in the text, so both are defaults, the
    // second one inside an object that the text gives only in part.
    EXPECT_EQ(info->ContinueLimit, 1);
    EXPECT_EQ(info->WebSocketUrl, "wss://host/socket");
    EXPECT_EQ(info->ScheduledGamesConfig->ScheduledGameQueryCount, 7);
    EXPECT_THAT(info->ScheduledGamesConfig->GameOverrides, testing::ElementsAre("Zavrik"));
    EXPECT_FALSE(info->ServerDisabled);
}

TEST_F(ServerInfoTest, RejectsBrokenFilesAndDropsAddressesThatLeaveTheWeb) {
    // Each case alone makes Parse return null: an empty required address, one outside the web, a
    // limit that is no number, and a bool in place of an object.
    for (const char* members : {R"("SessionsUrl": "")", R"("apiUrl": "file:///etc/passwd")", R"("ContinueLimit": "x")",
                                R"("ServerDisabled": true)"}) {
        EXPECT_FALSE(ParseWith(members)) << members;
    }
    // Optional addresses are treated more mildly: the file is accepted and the address emptied.
    // The socket address is dropped even for https. The joined text is empty only if all three
    // parts are.
    const auto info = ParseWith(R"json("LocalizationURL": "file:///etc/passwd", "WebSocketUrl": "https://host",
                                       "ServerDisabled": {"Button_AndroidUrl": "javascript:alert(1)"})json");
    EXPECT_EQ(info->LocalizationURL + info->WebSocketUrl + info->ServerDisabled->GetButtonUrl(), "");
}

TEST_F(ServerInfoTest, TranslatesTheNotice) {
    const std::pair<const char*, std::string> cases[] = {
        {"maintenance", "Maintenance"},
        {"1", "Update"},
        {"NOTIFICATION", "Notification"},
        {"4", "Invalid"},
        {"", "Invalid"},
    };
    std::map<int32_t, std::string> hashes;
    for (const auto& [text, name] : cases) {
        ServerDisabledReason notice;
        notice.MessageType = text;
        notice.Init();
        EXPECT_EQ(EnumName(notice.messageType()), name);
        EXPECT_EQ(notice.translatedMessage(), TextProvider::Translate("ServerMessage_" + name));
        EXPECT_FALSE(notice.translatedMessage().starts_with('>'));
        EXPECT_EQ(notice.GetButtonText(), TextProvider::Translate("Button_OK"));
        hashes[notice.messageHash()] = name;
    }
    // Five inputs give four hashes, because "4" and the empty text both end as Invalid.
    EXPECT_EQ(hashes.size(), 4u);
}

TEST_F(ServerInfoTest, BuildsAddressesFromTheSettings) {
    Settings::Current().versionFileHost = "https://files";
    Settings::Current().debugHostPattern = "{0}.game.example";
    using ServerResolver::FetchCorrectUrlVersion;
    EXPECT_EQ(FetchCorrectUrlVersion("prod", false, "1.12.3"), "https://files/version/prod-1.12.3/version_v2.json");
    // With the flag set, 1.12.3 is looked up as 1.1.0, and a version with no second part throws.
    EXPECT_EQ(FetchCorrectUrlVersion("prod", true, "1.12.3"), "https://files/version/prod-1.1.0/version_v2.json");
    EXPECT_THROW(FetchCorrectUrlVersion("prod", true, "1"), std::out_of_range);

    ServerInfo info;
    EXPECT_EQ(ServerResolver::ResolveServerInfoDebug("dev", info).WebSocketUrl, "wss://dev.game.example/socket");
}

}  // namespace
