/// The playthrough fixture for the game with a server: it runs the stand-in server and signs in over real sockets.
/// The game runs on the driver's virtual clock, and the server's clock follows it, so that waiting out a time-out
/// costs game time and not the machine's.
#pragma once

#include "app/SceneNames.h"
#include "lobby/controllers/GameFlowController.h"
#include "tests/support/StandInServer.h"
#include "tests/support/game/Playthrough.h"

class LobbyPlaythrough : public Playthrough {
protected:
    LobbyPlaythrough();

    /// Starts the game against `server`, without running a frame. A restart is the same player.
    void LaunchOnline(const std::string& homeScene = SceneNames::DefaultSceneName);
    /// Launches with the terms accepted, and steps until the home scene is uncovered.
    void SignIn(const std::string& homeScene = SceneNames::DefaultSceneName);
    /// The same, with a lobby scene that holds only what `build` makes. It is wired afterwards.
    void SignInToBareLobby(std::function<void()> build = [] {});
    /// Accepts the terms, and steps until the home scene is uncovered: a sign-in after `LaunchOnline`.
    void Enter(const std::string& homeScene = SceneNames::DefaultSceneName);
    /// Steps until this scene has started and no loading view is left. Throws if that never comes.
    void WaitForScene(const std::string& name);

    static Lobby::Controller::GameFlowController& Flow() { return *Lobby::Controller::GameFlowController::Instance(); }
    /// One of the services that every scene gets, such as `Get<UserController>()`. Throws when there is none.
    template <class T>
    static T& Get() {
        for (const Service& service : Flow().GetDiParameters()) {
            if (const Ref<T> found = service.As<T>()) return *found;
        }
        return *Ref<T>();
    }

    /// Steps until the task ends, and gives or throws what it does.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); })) << "the task did not end";
        return task.Result();
    }

    /// Has the server keep its answer to the next request, does what the player does, and expects the screen to say
    /// within a second that the game waits for the server.
    void ExpectTheWaitToShow(const std::function<void()>& act);
    /// Ends the stand-in dialog of a purchase or a video as a player would: with `answer`, one of its buttons, or with
    /// "the back key".
    void AnswerStandIn(const std::string& answer);
    /// Switches the game to Spanish through the settings, as a player would, and closes them again.
    void ChooseSpanish();
    /// Waits for requests that are under way, and compares every count that rewards credit.
    void ExpectWalletMatchesServer();
    /// That no line logged since the launch holds the score key, the device id, an access key or a proof of spending
    /// that a request carried, nor any of `secrets`.
    void ExpectNoSecretInLog(std::vector<std::string> secrets = {});

    StandInServer server;
    /// Written to the remote-parameters file at the next launch, unless it is null.
    Json remoteParameters;
    /// The web pages that the game has asked for; no browser opens.
    std::vector<std::string> openedPages;
    /// Every line logged since the last launch.
    std::vector<std::string> logLines;

    /// An online launch starts where the last one ended, or at the machine's time.
    std::optional<DateTime> ClockStart(const Settings& settings) override;

private:
    Subscription _logging, _clocking;
    DateTime _gameTime;
};
