#include "tests/support/game/LobbyPlaythrough.h"

#include <regex>

#include "app/loading/LoadingManager.h"
#include "app/wiring/SceneWiring.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/DeviceId.h"
#include "lobby/controllers/TermsAndConditionsPopUp.h"
#include "lobby/controllers/UserController.h"
#include "platform/device/IBrowser.h"

namespace {

// Notes pages in a list that it does not own, so the list must outlive it.
struct NotingBrowser : IBrowser {
    explicit NotingBrowser(std::vector<std::string>& pages) : pages(pages) {}
    void OpenWebPage(const std::string& url) override { pages.push_back(url); }

    std::vector<std::string>& pages;
};

// The keys must be the names in the server's answer to "wallet", since the two are compared by
// name.
Json CreditedCounts(const Schema::BalanceReactive& wallet) {
    return {{"friendGift", wallet.FriendGift().Value()},
            {"spin", wallet.Spin().Value()},
            {"ticket", wallet.Ticket().Value()},
            {"trainingTicket", wallet.TrainingTicket().Value()},
            {"universalDoubleScore", wallet.UniversalDoubleScore().Value()},
            {"universalInvulnerability", wallet.UniversalInvulnerability().Value()},
            {"universalTimeSlow", wallet.UniversalTimeSlow().Value()}};
}

}  // namespace

LobbyPlaythrough::LobbyPlaythrough() : _gameTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now())) {
    // Sent before any launch, so the server's clock never runs ahead on the machine's time.
    server.SetGameTime(_gameTime);
}

std::optional<DateTime> LobbyPlaythrough::ClockStart(const Settings& settings) {
    if (settings.versionFileHost.empty()) return std::nullopt;
    return _gameTime;
}

void LobbyPlaythrough::LaunchOnline(const std::string& homeScene) {
    Settings settings{.homeScene = homeScene,
                      .versionFileHost = server.GameSettings()["versionFileHost"],
                      .scoreKey = server.GameSettings()["scoreKey"]};
    if (!remoteParameters.is_null()) {
        settings.remoteParametersFile = dataFolder.Path() / "remote-parameters.json";
        // A failed assertion returns from this method alone, and the game is then not launched.
        ASSERT_TRUE(Files::Write(settings.remoteParametersFile, ToJsonText(remoteParameters)));
    }
    Launch(settings);
    // Cleared and subscribed after Launch, so the lines of an earlier launch, and those from
    // Launch itself, are left out.
    logLines.clear();
    _logging = driver->logged.Subscribe([this](const std::string& line) { logLines.push_back(line); });
    _clocking = driver->frameEnded.Subscribe([this](DateTime now) { server.SetGameTime(_gameTime = now); });
    IBrowser::Install(std::make_shared<NotingBrowser>(openedPages));
}

void LobbyPlaythrough::SignIn(const std::string& homeScene) {
    LaunchOnline(homeScene);
    Enter(homeScene);
}

void LobbyPlaythrough::SignInToBareLobby(std::function<void()> build) {
    LaunchOnline();
    // The scene keeps its own copy of `build`, as it may be built again after this call has
    // returned. Wiring comes second because it needs the objects to exist.
    Scenes::Register(SceneNames::DefaultSceneName, [build] {
        build();
        WireScene();
    });
    Enter(SceneNames::DefaultSceneName);
}

void LobbyPlaythrough::Enter(const std::string& homeScene) {
    StoredSettings::SetInt(TermsAndConditionsPopUp::AcceptedKey, 1);
    WaitForScene(homeScene);
}

void LobbyPlaythrough::WaitForScene(const std::string& name) {
    // The name alone is not enough, as the scene can be active while the loading view still covers
    // it. The manager is looked up only once the name matches.
    const auto arrived = [&] { return Scenes::ActiveName() == name && !FindComponent<LoadingManager>()->IsChanging(); };
    constexpr double MaxSeconds = 60;
    if (!StepUntil(arrived, MaxSeconds))
        throw std::runtime_error("never came to " + name + ": " + ToJsonText(Report()));
}

void LobbyPlaythrough::ExpectTheWaitToShow(const std::function<void()>& act) {
    // The fault has to be in place before the act sends its request.
    server.Command("fault", {{"kind", "hang"}});
    act();
    EXPECT_TRUE(StepUntil([this] { return Shows("Waiting for the server"); }, 1)) << ToJsonText(Report());
}

void LobbyPlaythrough::AnswerStandIn(const std::string& answer) {
    if (answer != "the back key") return Tap(answer);
    // Waits for the dialog's own button, because a key pressed before the dialog is up would not
    // reach it.
    ASSERT_TRUE(StepUntil([this] { return HasButton("StandInCancel"); }, 2));
    driver->PressKey(Key::Escape);
}

void LobbyPlaythrough::ChooseSpanish() {
    Tap("Settings");
    StepSeconds(0.5);
    Tap("Language");
    Tap("Spanish");
    Tap("Close");
    Tap("Done");
}

void LobbyPlaythrough::ExpectWalletMatchesServer() {
    auto& user = Get<Lobby::Controller::UserController>();
    Await(user.GetAllFriends());  // Requests go one at a time, so all earlier ones have been answered.
    const Json here = CreditedCounts(user.User.Balance), there = server.Command("wallet");
    // A count that the server does not list is taken as 0; names that only the server has are not
    // compared.
    for (const auto& [name, count] : here.items()) EXPECT_EQ(count, there.value(name, 0)) << name;
}

// Gathers the secrets first, the given ones and those found in the server's journal of requests,
// and then looks for each one in every logged line.
void LobbyPlaythrough::ExpectNoSecretInLog(std::vector<std::string> secrets) {
    secrets.push_back(server.GameSettings()["scoreKey"]);
    secrets.push_back(DeviceId::Get());
    // A proof is presented as `hash: "..."` or `boostedHash: "..."` in the request's text.
    static const std::regex proof(R"([hH]ash\s*:\s*\\"([^"\\]+)\\")");
    size_t keys = 0;
    for (const Json& request : server.Journal("requests")) {
        const std::string key = request["headers"].value("authorization", "");
        // "Bearer abc" gives "abc"; without a space, rfind gives npos, which plus 1 is 0, and the
        // whole value is taken. An empty string would be found in any line, so requests without
        // the header add nothing.
        if (!key.empty()) secrets.push_back(key.substr(key.rfind(' ') + 1)), ++keys;
        const std::string body = request.value("body", "");
        // The group holds the text between the escaped quotes. The pattern needs only "hash" or
        // "Hash", so it finds "boostedHash" too.
        for (std::sregex_iterator found(body.begin(), body.end(), proof); found != std::sregex_iterator(); ++found)
            secrets.push_back((*found)[1]);
    }
    // This and the next check keep the test from passing just because nothing was sent or logged:
    // Each holds for an empty list.
    EXPECT_GT(keys, 0u) << "no request carried the access key";
    EXPECT_THAT(logLines, testing::Not(testing::IsEmpty()));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(logLines, testing::Each(testing::Not(testing::HasSubstr(secret)))) << secret;
    }
}
