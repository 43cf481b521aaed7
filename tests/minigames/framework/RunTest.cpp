/*
 * Plays runs from launch to result and checks what they leave behind: the states passed, the calls
 * to the play object, the analytics events and the stored totals. Most tests enter through
 * LaunchIntoPlay, act by tapping or by calling the run directly, then step time, since many
 * effects arrive a frame or more later. Two noting components take the place of adverts and lobby
 * scores; they are added in the launch callback so that the wiring hands them to the run. Stored
 * settings are set before the launch when a run has to find them.
 */
#include <fmt/format.h>
#include <set>

#include "app/analytics/AnalyticsConsts.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "app/wiring/NetworkEvents.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/UIQueries.h"
#include "minigames/framework/GameStartCountdownPopup.h"
#include "minigames/framework/IChallengeScores.h"
#include "minigames/framework/IInterstitialAdverts.h"
#include "minigames/framework/MinigameTutorials.h"
#include "tests/minigames/framework/RunFixture.h"

namespace {

using enum MinigameStates;
using testing::ElementsAre;
using testing::IsEmpty;

using RunTest = RunFixture;

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// What the run reports, without what every event carries.
Parameters RunParameters(const Analytics::SentEvent& event) {
    // These are dropped so that the remaining parameters can be compared exactly, in their order.
    // The minigame session id is compared separately, between events.
    static const std::set<std::string> common = {
        AnalyticsConsts::IN_GAME_TIME, AnalyticsConsts::SESSION_COUNT,    AnalyticsConsts::TIMESTAMP,
        AnalyticsConsts::USER_ID,      AnalyticsConsts::WHOLE_SESSION_ID, AnalyticsConsts::SESSION_ID_OF_MINIGAME,
        AnalyticsConsts::BUNDLE_CRC};
    Parameters own;
    for (const auto& [name, value] : event.parameters) {
        if (!common.contains(name)) own.emplace_back(name, value);
    }
    return own;
}

// Only announces the loss on the event stream; no connection is touched.
void LoseConnection() { MainEventHandler::AddToEventStream(Lobby::Connection::NetworkConnectionEvent(false)); }

// Both calls go into one list, so a test also sees whether the advert was loaded before it was
// shown.
struct NotingAdverts : Component, IInterstitialAdverts, ITypeProvider {
    std::vector<std::string> calls;

    TypeList GetTypes() const override { return Types<IInterstitialAdverts>(); }
    void LoadInterstitial() override { calls.push_back("load"); }
    void TryShowInterstitial(MinigameMode, const std::string& context) override { calls.push_back(context); }
};

TEST_F(RunTest, AWholeRunFromTheRulesToTheResult) {
    // Stored before the launch, because the rules popup shows it as the high score.
    StoredSettings::SetInt("HighScore", 77);
    Launch();
    StepSeconds(1);
    EXPECT_THAT(Buttons(), ElementsAre("Play")) << "the HUD, which began to show in Init, has gone again";
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("77"));
    EXPECT_EQ(Time::Scale(), 0);

