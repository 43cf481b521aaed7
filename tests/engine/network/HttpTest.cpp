/*
 * Sends real requests to a small server on the loopback interface and looks at both ends of the
 * exchange. A test first tells the server what to serve, then sends, and steps frames in real time
 * until the task is done. The response tells a refusal by the server, which has a status and a
 * body, from a network error, which comes with an empty body.
 */
#include "engine/network/Http.h"

#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

using testing::HasSubstr;

namespace {

class HttpTest : public EngineTest {
protected:
    // Keeps stepping frames while the request is under way, and reads the result after the wait
    // has ended. A wait that runs out is reported as a failure here.
    HttpResponse Fetch(HttpRequest request) {
        const auto task = Http::Send(std::move(request));
        EXPECT_TRUE(StepInRealTimeUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    LoopbackHttpServer server;
};

TEST_F(HttpTest, PostsAndHandsBackAnyStatus) {
    server.Serve("/tea", {.body = "short and stout", .status = 418});
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after "a".
    const std::string body("a\0b", 3);
    const auto response = Fetch({.url = server.Url("/tea?x=1"), .body = body, .headers = {{"Authorization", "key"}}});

    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.body, "short and stout");
    EXPECT_FALSE(response.IsNetworkError());
    // Status 418 is neither a network error nor a success, so the two questions are not opposites.
    EXPECT_FALSE(response.IsSuccess());
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.target, "POST /tea?x=1");
    EXPECT_THAT(request.headers, HasSubstr("Authorization: key\r\n"));
    EXPECT_EQ(request.body, body);
}

TEST_F(HttpTest, FollowsARedirectWithoutTellingAnotherServerTheKey) {
    LoopbackHttpServer other;
    other.Serve("/new", {.body = "here"});
    server.Serve("/old", {.status = 302, .headers = "Location: " + other.Url("/new") + "\r\n"});

    // The header goes to the first server, but the redirect leads to another port and must arrive
    // there without it.
    EXPECT_EQ(Fetch({.url = server.Url("/old"), .headers = {{"Authorization", "key"}}}).body, "here");
    EXPECT_THAT(other.Requests().at(0).headers, Not(HasSubstr("Authorization")));
}

TEST_F(HttpTest, ReportsFailuresWithoutABody) {
    server.Serve("/fine", {.body = "0123456789"});
    server.Serve("/cut", {.body = "half", .cutOff = true});
    server.Serve("/silent", {.silent = true});
    server.Serve("/local", {.status = 302, .headers = "Location: file:///etc/passwd\r\n"});
    server.Serve("/loop", {.status = 302, .headers = "Location: /loop\r\n"});

    // Each of these must fail as a whole. The body of /fine has 10 bytes, one more than maxBytes
    // allows; /cut must not hand over the half it received; /local may not lead to a scheme that
    // is refused when asked for directly; and a line break in a header value would start a header
    // of its own.
    const HttpRequest requests[] = {
        {.url = "http://127.0.0.1:1/"},
        {.url = "file:///etc/passwd"},
        {.url = ""},
        {.url = server.Url("/cut")},
        {.url = server.Url("/local")},
        {.url = server.Url("/loop")},
        {.url = server.Url("/silent"), .timeoutSeconds = 0.05f},
        {.url = server.Url("/fine"), .maxBytes = 9},
        {.url = server.Url("/fine"), .headers = {{"Authorization", "key\r\nInjected: yes"}}},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(HttpTest, FramesRunOnBesideASilentServerUntilCancellationOrQuit) {
    server.Serve("/silent", {.silent = true});
    CancellationSource source;
    const auto cancelled = Http::Send({.url = server.Url("/silent")}, source.Token());
    const auto leftOpen = Http::Send({.url = server.Url("/silent")});
    // Both requests must have reached the server first, so that what is cancelled is under way and
    // not merely queued.
    ASSERT_TRUE(StepInRealTimeUntil([&] { return server.Requests().size() == 2; }));

    StepSeconds(60);
    source.Cancel();
    Step();
    EXPECT_TRUE(cancelled.WasCancelled());
    EXPECT_TRUE(leftOpen.IsPending());
    // Ends the engine with one request still open; its task can be asked afterwards and must say
    // that it was cancelled.
    Restart();
    EXPECT_TRUE(leftOpen.WasCancelled());
}

}  // namespace
