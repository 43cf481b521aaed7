/*
 * Plays the game's start against a local server, from launch to the runner or lobby, and the ways
 * it can end early. Tests script the server's answers with Command, launch, then step frames until
 * a box, button or scene appears. Failed starts share one ending: an error box, its OK button,
 * then a quit request with the loader scene still active. Stored settings and the data folder
 * outlast a launch, so a test can launch twice and check what the second start remembers.
 */
#include <sys/resource.h>

#include <csignal>

#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "app/wiring/SceneWiring.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/DeviceId.h"
#include "lobby/controllers/RemoteConfigController.h"
#include "lobby/controllers/ServerContext.h"
#include "lobby/controllers/UserController.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "platform/adverts/StandInAdverts.h"
#include "platform/device/ITimeZone.h"
#include "platform/notifications/StandInNotifications.h"
#include "tests/lobby/flow/FixedTimeZone.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/game/LobbyPlaythrough.h"
#include "ui/popups/MessageBoxManager.h"

namespace {

using namespace Lobby::Controller;
using namespace testing;
using State = GameFlowController::ConnectionState;

constexpr auto Runner = SceneNames::ZavrikSceneName;

class Start : public LobbyPlaythrough {
protected:
    // The quit must follow the answer, not the failure, so no request may be pending while the box
    // is up. The limit of 60 leaves room for retries to run out first.
    void ExpectErrorBoxThenQuit() {
        ASSERT_TRUE(StepUntil([&] { return Shows("can't reach the studio"); }, 60));
        EXPECT_FALSE(driver->QuitRequested());
        ExpectQuitOnAnswer();
    }

    // The loader scene must still be active at the end, which shows that the start went no further
    // than the box.
    void ExpectQuitOnAnswer() {
        Tap("MessageOK");
        EXPECT_TRUE(StepUntil([&] { return driver->QuitRequested(); }));
        EXPECT_EQ(Scenes::ActiveName(), SceneNames::BundleLoaderSceneName);
    }

    // The notice is set before the launch because the start reads the version file early on.
    void LaunchWithNotice(const std::string& type, const std::string& url = "https://example.org/update") {
        server.Command("versionFile", {{"ServerDisabled", {{"MessageType", type}, {"Button_AndroidUrl", url}}}});
        LaunchOnline(Runner);
    }

    void WaitForTerms() {
        ASSERT_TRUE(StepUntil([&] { return HasButton("Accept"); }));
    }
    // The default of -1 tells "nothing stored" apart from the 0 that an update or maintenance
    // notice leaves behind.
    static int StoredNoticeHash() { return StoredSettings::GetInt(GameFlowController::ServerMessageHashKey, -1); }
};

TEST_F(Start, FirstStartGoesThroughTermsAndLoginToTheRunner) {
    server.Command("versionFile", {{"ContinueLimit", 3}, {"PointsForSpin", 40}});
    remoteParameters = {{"greeting", "honk"}};
    LaunchOnline(Runner);
    std::vector<std::string> log;
    const Subscription listening = driver->logged.Subscribe([&](const std::string& line) { log.push_back(line); });
    // 330 minutes are 5.5 hours, the offset that the user must hold after the second launch. The
    // zone also decides which reminders are scheduled.
    ITimeZone::Install(std::make_shared<FixedTimeZone>(std::chrono::minutes(330)));

    Tap("ReadTerms");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("not sponsored or run by the store"));
    Shot("terms-full");
    Tap("Close");
    StepSeconds(0.5);
    Shot("terms");
    // Reading and closing the full terms is not acceptance, so the start is not reported yet.
    EXPECT_THAT(Events("app_start"), IsEmpty());
    Tap("Accept");
    WaitForScene(Runner);