    // The popup and the countdown have to work while the time scale is 0, as checked just above.
    Tap("Play");
    for (const char* number : {"3", "2", "1"}) {
        StepSeconds(1);
        EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre(number));
    }
    ASSERT_TRUE(Reaches(Active, 1));
    EXPECT_TRUE(Screen::KeepAwake());
    game->OnAddScore(10, nullptr);
    // 2.2 seconds of play count as 2 whole ones. The countdown after the pause adds nothing to the
    // elapsed time, which is still 2 when play returns.
    StepSeconds(2.2);

    Tap("Pause");
    Tap("Continue");
    ASSERT_TRUE(Reaches(Active));
    EXPECT_EQ(run->GameTimeSecondsElapsed().Value(), 2);
    // The multiplier applies only to points added after it: 10 + 5 * 2 = 20.
    run->SetScoreMultiplier(2);
    game->OnAddScore(5, nullptr);

    for (int attempt = 0; attempt < 3; ++attempt) game->OnAttemptFailed();
    // The third failure uses up the attempts, but the result is published only with the next
    // frame.
    EXPECT_EQ(run->MinigameResults().Value(), nullptr);
    Step();
    EXPECT_EQ(run->MinigameResults().Value()->TokensCollected(), 20);
    EXPECT_FALSE(Screen::KeepAwake());
    // The list holds notifications, not distinct states, which is why Results stands twice. The
    // way back from a pause leads through a second Countdown.
    EXPECT_THAT(states, ElementsAre(Init, Rules, Countdown, Active, Pause, Countdown, Active, Results, Results));
    // The first "Pause" comes before "Start", since the game is held while the rules are up.
    // "Resume" comes at the end of the pause, and "Continue" after each countdown.
    EXPECT_THAT(game->calls, ElementsAre("Init", "Rules", "Pause", "Start", "Continue", "Pause", "Resume", "Continue"));

    EXPECT_EQ(StoredSettings::GetInt("Toy_total_score"), 20);
    EXPECT_EQ(StoredSettings::GetInt("ToyShowGameRulesCount"), 1);
    // The events name the game Zavrik, while the stored totals are keyed by the play object's
    // "Toy", so the two names must not be mixed up. The count of minigames is 0 at the start and 1
    // at the finish, as a run is counted when it ends.
    const std::pair<std::string, Parameters> reports[] = {
        {"tutorial_popup_appear", {{"minigamename", "Zavrik"}, {"tutorial_count", "1"}, {"token", "training"}}},
        {"tutorial_popup_closed", {{"minigamename", "Zavrik"}, {"tutorial_count", "1"}, {"token", "training"}}},
        {"minigame_start", {{"minigamename", "Zavrik"}, {"minigames_count", "0"}, {"token", "training"}}},
        {"minigame_finish",
         {{"minigamename", "Zavrik"},
          {"minigames_count", "1"},
          {"minigame_score", "20"},
          {"minigame_time", "2"},
          {"booster_double_points_count", "2"},
          {"Zavrik_total_score", "20"},
          {"score_daily", "20"},
          {"score_weekly", "20"},
          {"token", "training"}}},
    };
    ASSERT_EQ(events.size(), std::size(reports));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, reports[i].first);
        EXPECT_EQ(RunParameters(events[i]), reports[i].second) << reports[i].first;
        // The whole run is one minigame session.
        EXPECT_EQ(events[i].parameters.At(AnalyticsConsts::SESSION_ID_OF_MINIGAME),
                  events[0].parameters.At(AnalyticsConsts::SESSION_ID_OF_MINIGAME));
    }

    // Points that arrive after the end are dropped.
    game->OnAddScore(5, nullptr);
    EXPECT_EQ(run->Score().Value(), 20);
}

TEST_F(RunTest, LosingFocusOrThirtyIdleSecondsPauseThePlay) {
    LaunchIntoPlay();
    world->SetFocus(false);
    // Getting the focus back does not resume the play; only the player's Continue does.
    world->SetFocus(true);
    StepSeconds(1);
    EXPECT_EQ(State(), Pause);
    EXPECT_EQ(Time::Scale(), 0);

    Tap("Continue");
    ASSERT_TRUE(Reaches(Active));
    StepSeconds(20);
    // A touch anywhere restarts the idle time, even away from the buttons. After it 29.5 seconds
    // are still within the limit and 30.5 are not; without it the limit would have passed long
    // before.
    TapAt({10, 10});
    StepSeconds(29.5);
    EXPECT_EQ(State(), Active);
    StepSeconds(1);
    EXPECT_EQ(State(), Pause);
    // The launch skipped the rules, so no showing of them was counted.
    EXPECT_FALSE(StoredSettings::Has("ToyShowGameRulesCount"));
}

TEST_F(RunTest, ARunIsRecordedOnceHoweverOftenItEnds) {
    Ref<NotingAdverts> adverts;
    LaunchIntoPlay([&] { adverts = CreateObject("Adverts").AddComponent<NotingAdverts>(); });
    game->OnAddScore(7, nullptr);
    // Two failures more than there are attempts: the number left stops at 0 and the extra ones do
    // not end the run again.
    for (int attempt = 0; attempt < 5; ++attempt) game->OnAttemptFailed();
    run->FinishGame();
    Step();
    // Called directly, not by a tap, to check that a finished run cannot be put back into Pause.
    hud->PauseMinigame();
    run->FinishGame();
    Step();

    EXPECT_EQ(State(), Results);
    EXPECT_EQ(run->AttemptsLeft().Value(), 0);
    EXPECT_EQ(StoredSettings::GetInt("Toy_total_score"), 7);
    EXPECT_EQ(StoredSettings::GetInt("minigames_count"), 1);
    EXPECT_THAT(adverts->calls, ElementsAre("load", "finish_minigame"));
}

/// The lobby's challenges, as a run's end sees them.
struct NotingScores : Component, IChallengeScores, ITypeProvider {
    // Each entry reads "hash key points", with "none" for arguments without a hash.
    std::vector<std::string> sent;

