#include <cstdlib>

#include "app/wiring/PauseManager.h"
#include "engine/core/ScopeExit.h"
#include "server/connection/ServerResolver.h"
#include "server/model/RootSubscriptionTypeQueryBuilder.h"
#include "server/model/SocketEvent.h"
#include "tests/server/connection/ConnectionFixture.h"

using namespace Lobby::Connection;
using namespace Schema;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class NetworkConnectionTest : public ConnectionFixture {
protected:
    auto Buy() { return protocol->BuyShopItem(PlatformType::Editor, {}, {}); }

    // Waits for exactly this size, so a list that has already grown past it makes the wait fail.
    void WaitForJournal(const std::string& list, size_t size) {
        WaitFor([&] { return server.Journal(list).size() == size; });
    }

    /// Starts a request that the server will never answer, and waits until it has arrived.
    auto StartHangingRequest() {
        server.Command("fault", {{"kind", "hang"}});
        // Counted before the request starts, so that its arrival is sure to be noticed.
        const size_t earlier = RequestCount();
        const auto request = Buy();
        WaitForJournal("requests", earlier + 1);
        return request;
    }

    void WaitForErrorLine(const std::string& part) {
        // Each look takes the errors out of the log, so unrelated lines that came earlier are gone
        // afterwards as well.
        WaitFor([&] { return testing::Matches(Contains(HasSubstr(part)))(TakeErrors()); });
    }
};

