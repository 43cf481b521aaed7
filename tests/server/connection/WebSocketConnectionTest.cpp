/*
 * Checks the subscription socket through a fake transport that records what is sent and lets a
 * test call the open, message and error handlers itself. The fixture opens the socket and answers
 * the join before a test subscribes, and Receive wraps event data in a frame. The tests then count
 * and read the sent messages, so their order matters.
 */
#include "server/connection/WebSocketConnection.h"

#include "server/model/RootSubscriptionTypeQueryBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeChannelTransport.h"

using Lobby::Connection::WebSocketConnection;
using namespace Schema;

namespace {

class WebSocketConnectionTest : public EngineTest {
protected:
    WebSocketConnectionTest() { Open(); }

    void Open() {
        transport->Handlers().onOpen();
        transport->Reply("ok");
    }

    Observable<SocketEventPtr> SubscribeToRewards() {
        const auto uuid = SocketEventQueryBuilder().WithEventUuid();
        return connection->Subscribe(RootSubscriptionTypeQueryBuilder().WithNewReward(uuid));
    }

    // The data is pasted in as text and not checked, which lets a test send broken JSON inside the
    // frame.
    void Receive(const std::string& data, const std::string& topic = "__absinthe__:doc:1") {
        transport->Handlers().onMessage(R"({"topic":")" + topic + R"(","payload":{"result":{"data":)" + data + "}}}");
    }

    // Declared before the connection, whose initializer uses it; members are built in the order of
    // declaration.
    std::shared_ptr<FakeChannelTransport> transport = std::make_shared<FakeChannelTransport>();
    // An optional, so that a test can destroy the connection while a message is being handled.
    std::optional<WebSocketConnection> connection{std::in_place, "wss://host", "secret", transport};
};

TEST_F(WebSocketConnectionTest, SharesOneSubscriptionAndConfirmsEveryWellFormedEvent) {
    int heard = 0;
    const auto first = SubscribeToRewards().Subscribe([&] { ++heard; });
    const auto second = SubscribeToRewards().Subscribe([] { throw std::runtime_error("swallowed"); });
    // Message 0 is the join and message 1 the document, so the second subscriber sent nothing.
    ASSERT_EQ(transport->sent.size(), 2u);
    EXPECT_EQ(transport->sent[1]["payload"].dump(), R"({"query":"subscription{newReward{eventUuid}}"})");

    // A topic without the last part, a foreign topic and malformed data are all dropped without a
    // confirmation.
    Receive(R"({"newReward":{}})", "__absinthe__:doc");
    Receive(R"({"newReward":{}})", "elsewhere");
    for (const char* malformed : {"{}", "null", "[{}]", R"({"newReward":null})", "{"}) Receive(malformed);
    EXPECT_EQ(transport->sent.size(), 2u);

    Receive(R"({"newReward":{}})");
    Receive(R"({"wonGold":{"eventUuid":"u"}})");
    EXPECT_EQ(heard, 1);
    // Message 2 confirmed the reward, although one subscriber threw. Message 3 confirms wonGold,
    // which nobody subscribed to, and leaves heard at 1.
    EXPECT_EQ(transport->sent.at(3)["event"], "__absinthe__:control");
    EXPECT_EQ(transport->sent.at(3)["payload"].dump(), R"({"event":"confirmed","name":"wonGold","eventUuid":"u"})");
}

TEST_F(WebSocketConnectionTest, OnlyAShutDownSocketIsReplacedAtOnce) {
    SubscribeToRewards();
    transport->Handlers().onError("The socket has been shut down");
    Open();
    EXPECT_EQ(transport->sent.size(), 4u) << "the join and the document, twice";

    // Any other error leaves the socket closed, with no third address tried at once. The text
    // contains the full address, and the log must show the key as asterisks.
    transport->Handlers().onError("cannot reach " + transport->uris.back());
    EXPECT_EQ(connection->SocketState(), SocketState::Closed);
    EXPECT_EQ(transport->uris.size(), 2u);
    EXPECT_EQ(TakeErrors().at(1),
              "WebSocketConnection OnError message = cannot reach wss://host/websocket?access_key=***");
}

TEST_F(WebSocketConnectionTest, ASubscriberMayDestroyTheConnection) {
    // The reset runs inside Receive, so whatever follows the callback there can no longer use the
    // connection.
    const auto listening = SubscribeToRewards().Subscribe([&] { connection.reset(); });
    Receive(R"({"newReward":{}})");
    EXPECT_FALSE(connection);
}

}  // namespace