    TypeList GetTypes() const override { return Types<IChallengeScores>(); }
    void SendRunScore(Ref<IMinigameLaunchArgs> launchArgs, std::string minigameKey, int points) override {
        sent.push_back(fmt::format("{} {} {}", launchArgs->TicketHash().value_or("none"), minigameKey, points));
    }
};

TEST_F(RunTest, ARunIsOfTheArgumentsThatItIsLaunchedWithAndAChallengeSendsItsScore) {
    // Both hashes are always set, so the hash that is sent shows which one the mode selected.
    const auto launched = [](MinigameMode mode) {
        auto args = std::make_shared<MinigameLaunchArgs>(mode, 7);
        args->SetTicketHash("ticket proof");
        args->TrainingTicketHash = std::make_shared<Lobby::Controller::TrainingTicketHash>();
        args->TrainingTicketHash->Hash = "training proof";
        return args;
    };
    struct Case {
        const char* name;
        std::shared_ptr<MinigameLaunchArgs> handedOver;
        MinigameMode mode;
        int scheduledGame;
        const char* token;
        std::vector<std::string> sent;
    };
    // Without arguments a run falls back to Training with the scheduled game -1. Only the
    // challenge sends a score, and it sends 24 for the 12 points added below.
    const Case cases[] = {
        {"offline", nullptr, MinigameMode::Training, -1, "training", {}},
        {"training", launched(MinigameMode::Training), MinigameMode::Training, 7, "training", {}},
        {"challenge", launched(MinigameMode::Challenge), MinigameMode::Challenge, 7, "ticket", {"ticket proof Toy 24"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The fixture lives through all three launches, so the arguments and events of the
        // previous case have to be cleared. A null pointer is not handed over at all, which is
        // what makes the first case offline.
        handedOver.clear();
        if (each.handedOver) handedOver.push_back(each.handedOver);
        events.clear();
        Ref<NotingScores> scores;
        LaunchIntoPlay([&] { scores = CreateObject("Scores").AddComponent<NotingScores>(); });
        EXPECT_EQ(run->LaunchArgs()->ScheduledGameId(), each.scheduledGame);
        game->OnAddScore(12, nullptr);
        run->FinishGame();
        ASSERT_TRUE(Reaches(Results));
        EXPECT_EQ(run->MinigameResults().Value()->Mode(), each.mode);
        EXPECT_EQ(scores->sent, each.sent);
        // The token is on every event of the run, not just on the last.
        for (const auto& event : events) EXPECT_EQ(event.parameters.At("token"), each.token) << event.name;
    }
}

TEST_F(RunTest, OnlyTheFirstRunSinceTheLaunchClearsTheStoredTotal) {
    StoredSettings::SetInt("Toy_total_score", 1000);
    // The first run discards the stored 1000 and leaves 300. The second is launched within the
    // same session, so it adds to that and leaves 600.
    for (const int total : {300, 600}) {
        LaunchIntoPlay();
        game->OnAddScore(300, nullptr);
        Tap("Pause");
        Tap("Quit");
        StepSeconds(1);
        EXPECT_EQ(State(), Results);
        // Quitting from a pause has to bring time back from scale 0, or whatever comes after the
        // run would stand still.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(Buttons(), IsEmpty());
        EXPECT_EQ(StoredSettings::GetInt("Toy_total_score"), total);
    }
}

TEST_F(RunTest, ALostConnectionPausesTheCountdownUpToItsLastMomentButNotTheRules) {
    Launch();
    // The rules already hold the game, so a lost connection changes nothing there.
    LoseConnection();
    EXPECT_EQ(State(), Rules);

    Tap("Play");
    StepSeconds(2);
    LoseConnection();
    Tap("Continue");
    // The countdown starts over after a pause: a second later it shows 3, although two seconds had
    // passed before the loss.
    StepSeconds(1);
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("3"));

    const auto countdown = screen->GetComponentInChildren<GameStartCountdownPopup>();
    // Hiding is the last moment before play. A loss here must still win over the switch to Active,
    // and two more seconds must not undo the pause.
    ASSERT_TRUE(StepUntil([&] { return countdown->State().Value() == PopupState::Hiding; }));
    LoseConnection();
    StepSeconds(2);
    EXPECT_EQ(State(), Pause);
}

TEST_F(RunTest, AnAcceptedContinueRestoresTheAttemptsAndARefusedOneFinishes) {
    LaunchIntoPlay();
    game->OnAddScore(4, nullptr);
    game->OnAttemptFailed();
    // While invulnerable, a failure costs nothing: the first one took the attempts from 3 to 2,
    // and the second leaves them at 2.
    run->OnInvulnerabilityToggle(true, 5);
    game->OnAttemptFailed();
    EXPECT_EQ(run->AttemptsLeft().Value(), 2);

    // The announced half-second animation holds back PlayerDeath, while the result is available as
    // soon as the prompt is made.
    run->AnimationPlaying(0.5f);
    run->ContinueGamePrompt();
    EXPECT_EQ(run->MinigameResults().Value()->TokensCollected(), 4);
    // Time slows down as the animation plays. 14 frames of the 30 in half a second are nearly half
    // way, so the scale is close to 0.5.
    Step(14);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.05f);
    ASSERT_TRUE(Reaches(PlayerDeath, 0.5));
    EXPECT_EQ(game->calls.back(), "Finish");
    EXPECT_FALSE(run->IsInvulnerabilityActive().Value());

    std::vector<bool> pulse;
    // Subscribing delivers the current false at once. Acceptance is then a pulse, true and
    // straight back to false, so a later continue can be noticed again.
    const Subscription watch = run->ContinueAccepted().Subscribe([&](bool accepted) { pulse.push_back(accepted); });
    run->OnContinueTicketSuccess(true);
    EXPECT_THAT(pulse, ElementsAre(false, true, false));
    EXPECT_EQ(run->AttemptsLeft().Value(), 3);
    ASSERT_TRUE(Reaches(Active));

    run->ContinueGamePrompt();
    ASSERT_TRUE(Reaches(PlayerDeath));
    // A refusal ends the run for good. The earlier death sent no finish event, so there is just
    // one for the whole run.
    run->OnContinueTicketSuccess(false);
    ASSERT_TRUE(Reaches(Results));
    EXPECT_THAT(EventNames(), ElementsAre("minigame_start", "minigame_finish"));
}