    for (const char* event :
         {"server_login_start", "terms_appear", "terms_read_start", "terms_read_finish", "terms_accept", "app_start"}) {
        EXPECT_THAT(Events(event), SizeIs(1)) << event;
    }
    const auto launchArgs = FindRootContainer()->GetService<MinigameLaunchArgs>();
    EXPECT_EQ(launchArgs->Mode(), MinigameMode::Training);
    EXPECT_EQ(launchArgs->ScheduledGameId(), -1);
    EXPECT_TRUE(Flow().Ready().Value());
    // Each(IsTrue()) demands that none of the parameters is null. A start that fails at the
    // version file has only 7 of these 20.
    EXPECT_THAT(Flow().GetDiParameters(), AllOf(SizeIs(20), Each(IsTrue())));
    EXPECT_EQ(Flow().GetPointsForSpin(), 40);
    // The limit of 3 from the version file counts down on each use: 2, 1, 0, then -1 for a fourth
    // use, so a negative result means that none was left.
    for (const int left : {2, 1, 0, -1}) EXPECT_EQ(Flow().UseContinue(), left);
    EXPECT_EQ(Get<RemoteConfigController>().GetConfigParam("greeting").Value(), "honk");
    EXPECT_TRUE(dynamic_cast<StandInAdverts&>(IAdvertService::Current()).IsInterstitialLoaded());
    // At +5:30 the daily challenge's last two hours come in the morning, which is no time for its reminder.
    const auto reminder = [](const char* text) { return Field(&NotificationRequest::message, HasSubstr(text)); };
    // ElementsAre allows exactly these three entries in this order, so a reminder for the daily
    // challenge would fail the check.
    EXPECT_THAT(
        dynamic_cast<StandInNotifications&>(INotificationService::Current()).scheduled,
        ElementsAre(Pair(0, reminder("misses you")), Pair(1, reminder("Two days")), Pair(2, reminder("free ticket"))));
    ExpectWalletMatchesServer();

    using std::filesystem::perms;
    // Compared for equality, so any permission for group or others fails as well as a missing
    // owner bit.
    EXPECT_EQ(status(dataFolder.Path() / DeviceId::FileName).permissions(), perms::owner_read | perms::owner_write);
    const std::string accessKey = Get<UserController>().User.AccessKey().Value();
    // An empty key is a substring of every text, which would make the searches for it below
    // meaningless.
    ASSERT_THAT(accessKey, Not(IsEmpty()));
    EXPECT_THAT(log, Each(Not(AnyOf(HasSubstr(accessKey), HasSubstr(DeviceId::Get())))));

    const int player = Get<UserController>().User.Id().Value();
    LaunchOnline(Runner);
    // The key is the one from the first start. The second start must find the same player again,
    // as checked below, without that key standing as plain text in these files.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
        EXPECT_THAT(Files::Read(file).value_or(""), Not(HasSubstr(accessKey))) << file;
    }
    WaitForScene(Runner);
    // The first start sent this event once, so an empty list shows both that events are counted
    // anew for each launch and that the acceptance was remembered.
    EXPECT_THAT(Events("terms_appear"), IsEmpty());
    EXPECT_EQ(Get<UserController>().User.Id().Value(), player);
    EXPECT_EQ(Get<UserController>().User.TimezoneOffset().Value(), Decimal::Parse("5.5"));
}

TEST_F(Start, UpdateAndMaintenanceNoticesEndTheGame) {
    struct Case {
        std::string type, url, text;
        std::vector<std::string> pages;
    };
    // The box and the quit are the same in all three cases; only the opened page differs. An
    // update opens its web address but not a file address, and maintenance opens nothing even when
    // it has a web address.
    for (const Case& notice : {Case{"Update", "https://example.org/new", "new version", {"https://example.org/new"}},
                               Case{"Update", "file:///etc/passwd", "new version", {}},
                               Case{"Maintenance", "https://example.org/new", "closed for repairs", {}}}) {
        SCOPED_TRACE(notice.type + " " + notice.url);
        LaunchWithNotice(notice.type, notice.url);
        // Storing 7 first makes the later 0 proof that the notice wrote it; without a stored value
        // the helper would give -1.
        StoredSettings::SetInt(GameFlowController::ServerMessageHashKey, 7);
        ASSERT_TRUE(StepUntil([&] { return Shows(notice.text); }));
        ExpectQuitOnAnswer();
        EXPECT_EQ(StoredNoticeHash(), 0);
        // The exchange also empties the list, so each case sees only its own pages.
        EXPECT_EQ(std::exchange(openedPages, {}), notice.pages);
    }
}

