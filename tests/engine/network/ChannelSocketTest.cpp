/*
 * Drives a channel over a fake transport that records what is sent and lets a test play the
 * server. The fixture connects, opens the connection and joins one channel, so each test begins
 * with a join that awaits its answer. From there replies, errors and passing time decide what goes
 * out next, which Events lists in order.
 */
#include "engine/network/ChannelSocket.h"

#include "engine/network/Channel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeChannelTransport.h"

using testing::ElementsAre;

namespace {

class ChannelSocketTest : public EngineTest {
protected:
    ChannelSocketTest() {
        socket.Connect("wss://host/socket", {{"access_key", "a+b/c=&"}});
        transport->Handlers().onOpen();
        channel = socket.MakeChannel("room");
        channel->Join();
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const Json& message : transport->sent) events.push_back(message["event"]);
        return events;
    }

    // Must be declared before the socket, whose initializer uses it.
    std::shared_ptr<FakeChannelTransport> transport = std::make_shared<FakeChannelTransport>();
    ChannelSocket socket{transport};
    std::shared_ptr<Channel> channel;
};

TEST_F(ChannelSocketTest, HoldsPushesUntilJoinedAndBeatsOnTheRealClock) {
    EXPECT_THAT(transport->uris, ElementsAre("wss://host/socket/websocket?access_key=a%2Bb%2Fc%3D%26"));
    channel->Push("hello", {{"a", 1}});
    EXPECT_THAT(Events(), ElementsAre("phx_join"));

    transport->Reply("ok");
    EXPECT_EQ(transport->sent.back().dump(), R"({"topic":"room","event":"hello","ref":"2","payload":{"a":1}})");

    // With game time stopped the heartbeat still has to come, so it cannot depend on scaled time.
    Time::SetScale(0);
    StepSeconds(31);
    EXPECT_THAT(Events(), ElementsAre("phx_join", "hello", "heartbeat"));
    EXPECT_EQ(transport->sent.back()["topic"], "phoenix");
}

TEST_F(ChannelSocketTest, JoinsAgainAfterARefusalOrSilenceAndDropsStalePushes) {
    channel->Push("stale", {});
    transport->Reply("error");
    StepSeconds(1.1);
    EXPECT_THAT(Events(), ElementsAre("phx_join", "phx_join"));

    // The second join gets no answer, so a third follows. "fresh" waits for its reply, while
    // "stale", pushed before the refusal, is never sent.
    StepSeconds(11.1);
    channel->Push("fresh", {});
    transport->Reply("ok");
    EXPECT_THAT(Events(), ElementsAre("phx_join", "phx_join", "phx_join", "fresh"));
}

TEST_F(ChannelSocketTest, FallsSilentOnceTheConnectionIsLost) {
    transport->Handlers().onError("reset");
    channel->Push("lost", {});
    // Long enough for heartbeats and new joins, had the socket still been trying.
    StepSeconds(60);
    EXPECT_EQ(socket.State(), SocketState::Closed);
    EXPECT_THAT(Events(), ElementsAre("phx_join"));
}

}  // namespace
