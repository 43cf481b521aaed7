/*
 * Builds the lobby's controllers over a connection that a test scripts. Build lays the test's JSON
 * over a default login state, reads the result as a login reply and hands its parts to the
 * controllers, each made after those it takes. Their requests end in ScriptedConnection::Send,
 * which records the text and answers by root field, while Push feeds events into the streams that
 * Subscribe gives out. Make keeps each object alive until TearDown.
 */
#include "tests/lobby/controllers/ScriptedLobby.h"

#include "app/wiring/MainEventHandler.h"
#include "server/model/RootSubscriptionTypeQueryBuilder.h"
#include "server/model/SocketEvent.h"

using namespace Lobby::Connection;
using namespace Lobby::Controller;

namespace {

constexpr auto DefaultState = R"({
    "currentTime": "2024-03-05T09:30:00Z",
    "user": {"id": 7, "nickname": "Goose", "balance": {"ticket": 5, "trainingTicket": 5, "spin": 2}},
    "configuration": {},
    "challenges": [{"id": 1, "type": "daily", "enabled": true, "duration": 1440, "utcOffset": -7,
                    "startPoint": "2024-03-01T00:00:00Z"}]
})";

}  // namespace

void ScriptedConnection::Push(const std::string& field, const Json& event) {
    _streams[field].Emit(Read<Schema::SocketEventPtr>(event.dump()));
}

Observable<Schema::SocketEventPtr> ScriptedConnection::Subscribe(
    const Schema::RootSubscriptionTypeQueryBuilder& builder) {
    // The subscription is told apart by its query text alone: one that mentions newReward gets
    // that stream, and any other gets launchTimer.
    const bool isReward = Strings::Contains(builder.Build(Formatting::None, 0), "newReward");
    return _streams[isReward ? "newReward" : "launchTimer"];
}

Task<HttpTransport::AnyResult> ScriptedConnection::Send(HttpTransport::Request request, CancellationToken) {
    // Recorded before the waits, so a test can see a request that is still held.
    Sent(request.rootKey).push_back(request.text);
    co_await NextFrame();
    // The lambda copies the field name, and the request goes on once a test erases that name from
    // held. The answer is looked up only afterwards, so it may be written while the request waits.
    co_await WaitUntil([this, field = request.rootKey] { return !held.contains(field); });
    if (unanswered.contains(request.rootKey)) co_return HttpTransport::ReadReply(request, {"{}", 500});

    Json reply{{"data", {{request.rootKey, answers.value(request.rootKey, Json())}}}};
    // A refusal is still a 200 reply, with null data for the field and an error beside it.
    if (!answers.contains(request.rootKey)) reply["errors"] = Json::array({{{"message", "refused"}}});
    co_return HttpTransport::ReadReply(request, {reply.dump(), 200});
}

ScriptedLobby::ScriptedLobby() {
    MainEventHandler::Initialize();
    _listening = MainEventHandler::Instance()->EventStream<MessageEvent>().Subscribe(
        [this](const std::shared_ptr<MessageEvent>& box) { boxes.push_back(box); });
    protocol = Make<ServerProtocol>(server);
    analytics = Make<AnalyticsAggregator>();
}

// Releases in reverse order of making, so a controller goes before those it was built from, and
// all go before the base class tears down.
void ScriptedLobby::TearDown() {
    while (!_owned.empty()) _owned.pop_back();
    EngineTest::TearDown();
}

void ScriptedLobby::Build(std::string_view stateText) {
    Json json = Json::parse(DefaultState);
    // Only top-level members are merged. A state with "user": {"id": 7} replaces the whole default
    // user, so its nickname and balance are gone too.
    json.update(Json::parse(stateText));
    state = Read<ServerProtocol::InitialRequest>(json.dump());

    const auto& configuration = state.Configuration;
    // Dereferenced without a check, so the state must keep a readable currentTime.
    clock = Make<ServerTimeController>(*state.CurrentTime);
    user = Make<UserController>(protocol, configuration, state.User, clock, state.ActionTransactions, analytics);
    timers = Make<TimersController>(protocol, configuration, state.Timers, server, clock, analytics);
    rewards = Make<RewardController>(protocol, server, configuration, user, timers, state.Rewards, analytics, nullptr);
    inbox = Make<InboxController>(protocol, configuration, state.InboxMessages, rewards);
    challenges = Make<ChallengesController>(protocol, configuration, state.Challenges, clock, rewards, user, inbox);
    Settle();
}
