/// The lobby's controllers on a virtual clock, over a connection whose answers the test writes.
#pragma once

#include <set>

#include "app/analytics/AnalyticsAggregator.h"
#include "app/wiring/MessageEvents.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/InboxController.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/TimersController.h"
#include "lobby/controllers/UserController.h"
#include "server/model/RootQueryType.h"
#include "tests/support/EngineTest.h"

class ScriptedConnection : public Lobby::Connection::INetworkConnection, public Tracked {
public:
    /// By root field. A field without an answer is refused.
    Json answers = Json::object();
    /// Root fields whose requests get no readable reply, as from a server that has failed.
    std::set<std::string> unanswered;
    /// Root fields whose replies wait while they are listed here, as from a slow server.
    std::set<std::string> held;

    /// The texts of the requests for this root field so far.
    std::vector<std::string>& Sent(const std::string& field) { return _sent[field]; }
    void Push(const std::string& field, const Json& event);

    Observable<Schema::SocketEventPtr> Subscribe(const Schema::RootSubscriptionTypeQueryBuilder& builder) override;
    void SetCancellationCallback(std::function<void()>) override {}
    void CancelRunningRequest() override {}

protected:
    /// Answers a frame later.
    Task<Lobby::Connection::HttpTransport::AnyResult> Send(Lobby::Connection::HttpTransport::Request request,
                                                           CancellationToken token) override;

private:
    std::map<std::string, std::vector<std::string>> _sent;
    std::map<std::string, Subject<Schema::SocketEventPtr>> _streams;
};

/// A record or a list of records, from JSON text.
template <class T>
T Read(std::string_view text) {
    T value{};
    EXPECT_TRUE(ReadJson(Json::parse(text), value));
    return value;
}

class ScriptedLobby : public EngineTest {
protected:
    static constexpr int PlayerId = 7;

    ScriptedLobby();
    void TearDown() override;

    /// Builds the controllers from a login's state, whose members replace the defaults.
    void Build(std::string_view stateText = "{}");
    /// Lets a short chain of requests be answered.
    void Settle() { Step(10); }
    int Tickets() const { return user->User.Balance.Ticket().Value(); }

    /// A controller that goes with the others, before the world does.
    template <class T, class... Arguments>
    Ref<T> Make(Arguments&&... arguments) {
        const auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        _owned.push_back(made);
        return *made;
    }

    std::shared_ptr<ScriptedConnection> server = std::make_shared<ScriptedConnection>();
    Lobby::Connection::ServerProtocol::InitialRequest state;
    Ref<Lobby::Connection::ServerProtocol> protocol;
    Ref<AnalyticsAggregator> analytics;
    Ref<Lobby::Controller::ServerTimeController> clock;
    Ref<Lobby::Controller::UserController> user;
    Ref<Lobby::Controller::TimersController> timers;
    Ref<Lobby::Controller::RewardController> rewards;
    Ref<Lobby::Controller::InboxController> inbox;
    Ref<Lobby::Controller::ChallengesController> challenges;
    /// Every message box asked for so far.
    std::vector<std::shared_ptr<MessageEvent>> boxes;

private:
    std::vector<std::shared_ptr<Tracked>> _owned;
    Subscription _listening;
};