TEST_F(Start, OtherNoticesLetTheGameGoOnAndANotificationShowsOnce) {
    LaunchWithNotice("Nonsense");
    Tap("MessageOK");
    WaitForTerms();
    // A notice of an unknown type is shown and can be answered, but leaves no hash behind.
    EXPECT_EQ(StoredNoticeHash(), -1);

    LaunchWithNotice("Notification");
    ASSERT_TRUE(StepUntil([&] { return Shows("news from the film set"); }));
    Tap("MessageOK");
    WaitForTerms();

    // No box is answered this time: the terms must come up by themselves, because the same
    // notification was already seen. They appear again since they were never accepted.
    LaunchWithNotice("Notification");
    WaitForTerms();
}

TEST_F(Start, WithoutAVersionFileItTriesFourTimesAndQuits) {
    LoopbackHttpServer nothingThere;
    Launch(Settings{.versionFileHost = nothingThere.Url()});
    ExpectErrorBoxThenQuit();
    // Four requests are the first try and three retries.
    EXPECT_THAT(nothingThere.Requests(), SizeIs(4));
    EXPECT_EQ(Flow().State().Value(), State::Error);
    EXPECT_FALSE(Flow().CurrentContext().Value());
    EXPECT_THAT(Flow().GetDiParameters(), SizeIs(7));
}

TEST_F(Start, AServerThatIsDownEndsInTheErrorBox) {
    // The version file still arrives; only the API address that it names leads nowhere, so the
    // failure comes one step later than in the test above.
    server.Command("versionFile", {{"ApiUrl", "http://127.0.0.1:1/api"}});
    LaunchOnline(Runner);
    ExpectErrorBoxThenQuit();
}

TEST_F(Start, ALoginThatThrowsEndsInTheErrorBox) {
    // A folder with something in it takes the place of the device id file, so it can be neither
    // opened as a file nor removed by a plain delete.
    std::filesystem::create_directories(dataFolder.Path() / DeviceId::FileName / "in the way");
    LaunchOnline(Runner);
    ExpectErrorBoxThenQuit();
}

TEST_F(Start, ControllersThatCannotBeBuiltEndInTheErrorBox) {
    LaunchOnline(Runner);
    WaitForTerms();
    // Set only once the terms are up; earlier, the resets could hit a request of the login and end
    // the start before the step under test.
    server.Command("fault", {{"kind", "reset"}, {"count", 5}});
    EXPECT_EQ(Await(Flow().CurrentContext().Value()->Connect({})), ConnectResult::Failed);
    Tap("Accept");
    ExpectErrorBoxThenQuit();
}

TEST_F(Start, WithoutAServerInTheSettingsTheConnectionStepFailsAtOnce) {
    Launch(Settings());
    Scenes::Load(SceneNames::BundleLoaderSceneName);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(GameFlowController::Instance()); }));
    // The result is read without stepping a frame, so the task has to be finished when it is
    // returned.
    EXPECT_FALSE(Flow().EstablishConnection().Result());
    Flow().AttemptingToStartGame();
    // No version file has set a limit here, and one continue is left.
    EXPECT_EQ(Flow().ContinuesLeft(), 1);
}

TEST_F(Start, TheOtherBoxesGiveTheirAnswers) {
    SignInToBareLobby();
    const Task<bool> quitChosen = Flow().ShowSocialConnectError();
    Tap("MessageCancel");
    EXPECT_FALSE(Await(quitChosen));

    const Task<> replaced = Flow().ShowIronSourceNetworkError();
    // This box replaces the one that is still open. The first task must finish all the same, or
    // the wait on the next line would not end.
    Flow().CurrentContext().Value()->QuitGameWithMessage(Vex::Errors::ErrorCode::ErrorCodes::Unknown);
    Await(replaced);
    StepSeconds(1);  // Until the first box, whose button has the same name, has faded.
    EXPECT_FALSE(driver->QuitRequested());
    Tap("MessageOK");
    EXPECT_TRUE(StepUntil([&] { return driver->QuitRequested(); }));
}

