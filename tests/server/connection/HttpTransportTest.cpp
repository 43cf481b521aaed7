/*
 * Sends typed requests to a local HTTP server that gives prepared replies, and checks what the
 * transport makes of each body. The replies go out with status 500, so a result that counts as a
 * success shows that the body alone decides.
 */
#include "server/connection/HttpTransport.h"

#include "server/model/Reward.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

using Lobby::Connection::HttpTransport;

namespace {

class HttpTransportTest : public EngineTest {
protected:
    HttpTransport::Result<Schema::RewardPtr> Ask(const std::string& reply, const std::string& rootKey) {
        server.Serve("/api", {.body = reply, .status = 500});
        const auto task =
            transport.PerformTypedRequest<Schema::RewardPtr>(HttpTransport::RequestType::Query, "{ a }", {}, rootKey);
        EXPECT_TRUE(StepInRealTimeUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // Declared before the transport, which needs the server's address when it is made.
    LoopbackHttpServer server;
    HttpTransport transport{server.Url("/api"), {}};
};

TEST_F(HttpTransportTest, JudgesTheBodyAndNotTheStatus) {
    struct Case {
        const char* reply;
        const char* rootKey;
        bool hasValue, error;
        size_t errors;
    };
    // A root that is null beside an error gives no value but is no failure, while data that is
    // null as a whole, a missing root or a root of the wrong type is one. A failure can come with
    // an empty error list, as when only "b" is there and "a" was asked for.
    const Case cases[] = {
        {R"({"data": {"a": {"id": 1}}})", "a", true, false, 0},
        {R"({"data": {"a": null}, "errors": [{}]})", "a", false, false, 1},
        {R"({"data": {"a": null}, "errors": [{}]})", "", true, false, 1},
        {R"({"data": null, "errors": [{}]})", "a", false, true, 1},
        {R"({"data": null, "errors": [{}]})", "", false, false, 1},
        {R"({"errors": [{}, {}]})", "", false, true, 2},
        {R"({"data": {"b": {}}})", "a", false, true, 0},
        {R"({"data": {"a": true}})", "a", false, true, 0},
        {"[]", "", false, true, 0},
        {"", "a", false, true, 0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(std::string(expected.reply) + " " + expected.rootKey);
        const auto result = Ask(expected.reply, expected.rootKey);
        EXPECT_EQ(result.Value != nullptr, expected.hasValue);
        EXPECT_EQ(result.Error, expected.error);
        EXPECT_EQ(result.Errors.size(), expected.errors);
        // Carries the HTTP status even when the request succeeded, so it cannot serve as a test
        // for failure.
        EXPECT_EQ(result.ErrorCode, 500);
    }
}

TEST_F(HttpTransportTest, KeepsTheRestOfAnErrorWhoseCodeIsAWord) {
    const auto result = Ask(R"({"errors": [{"code": "denied", "message": "m", "details": {"hash": 1},
                                            "locations": [{"line": 2, "column": 3}], "path": ["a", 0]}]})",
                            "a");
    // A code that is not a number becomes 0 and the other fields survive. `Json{{"hash", 1}}` is
    // an object, because its only element is a pair that begins with a string, while `Json{"a",
    // 0}` is an array of two.
    const HttpTransport::Error expected{0, Json{{"hash", 1}}, "m", {{.Column = 3, .Line = 2}}, Json{"a", 0}};
    EXPECT_EQ(result.Errors.at(0), expected);
}

}  // namespace
