/// A player of a fresh stand-in server, connected to it over real sockets.
#pragma once

#include "server/connection/NetworkConnection.h"
#include "server/connection/ServerProtocol.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StandInServer.h"

class ConnectionFixture : public EngineTest {
protected:
    ConnectionFixture();
    void TearDown() override;

    /// Makes the connection and the protocol from `info` and `accessKey`. The socket is not open yet.
    void Start();
    void Connect();

    /// Runs frames at the machine's pace until `done`.
    void WaitFor(const std::function<bool()>& done) { ASSERT_TRUE(StepInRealTimeUntil(done)); }

    template <class T>
    T Finish(Task<T> task) {
        WaitFor([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Has the server answer the next requests with `body`.
    void AnswerWith(const std::string& body, int count = 1, int status = 200);
    size_t RequestCount() { return server.Journal("requests").size(); }

    StandInServer server;
    Lobby::Connection::ServerInfo info;
    std::string accessKey;
    int userId = 0;
    std::shared_ptr<Lobby::Connection::NetworkConnection> connection;
    std::unique_ptr<Lobby::Connection::ServerProtocol> protocol;

    /// The `connected` of every connection event so far, without repeats.
    std::vector<bool> announcements;

private:
    Subscription _listening;
};
