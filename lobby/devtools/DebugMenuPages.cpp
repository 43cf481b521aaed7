// The developer menu's pages and their commands.
#include "app/wiring/DependancyContainer.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/devtools/DebugMenu.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/framework/PlayerReinforcementMessageManager.h"
#include "platform/adverts/IAdvertService.h"

using namespace Lobby::Controller;

namespace {

// The default argument is evaluated at each call, so the root container is looked up afresh and no
// service is kept between commands. Without a container the result is empty, which the commands
// test before use.
template <class T>
Ref<T> ServiceOf(const Ref<DependancyContainer>& container = DebugMenu::GetRootContainer()) {
    return container ? container->GetService<T>() : nullptr;
}

void RefreshLeaderboards() {
    const auto challenges = ServiceOf<ChallengesController>();
    if (!challenges) return;
    for (const auto& [type, challenge] : challenges->ChallengeControllers()) {
        challenge->RequestLeaderboard(/*pIsFriends=*/false, /*pShowPrevious=*/false, /*pForce=*/true);
    }
}

void SpendTrainingTicket() {
    const auto user = ServiceOf<UserController>();
    if (!user || user->User.Balance.TrainingTicket().Value() <= 0) return;
    Schema::BalanceParams price;
    price.TrainingTicket = 1;
    // ReduceBalance also stores the training proof of the reply, so this readies a boost for the
    // wheel that the proof names.
    user->ReduceBalance(price);
}

void TriggerChallengeEnd() {
    // Sought in the "UI" container instead of the root one. Without that container or the manager
    // the command does nothing.
    if (const auto run = ServiceOf<MinigameManager>(DebugMenu::GetLowestChildContainer())) run->TriggerEndChallenge();
}

void TestEncouragement() {
    constexpr int ScoreLimit = 2500;
    if (const auto messages = FindComponent<PlayerReinforcementMessageManager>()) {
        messages->GetMessage(Random::Range(0, ScoreLimit));
    }
}

}  // namespace

DebugSubMenu& DebugMenu::AddPage(DebugSubMenu& parent, std::string name) {
    const auto page = std::make_shared<DebugSubMenu>(*this, std::move(name));
    parent.Add(page);
    return *page;
}

void DebugMenu::HideUIButton() {
    _root->AddButton("Hide UI", [this] { EnableUI(false); });
}

void DebugMenu::BuildTournaments() {
    DebugSubMenu& page = AddPage(*_root, "Challenges");
    page.AddButton("Refresh Leaderboard", RefreshLeaderboards);
    page.AddButton("Spent training ticket", SpendTrainingTicket);
    page.AddButton("Trigger Challenge End", TriggerChallengeEnd);

    constexpr int PointsLimit = 3000;
    for (const std::string game :
         {MinigameManager::MinigameName_TrayGame_Key, MinigameManager::MinigameName_TrommelGame_Key}) {
        DebugSubMenu& scores = AddPage(page, "Submit points in " + game);
        // Tripling gives 1, 3, 9, 27, 81, 243, 729 and 2187; the next, 6561, passes the limit, so
        // each game gets eight buttons.
        for (int points = 1; points < PointsLimit; points *= 3) {
            // Game and points are captured by value because the loop variables are gone when the
            // button is pressed.
            scores.AddButton(fmt::format("Submit {0} points", points),
                             [this, game, points] { SubmitScore(game, points); });
        }
    }
}

void DebugMenu::BuildAdverts() {
    DebugSubMenu& page = AddPage(*_root, "Adverts");
    page.AddButton("Show Rewarded Video",
                   [] { IAdvertService::Current().ShowRewardedVideo(IronSourceManager::RewardedVideoPlacementName); });
    page.AddButton("Verify", [] { IAdvertService::Current().ValidateIntegration(); });
}

void DebugMenu::PlayerReinforcementMenu() {
    DebugSubMenu& page = AddPage(*_root, "Player Reinforcement");
    page.AddButton("Test Message", TestEncouragement);
    const auto friendId = std::make_shared<TextFieldItem>(*this, "FriendID");
    page.Add(friendId);
    // The button shares the text field and reads it when pressed. "42" looks up friend 42, and
    // text that is not a number looks up -1.
    page.AddButton("Get Friend Name",
                   [this, friendId] { GetFriendName(Strings::ParseInt(friendId->Text()).value_or(-1)); });
}

std::shared_ptr<DebugSubMenu> DebugMenu::CreateDebugSubMenu(const std::string& pGameName, const std::string& pGameKey) {
    const auto page = std::make_shared<DebugSubMenu>(*this, pGameName);
    for (const MinigameMode mode : {MinigameMode::Challenge, MinigameMode::Training}) {
        // The names are copied into the command, since the referenced arguments may be gone by the
        // press. The game flow is checked then too, because it can arrive after the page was
        // built.
        page->AddButton("Launch as " + std::string(EnumName(mode)), [=, this] {
            if (!_gameFlowController) return;
            _gameFlowController->PlayMinigame(
                pGameName, pGameKey, std::make_shared<LoadingViewData>(),
                std::make_shared<MinigameLaunchArgs>(mode, IMinigameLaunchArgs::NoScheduledGame));
            // Shuts the menu without Close, so the page list stays and the "D" button comes back
            // to the same page.
            SetIsOpened(false);
        });
    }
    return page;
}

Task<> DebugMenu::SubmitScore(std::string minigameName, int points) {
    const auto challenges = ServiceOf<ChallengesController>();
    const auto user = ServiceOf<UserController>();
    const auto serverTime = ServiceOf<ServerTimeController>();
    if (!challenges || !user || !serverTime || user->User.Balance.Ticket().Value() <= 0) co_return;

    // The entry time is put one minute back, so at 12:30 the run counts as entered at 12:29. It is
    // saved before the ticket is spent and the score sent.
    challenges->SaveEnterMinigameTime(serverTime->Now() - std::chrono::minutes(1));
    const auto proof = co_await user->SpentTicket();
    // `challenges` is tested again because its reference can become empty during the wait for the
    // server. A proof that is not valid ends the command before a score is sent.
    if (!proof || !proof->valid || !challenges) co_return;
    MinigameLaunchArgs launchArgs(MinigameMode::Challenge, IMinigameLaunchArgs::NoScheduledGame);
    launchArgs.SetTicketHash(proof->Hash);
    co_await challenges->SubmitScore(launchArgs, minigameName, points);
}

Task<std::string> DebugMenu::GetFriendName(int pId) {
    const auto rewards = ServiceOf<RewardController>();
    if (!rewards) co_return "";
    co_return co_await rewards->GetFriendName(pId);
}