TEST_F(NetworkConnectionTest, TriesThreeTimesThroughEveryKindOfBadReply) {
    const std::string whole = R"({"data": {"buyShopItem": []}})";
    // The second body opens 100,000 nested arrays and closes none, which would exhaust the stack
    // of a parser that recurses without a limit. The third is cut off in transit.
    const std::pair<Json, int> faults[] = {
        {{{"kind", "reply"}, {"status", 500}, {"body", "<h1>Oops</h1>"}}, 500},
        {{{"kind", "reply"}, {"body", R"({"data": {"buyShopItem": )" + std::string(100'000, '[')}}, 200},
        {{{"kind", "truncate"}, {"body", whole}}, 200},
    };
    Connect();
    // Takes copies, since the array is constant and the count is added to each fault.
    for (auto [fault, status] : faults) {
        SCOPED_TRACE(fault["kind"]);
        const size_t earlier = RequestCount();
        // Five faults cover two requests: the first uses up three and fails, the second meets the
        // remaining two and succeeds on its third try, which makes six requests in all.
        fault["count"] = 5;
        server.Command("fault", fault);

        const auto failed = Finish(Buy());
        EXPECT_TRUE(failed.Error);
        EXPECT_EQ(failed.ErrorCode, status);
        EXPECT_EQ(RequestCount(), earlier + 3);
        EXPECT_FALSE(Finish(Buy()).Error) << "the third try succeeds";
        EXPECT_EQ(RequestCount(), earlier + 6);
    }
    // Bad replies alone must not announce a disconnection.
    EXPECT_THAT(announcements, ElementsAre(true));
}

TEST_F(NetworkConnectionTest, FailsWhenTheApiRefusesOrResetsTheConnection) {
    // Three resets spoil all three tries of the first round. In the second round nothing listens
    // at the address, so the connection is refused.
    server.Command("fault", {{"kind", "reset"}, {"count", 3}});
    for (const std::string& api : {info.ApiUrl, std::string("http://127.0.0.1:1/api")}) {
        info.ApiUrl = api;
        Connect();
        EXPECT_TRUE(Finish(Buy()).Error);
        EXPECT_EQ(connection->NetworkError().Value().Code, -1);
    }
}

TEST_F(NetworkConnectionTest, ACodedErrorIsLoggedAndItsDisconnectionTakenBack) {
    Connect();
    // Three replies, one for each try, so that the error is what the caller finally gets.
    AnswerWith(R"({"errors": [{"message": "m", "code": 7, "details": {"hash": "h"}}]})", 3);
    EXPECT_EQ(Finish(Buy()).Errors.at(0).Code, 7);

    const std::vector<std::string> details{"****Error Details******", "Error:  m:(7)", "      Details:", "      hash:h",
                                           "*****End Error Details*****"};
    // The details are logged twice, by themselves and again after the line of the error handler.
    std::vector<std::string> expected = details;
    expected.push_back("HandleNetworkError: ");
    expected.insert(expected.end(), details.begin(), details.end());
    EXPECT_EQ(TakeErrors(), expected);

    StepSeconds(2.1);
    EXPECT_THAT(announcements, ElementsAre(true, false, true));
}

TEST_F(NetworkConnectionTest, EveryListenerHearsACodedErrorAndThenItsResetAndRestsWithTheProperty) {
    Connect();
    std::vector<int64_t> heard;
    const Subscription listening =
        connection->NetworkError().Subscribe([&](const HttpTransport::Error& error) { heard.push_back(error.Code); });
    AnswerWith(R"({"errors": [{"message": "m", "code": 5}]})", 3);
    EXPECT_TRUE(Finish(Buy()).Error);
    TakeErrors();
    // A listener first hears the current value, -1 for no error. Three coded replies to one
    // request then count as a single 5, followed by the reset to -1.
    EXPECT_THAT(heard, ElementsAre(-1, 5, -1));
    EXPECT_EQ(connection->NetworkError().Value().Code, heard.back());
}

TEST_F(NetworkConnectionTest, ATimeOutAbortsOnlyItsOwnRequestAndDoesNotRepeatIt) {
    Connect();
    const auto hanging = StartHangingRequest();
    const auto queued = protocol->GetUser(userId);
    // Just past the time-out of the hanging request. The queued one must not be failed along with
    // it.
    StepSeconds(31);

    ASSERT_TRUE(hanging.IsDone());
    EXPECT_TRUE(hanging.Result().Error);
    // No reply came, so there is no HTTP status to report.
    EXPECT_EQ(hanging.Result().ErrorCode, 0);
    EXPECT_TRUE(Finish(queued));
    WaitFor([&] { return server.Journal("abandoned") == 1; });
    // One hanging and one queued request make two. A time-out is not tried again, in contrast to a
    // bad reply.
    EXPECT_EQ(RequestCount(), 2u);
}

TEST_F(NetworkConnectionTest, ARequestIsAWaitFromHalfASecondOnUntilItAndThoseQueuedBehindItHaveEnded) {
    Connect();
    EXPECT_FALSE(connection->IsWaiting().Value());
    const auto hanging = StartHangingRequest();
    const auto queued = protocol->GetUser(userId);
    StepSeconds(NetworkConnection::WaitNoticeSeconds);
    EXPECT_TRUE(connection->IsWaiting().Value());
    StepSeconds(31);
    ASSERT_TRUE(hanging.IsDone());
    EXPECT_TRUE(Finish(queued));
    EXPECT_FALSE(connection->IsWaiting().Value());
}

TEST_F(NetworkConnectionTest, APauseHoldsRequestsAndTimeOuts) {
    Connect();
    const auto hanging = StartHangingRequest();
    auto& pause = CreateObject("Pause").AddComponent<PauseManager>();
    pause.LeaveApplication();
    const auto waiting = protocol->GetUser(userId);
    // Longer than the 31 seconds that suffice for a time-out elsewhere, yet the request stays
    // pending during the pause.
    StepSeconds(40);
    EXPECT_TRUE(hanging.IsPending());

    pause.ResumeApplication();
    // Two frames are far too short for a new time-out, so the time spent in the pause counts as
    // soon as the application resumes.
    Step(2);
    EXPECT_TRUE(hanging.IsDone());
    EXPECT_TRUE(Finish(waiting));
}

TEST_F(NetworkConnectionTest, DisposalFailsRunningQueuedAndLaterRequests) {
    const std::function<void()> endings[] = {
        [&] { connection->Dispose(); },
        [&] { protocol->Dispose(); },
        [&] { protocol.reset(), connection.reset(); },
    };
    for (const auto& end : endings) {
        Connect();
        // One request is already with the server and the other is queued behind it; both have to
        // end, and the queued one without being sent.
        std::vector requests{StartHangingRequest(), Buy()};
        const size_t sent = RequestCount();
        end();
        // After the third ending there is no protocol left to make a later request with.
        if (protocol) requests.push_back(Buy());

        for (const auto& request : requests) EXPECT_TRUE(Await(request, 1).Error);
        EXPECT_EQ(RequestCount(), sent);
    }
}

TEST_F(NetworkConnectionTest, WithoutASocketAddressRequestsFailAtOnce) {
    // Has to come before Start, which hands `info` to the new connection.
    info.WebSocketUrl.clear();
    Start();
    EXPECT_TRUE(Await(Buy(), 1).Error);
    EXPECT_EQ(RequestCount(), 0u);
}

TEST_F(NetworkConnectionTest, ARequestWaitsUntilTheSocketOpensOrTheConnectionIsDisposed) {
    // Nothing listens at this address, so the socket keeps failing. The real address is kept for
    // the second half.
    const std::string socketUrl = std::exchange(info.WebSocketUrl, "ws://127.0.0.1:1/socket");
    Start();
    const auto abandoned = Buy();
    WaitForErrorLine("refused");
    EXPECT_TRUE(abandoned.IsPending());
    connection->Dispose();
    EXPECT_TRUE(Await(abandoned, 1).Error);

    info.WebSocketUrl = socketUrl;
    server.Command("socketMode", {{"mode", "refuse"}});
    Start();
    const auto patient = Buy();
    WaitForErrorLine("OnError");
    // Covers both halves: neither the abandoned request nor the patient one may reach the server
    // while no socket is open.
    EXPECT_EQ(RequestCount(), 0u);
    server.Command("socketMode", {{"mode", "accept"}});
    EXPECT_FALSE(Finish(patient).Error);
    TakeErrors();
}

TEST_F(NetworkConnectionTest, ReconnectsEverMoreSlowly) {
    info.WebSocketUrl = "nowhere";  // Fails a frame later, with no real clock involved.
    Start();
    // Stops the scaled game clock, so the retries must follow real time and go on while the game
    // stands still.
    Time::SetScale(0);
    const auto nextFailure = [&] {
        // The limit of 130 has to stay above the longest delay, 120.
        EXPECT_TRUE(StepUntil([&] { return !TakeErrors().empty(); }, 130));
        return Time::RealNow();
    };
    double last = nextFailure();
    // The delay doubles from 1 to 64 and then stays at 120 instead of going on to 128. Shorter
    // delays may run up to 1.1 over, the longest only 0.1.
    for (const double delay : {1, 2, 4, 8, 16, 32, 64, 120, 120}) {
        const double waited = nextFailure() - std::exchange(last, Time::RealNow());
        EXPECT_GE(waited, delay);
        EXPECT_LT(waited, delay + (delay < 120 ? 1.1 : 0.1));
    }
}

TEST_F(NetworkConnectionTest, ReplacesASocketThatNeverOpens) {
    server.Command("socketMode", {{"mode", "stall"}});
    Start();
    // A single long frame passes the limit at once and makes the 30.5s in the message exact.
    world->Frame(30.5);
    EXPECT_THAT(TakeErrors(), Contains("Error:  Websocket took too long to connect, reconnecting: 30.5s:(408)"));
    server.Command("socketMode", {{"mode", "accept"}});
    WaitFor([&] { return connection->IsWebsocketConnected(); });
    // The first announcement is already false, since this socket had never opened.
    EXPECT_THAT(announcements, ElementsAre(false, true));
}

TEST_F(NetworkConnectionTest, BothSubscriptionsSurviveDroppedSockets) {
    Start();
    const auto everything = SocketEventQueryBuilder().WithAllFields();
    std::vector<SocketEventPtr> events;
    const auto keep = [&](const SocketEventPtr& event) { events.push_back(event); };
    const auto rewards = connection->Subscribe(RootSubscriptionTypeQueryBuilder().WithNewReward(everything));
    const auto timers = connection->Subscribe(RootSubscriptionTypeQueryBuilder().WithLaunchTimer(everything));
    const auto listening = rewards.Merge(timers).Subscribe(keep);
    // Two subscriptions at first; each new socket has to subscribe to both again, so the count
    // goes to 4 and then 6.
    WaitForJournal("subscriptions", 2);

    server.Command("dropSockets");
    WaitForErrorLine("OnError");
    WaitForJournal("subscriptions", 4);
    // The server puts the access key into its closing reason, and the log must show asterisks in
    // its place.
    server.Command("dropSockets", {{"reason", "bye " + accessKey}});
    WaitForErrorLine("WebSocketConnection OnClose message = bye ***");
    WaitForJournal("subscriptions", 6);
    EXPECT_THAT(announcements, ElementsAre(true, false, true, false, true));

    // An unreadable message must neither close the socket nor keep the next two events from
    // arriving.
    server.Command("sendRaw", {{"text", std::string(100'000, '[')}});
    Finish(protocol->SendFtueReward("tip"));
    server.Command("timer", {{"type", "TICKET"}, {"seconds", 60}});
    // Every event is confirmed to the server, so two confirmations mean that both the reward and
    // the timer have been handled.
    WaitForJournal("confirmed", 2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0]->Reward->Balance);
    EXPECT_TRUE(events[1]->Timer->FinishAt);
    EXPECT_EQ(server.Journal("confirmed")[1],
              (Json{{"event", "confirmed"}, {"name", "launchTimer"}, {"eventUuid", events[1]->EventUuid}}));
}

TEST_F(NetworkConnectionTest, ChecksCertificatesOnBothConnections) {
    const auto makeCertificate = [&](const std::string& name, const std::string& subject) {
        const std::string file = dataFolder.Path() / name;
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN={0} "
            "-addext subjectAltName={1} -out '{2}' -keyout '{2}.key' 2>/dev/null",
            name, subject, file);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    };
    const std::string right = makeCertificate("right", "IP:127.0.0.1");
    const std::string otherHost = makeCertificate("other", "DNS:other.example");
    // Clears the variable however the test ends, so that later tests in the same process do not
    // inherit it.
    const ScopeExit distrust([] { unsetenv("SSL_CERT_FILE"); });

    struct Case {
        std::string served, trusted;
        bool accepted;
    };
    for (const auto& [served, trusted, accepted] :
         {Case{right, right, true}, {right, otherHost, false}, {otherHost, otherHost, false}}) {
        protocol.reset();
        connection.reset();
        Restart();
        // OpenSSL reads this variable when it loads its default trust store, so it is set before
        // the round makes its first connection.
        setenv("SSL_CERT_FILE", trusted.c_str(), 1);
        StandInServer secure(served, served + ".key");
        info = *ServerInfo::Parse(secure.Command("versionFile").dump());
        accessKey = secure.Command("signUp")["accessKey"];

        HttpTransport transport(info.ApiUrl, {{"Authorization", accessKey}});
        EXPECT_EQ(Finish(transport.PerformQuery("{ currentTime }", {})).Data.has_value(), accepted);
        if (accepted) {
            Connect();
        } else {
            Start();
            WaitForErrorLine("certificate verify failed");
            // The handshake fails before anything is sent, so the server sees no request.
            EXPECT_THAT(secure.Journal("requests"), IsEmpty());
        }
    }
}

TEST_F(NetworkConnectionTest, FindsTheServerThroughTheVersionFile) {
    // Only one reply is spoiled, so the first lookup yields nothing and the second reaches the
    // real version file.
    AnswerWith("Not found", 1, 404);
    EXPECT_FALSE(Finish(ServerResolver::ResolveServerInfo(false)));
    EXPECT_EQ(Finish(ServerResolver::ResolveServerInfo(true))->ApiUrl, info.ApiUrl);
}

}  // namespace
