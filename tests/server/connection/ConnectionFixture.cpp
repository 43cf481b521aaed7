#include "tests/server/connection/ConnectionFixture.h"

#include "app/Settings.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"

using namespace Lobby::Connection;

ConnectionFixture::ConnectionFixture() : info(*ServerInfo::Parse(server.Command("versionFile").dump())) {
    Settings::Current().versionFileHost = server.GameSettings()["versionFileHost"];
    Settings::Current().scoreKey = server.GameSettings()["scoreKey"];

    const Json session = server.Command("signUp");
    accessKey = session["accessKey"];
    userId = session["userId"];

    // Comes before any connection exists, so that the first announcement is recorded as well.
    MainEventHandler::Initialize();
    _listening = MainEventHandler::Instance()
                     ->EventStream<NetworkConnectionEvent>()
                     .Map([](const auto& event) { return event->connected; })
                     .Changes()
                     .Subscribe([this](bool connected) { announcements.push_back(connected); });
}

void ConnectionFixture::TearDown() {
    EXPECT_EQ(server.Journal("rejected"), Json::array());
    // Looks for the first 8 characters only, so a shortened key in the log is caught too.
    EXPECT_THAT(LogLines(), Each(Not(testing::HasSubstr(accessKey.substr(0, 8)))));
    EngineTest::TearDown();
}

void ConnectionFixture::Start() {
    // A second call replaces the earlier connection and protocol.
    connection = std::make_shared<NetworkConnection>(info, accessKey);
    protocol = std::make_unique<ServerProtocol>(connection);
}

void ConnectionFixture::Connect() {
    Start();
    WaitFor([this] { return connection->IsWebsocketConnected(); });
}

void ConnectionFixture::AnswerWith(const std::string& body, int count, int status) {
    server.Command("fault", {{"kind", "reply"}, {"body", body}, {"count", count}, {"status", status}});
}