TEST_F(Start, ASocketThatNeverOpensMeetsTheDeadline) {
    server.Command("socketMode", {{"mode", "stall"}});
    LaunchOnline(Runner);
    ASSERT_TRUE(StepUntil([&] { return !Events("server_login_start").empty(); }));
    StepSeconds(1);
    // One frame as long as the whole deadline passes it without real waiting. The login must have
    // begun before this, so that the connection attempt is the thing that runs out of time.
    World::Current().Frame(ServerContext::ConnectDeadline);
    ExpectErrorBoxThenQuit();
}

TEST_F(Start, ReturnsReachTheLobbyWithTheirParametersAndAReconnectionRebuildsTheControllers) {
    struct Note {};
    SignInToBareLobby();
    // Note is known only to this test, so finding it in the new scene's container proves that the
    // parameter was carried there.
    Flow().ReturnToLobby({std::make_shared<Note>()}, true);
    WaitForScene(SceneNames::DefaultSceneName);
    EXPECT_TRUE(FindRootContainer()->GetService<Note>());

    // Kept only to compare addresses; it must not be dereferenced after Play(true), which replaces
    // the controllers.
    const UserController* const before = &Get<UserController>();
    Await(Flow().Play(true));
    WaitForScene(SceneNames::DefaultSceneName);
    EXPECT_NE(FindRootContainer()->GetService<UserController>().Get(), before);
    ExpectWalletMatchesServer();

    Flow().PlayMinigame("Nowhere", "../nowhere", LoadingViewData::Instant(), std::make_shared<MinigameLaunchArgs>());
    Tap("MessageOK");
    WaitForScene(SceneNames::DefaultSceneName);
}

TEST_F(Start, AFullOrReadOnlyDataFolderIsToldOnceAndTheGamePlaysOn) {
    struct Case {
        std::string folder;
        bool full;
        std::string warning;
    };
    server.Command("wallet", {{"ticket", 5}});
    // The order matters: the first case needs a folder without a player, and the sign-in at the
    // end of each round creates the player that the later cases need.
    for (const Case& folder : {Case{"new and read-only", false, "a new player"},
                               Case{"read-only", false, "not being saved"}, Case{"full", true, "not being saved"}}) {
        SCOPED_TRACE(folder.folder);
        rlimit before;
        getrlimit(RLIMIT_FSIZE, &before);
        if (folder.full) {
            // A write beyond the size limit raises SIGXFSZ, which ends the process by default.
            // Ignored, it lets the write fail with an error as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit drops to 0. The hard limit stays as it was, since a process
            // without privileges could not raise it again afterwards.
            const rlimit full{0, before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
        } else {
            ASSERT_TRUE(dataFolder.SetReadOnly(true));
        }
        SignIn();
        const std::string notice = TextProvider::Translate(LocalizationKeys::Storage_ProgressNotSaved);
        ASSERT_TRUE(StepUntil([&] { return Shows(notice); }));
        // Another box that takes its place before the player has read it: the notice comes back once it has gone.
        const Task<bool> other = MessageBoxManager::GetMessageBoxManager()->ShowSimplePopupAsync("Another box", "OK");
        ASSERT_TRUE(StepUntil([&] { return Shows("Another box") && !Shows(notice); }));
        Tap("MessageOK");
        EXPECT_TRUE(Await(other));
        ASSERT_TRUE(StepUntil([&] { return Shows(notice); }));
        Tap("MessageOK");
        // Changing a setting and playing a run give the game more to save while saving fails; the
        // notice must not return for it.
        Tap("Settings");
        Tap("Sound");
        Tap("Done");
        Tap("ZavrikTile");
        WaitForScene(Runner);
        Tap("Play");
        ASSERT_TRUE(StepUntilState("Active"));
        StepSeconds(3);
        Tap("Pause");
        Tap("Quit");
        Tap("Skip");
        Tap("MainMenu");
        WaitForScene(SceneNames::DefaultSceneName);
        EXPECT_FALSE(Shows(notice));
        ExpectWalletMatchesServer();
        EXPECT_THAT(logLines, Contains(HasSubstr(folder.warning)));
        Quit();
        // The limit covers the whole process, so it is restored before the next sign-in has to
        // write.
        setrlimit(RLIMIT_FSIZE, &before);
        dataFolder.SetReadOnly(false);
        // From now on the player has played here before.
        SignIn();
        Quit();
    }
}

}  // namespace