TEST_F(RunTest, NoContinueIsOfferedWithoutGameTimeLeft) {
    LaunchIntoPlay();
    run->ContinueGamePrompt();
    Step(2);
    // PlayerDeath is left again within the two frames with no answer given, so it can be seen in
    // the list but not by reading the state afterwards.
    EXPECT_THAT(states, ElementsAre(Init, Countdown, Active, PlayerDeath, Results));
}

TEST_F(RunTest, WhenTheTimeIsOverOneMessageOffersToFinish) {
    std::vector<std::shared_ptr<FinishMessageEvent>> messages;
    const Subscription watch = MainEventHandler::Instance()->EventStream<FinishMessageEvent>().Subscribe(
        [&](const auto& message) { messages.push_back(message); });
    LaunchIntoPlay();
    // Makes the run treat its time as over without waiting for a clock.
    run->_debugFinishGame = true;
    StepSeconds(3);
    EXPECT_EQ(State(), Pause);
    EXPECT_FALSE(run->IsGameTimeLeft().Value());
    // Three seconds pass with the time over, yet the message is sent once and not with every
    // frame. The run stays paused until the message's callback finishes it.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->text, "Time is up! The Daily Challenge has ended.");

    messages[0]->onComplete();
    EXPECT_TRUE(Reaches(Results));
}

TEST_F(RunTest, AGameWithoutAPlayObjectRunsOnTheControllersOwnState) {
    LaunchIntoPlay([this] {
        // Switched off before the wiring, so the run starts without a play object and has to keep
        // the score itself: 3 there, 0 in the unused game.
        game->Object().SetActive(false);
        run->sceneMainCamera = CreateObject("Camera").AddComponent<Camera>();
    });
    run->AddScores(3, nullptr);
    Tap("Pause");
    EXPECT_EQ(State(), Pause);
    EXPECT_EQ(run->Score().Value(), 3);
    EXPECT_EQ(game->Score().Value(), 0);
    // Counts the cleared bits of the mask: two layers are hidden from the camera. Which two is not
    // checked.
    EXPECT_EQ(std::popcount(~run->sceneMainCamera->cullingMask), 2);
}

TEST_F(RunTest, ASceneMayBeLeftWithTimersPending) {
    LaunchIntoPlay();
    // Leaves several things pending at once: the animation's delay, the prompt and the finish.
    // Then the container is disposed and the run destroyed.
    run->AnimationPlaying(0.2f);
    run->ContinueGamePrompt();
    run->FinishGame();
    container->Dispose();
    Destroy(run);
    // Longer than the idle limit of thirty seconds, so each leftover timer would have fired by
    // now. Neither they nor the connection event may reach the destroyed run, and the run stays
    // counted once.
    StepSeconds(31);
    LoseConnection();
    EXPECT_EQ(StoredSettings::GetInt("minigames_count"), 1);
}

}  // namespace
