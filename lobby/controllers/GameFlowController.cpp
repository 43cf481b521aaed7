/*
 * Moves the player between scenes and shows the boxes that interrupt or end the game. Scene loads
 * go through _loadingManager with the services from GetDiParameters, joined with launch arguments
 * or extra parameters. ReConnect sets _isInstantShowLoadingView for the next return to the lobby,
 * which clears it again. Starting a minigame refills the continues that UseContinue then counts
 * down.
 */
#include "lobby/controllers/GameFlowController.h"

#include "app/Settings.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/loading/LoadingManager.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "engine/core/Log.h"
#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/LocalNotificationScheduler.h"
#include "lobby/controllers/RemoteConfigController.h"
#include "lobby/controllers/ServerContext.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "server/connection/ServerInfo.h"
#include "ui/popups/MessageBoxManager.h"

namespace Lobby::Controller {

using TextProvider::Translate;

namespace {

// Used while there is no server info to give a limit.
constexpr int OfflineContinueLimit = 1;

LoadingViewDataPtr DefaultView(bool isInstant) {
    return isInstant ? LoadingViewData::Instant() : LoadingViewData::Animated();
}

// The first list is taken by value and extended, so a caller's own list stays unchanged; the
// second list's services come after it.
Services Joined(Services first, const Services& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The network error is also shown when there are no texts.
std::string QuitLabel() {
    const std::string label = Translate("Button_Quit");
    // A label that still contains its key has no translation, so a plain English word takes its
    // place.
    return Strings::Contains(label, "Button_Quit") ? "Quit" : label;
}

}  // namespace

const Property<std::string>& GameFlowController::PreviousSceneName() const {
    return _loadingManager->PreviousSceneName();
}

const Property<std::string>& GameFlowController::CurrentSceneName() const {
    return _loadingManager->CurrentSceneName();
}

Task<> GameFlowController::Play(bool reconnect) {
    // The lobby load waits for the connection; if connecting throws, the lobby is not loaded.
    if (reconnect) co_await EstablishConnection();
    ReturnToLobby();
}

void GameFlowController::ReConnect() {
    // Must be set before Play, whose ReturnToLobby reads it.
    _isInstantShowLoadingView = true;
    Play(false);
}

void GameFlowController::QuitGame() { ServerContext::QuitGame(); }

// Ends the game just as QuitGame does, so code after a call must not count on a new start.
void GameFlowController::ReStartApp() { ServerContext::QuitGame(); }

Services GameFlowController::GetDiParameters() {
    // Without a server context, the scene gets only the services listed here.
    const Ref<ServerContext>& context = _currentContext.Value();
    return Joined(context ? context->GetDiParameters() : Services(),
                  {*this, _ironSourceManager, _soundManager, _messageBoxManager, _localNotificationScheduler,
                   _analyticsAggregator, _remoteConfigController});
}

void GameFlowController::PlayMinigame(const std::string& pGameName, const std::string& pGameKey,
                                      LoadingViewDataPtr loadingViewData,
                                      std::shared_ptr<MinigameLaunchArgs> launchArgs) {
    // Refilled before the load, so the new scene starts with the full number.
    ResetContinueLimit();
    _loadingManager->LoadScene(pGameKey, std::move(loadingViewData), Joined(GetDiParameters(), {launchArgs}), false,
                               pGameName);
}

// The flag is read here and handed on by value, which lets the overload below clear it without
// losing it. One ReConnect therefore makes just one return instant.
void GameFlowController::ReturnToLobby() { ReturnToLobby({}, _isInstantShowLoadingView); }

void GameFlowController::ReturnToLobbyNow() { ReturnToLobby({}, true); }

void GameFlowController::ReturnToLobby(Services additionalParameters, bool isInstantShowLoadingView) {
    _isInstantShowLoadingView = false;
    const std::string& home = Settings::Current().homeScene;
    // Any other home scene is a minigame, started in training mode with no scheduled game. That
    // way in always uses the animated view and passes on no additional parameters.
    if (home == SceneNames::DefaultSceneName) {
        _loadingManager->LoadScene(home, DefaultView(isInstantShowLoadingView),
                                   Joined(GetDiParameters(), additionalParameters));
    } else {
        PlayMinigame(
            home, home, LoadingViewData::Animated(),
            std::make_shared<MinigameLaunchArgs>(MinigameMode::Training, IMinigameLaunchArgs::NoScheduledGame));
    }
}

Task<> GameFlowController::EnterInitialScene(Services additionalParameters) {
    return _loadingManager->LoadScene(SceneNames::InitialSceneName, InitialLoadingView(),
                                      Joined(GetDiParameters(), additionalParameters));
}

// Reads the flag without clearing it, so a return to the lobby after the initial scene still finds
// it set.
LoadingViewDataPtr GameFlowController::InitialLoadingView() const { return DefaultView(_isInstantShowLoadingView); }

void GameFlowController::ResetContinueLimit() {
    _continuesLeft.Set(_serverInfo ? _serverInfo->ContinueLimit : OfflineContinueLimit);
}

int GameFlowController::UseContinue() {
    // Needs at least one continue left, as the count is not stopped at zero here. The result is
    // what remains after this use: from a limit of 3, the first call gives 2.
    _continuesLeft.Set(ContinuesLeft() - 1);
    return ContinuesLeft();
}

int GameFlowController::GetPointsForSpin() const { return _serverInfo ? _serverInfo->PointsForSpin : 0; }

Task<> GameFlowController::ShowNetworkError(Connection::HttpTransport::Error error) {
    Log::Warning("Network error {}: {}", error.Code, error.Message);
    try {
        // Lets the boxes already on show finish first, so that this one does not push them aside.
        co_await _messageBoxManager->WaitForMessagesToBeComplete();
        co_await _messageBoxManager->ShowSimplePopupAsync(Translate("NetworkError_HttpRequestError"), QuitLabel());
    } catch (const Cancelled&) {
        // Another box took its place. The game cannot go on either way.
    }
    ReStartApp();
}

// Unlike after ShowNetworkError, the game goes on once this box is closed or replaced.
Task<> GameFlowController::ShowIronSourceNetworkError() {
    try {
        co_await _messageBoxManager->ShowSimplePopupAsync(Translate("NetworkError_IronSourceRewardMissed"),
                                                          Translate("Button_OK"));
    } catch (const Cancelled&) {
        // Nothing hangs on the answer.
    }
}

Task<bool> GameFlowController::ShowSocialConnectError() {
    // Sent before the box opens, so the failed sign-in is recorded whatever becomes of the box.
    _analyticsAggregator->GetEvent("google_play_sign_in").AddParam("google_play_sign_in_result", false).Send();
    try {
        co_return co_await _messageBoxManager->ShowTwoButtonsPopupAsync(
            Translate("NetworkError_GooglePlay"), Translate("Button_Quit"), Translate("Button_Retry"), true);
    } catch (const Cancelled&) {
        // A replaced box gives false, so the caller has no exception to handle.
        co_return false;
    }
}

Task<bool> GameFlowController::ShowRemoteUserConflict(bool isLocalConflict) {
    return _messageBoxManager->ShowRemoteUserConflict(isLocalConflict);
}

void GameFlowController::RewardHashNotValid(const std::string& rewardType) {
    MessageEvent message;
    // The translated text is a pattern, into which the reward type's display name is put.
    message.text = Strings::Format(Translate("Error_RewardHashFailed"), TextProvider::GetRewardTypeName(rewardType));
    message.buttonLabels = {Translate("Button_OK")};
    // The message is only queued, and the method returns without waiting for an answer.
    MainEventHandler::AddToEventStream(std::move(message));
}

}  // namespace Lobby::Controller
