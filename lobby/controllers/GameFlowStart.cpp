// The game flow's start: from the first scene, through the connection step, to the home scene.
#include "app/Settings.h"
#include "app/analytics/Adapters.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/analytics/SessionTracker.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundRegistry.h"
#include "app/bundles/AssetBundleLoader.h"
#include "app/loading/FrameRateController.h"
#include "app/loading/LoadingManager.h"
#include "app/loading/LobbyStart.h"
#include "app/text/LoadingText.h"
#include "app/text/LocalizationLoader.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/PauseManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/IAPManager.h"
#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/LocalNotificationScheduler.h"
#include "lobby/controllers/RateUsBehaviour.h"
#include "lobby/controllers/RemoteConfigController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/ServerContext.h"
#include "lobby/controllers/TermsAndConditionsPopUp.h"
#include "platform/device/IBrowser.h"
#include "platform/device/IDevice.h"
#include "platform/remote/IRemoteParameters.h"
#include "server/connection/ServerResolver.h"
#include "ui/popups/MessageBoxManager.h"
#include "ui/widgets/SpriteManager.h"

namespace Lobby::Controller {
namespace {

// Counts the tries after the first, so ResolveServerInfo makes up to four: one plain and three
// with the fallback flag.
constexpr int FallbackTries = 3;
// Goes with each failure that FailStart reports; the message is what tells them apart.
constexpr int StartErrorCode = 500;
constexpr double HolderPollSeconds = 0.25;

ClassWide<Ref<GameFlowController>> instance;

// Makes an object with this one component and keeps it across scene changes. It serves the
// services that need no template, so that they outlast the scene in which they were made.
template <class T>
Ref<T> CreateKept(std::string name) {
    SceneObject& object = CreateObject(std::move(name));
    KeepAcrossScenes(object);
    return object.AddComponent<T>();
}

// Copies a template and keeps the copy across scene changes. The component must sit on the
// template's root object, since children are not searched here, and `original` must not be empty.
template <class T>
Ref<T> InstantiateKept(const Ref<SceneObject>& original) {
    SceneObject& object = Instantiate(*original);
    KeepAcrossScenes(object);
    return object.GetComponent<T>();
}

// A missing holder is logged and gives an empty result, so callers have to test it before they
// take a template.
template <class Holder>
Ref<Holder> RequireHolder() {
    const Ref<Holder> holder = FindComponent<Holder>();
    if (!holder) Log::Error("[GameFlowController] The holder of the templates was not found");
    return holder;
}

}  // namespace

void GameFlowController::Initialize() {
    Application::Current().targetFrameRate = FrameRateController::defaultFrameRate;
    Application::Current().runInBackground = false;

    // An object keeps the flow, so that it ends with the scene's objects, before the engine's services do.
    SceneObject& keeper = CreateObject("GameFlow");
    KeepAcrossScenes(keeper);
    const auto flow = std::make_shared<GameFlowController>();
    // The function does nothing. What counts is its captured pointer, which keeps the flow alive
    // for as long as the keeper owns the subscription.
    keeper.Own(Subscription([flow] {}));
    // Set after the constructor has returned. The constructor already begins the start, so code
    // that runs there before the first wait does not find this flow through Instance().
    instance = flow.get();

    RateUsBehaviour::ResetRateUsLater();
}

Ref<GameFlowController> GameFlowController::Instance() { return *instance; }

GameFlowController::GameFlowController()
    : _analyticsAggregator(std::make_shared<Analytics::AnalyticsAggregator>()),
      _remoteConfigController(std::make_shared<RemoteConfigController>()) {
    _analyticsAggregator->WithAdapter(std::make_shared<Analytics::Adapters::Facebook>())
        .WithAdapter(std::make_shared<Analytics::Adapters::AppsFlyer>());

    _bundleRefs = RequireHolder<GameFlowReferencesBundleScene>();
    // Without the holder there are no templates for the loading screen and the message boxes, so
    // the flow exists but starts nothing.
    if (!_bundleRefs) return;
    _loadingManager = InstantiateKept<LoadingManager>(_bundleRefs->loadingManagerTemplate);
    // The sound manager and the bundle loader are still empty here. DownloadBundles hands over the
    // loader later, and LoadObjects repeats Init once both exist.
    _loadingManager->Init(this, _soundManager, _analyticsAggregator, _assetBundleLoader);
    MainEventHandler::Initialize();

    // Not awaited, so the start goes on while the parameters are fetched. They reach the remote
    // config controller whenever they arrive, and a fetch without a result leaves it as it was.
    FetchRemoteParameters();
    FirstTimePlay();
}

GameFlowController::~GameFlowController() {
    if (_currentContext.Value()) _currentContext.Value()->Dispose();
}

Task<> GameFlowController::FetchRemoteParameters() {
    const std::string source = Settings::Current().remoteParametersFile;
    if (source.empty()) co_return;
    const std::optional<Json> parameters = co_await IRemoteParameters::Current().Fetch(source, {});
    if (parameters) _remoteConfigController->UpdateParams(*parameters);
}

// Runs the steps in sequence, because each uses what an earlier one made: the download needs the
// context's games, the scene needs its bundles, and LoadObjects needs the scene's templates.
// EstablishConnection shows its own failures, so a false from it just ends the start.
// DownloadBundles merely returns its result, so its failure is reported here.
Task<> GameFlowController::FirstTimePlay() {
    // The message boxes come first, since the connection step may show a server notice and also
    // hands them to the server context.
    _messageBoxManager = InstantiateKept<MessageBoxManager>(_bundleRefs->messageBoxManagerTemplate);
    _messageBoxManager->gameFlowController = Ref(this);

    if (!co_await EstablishConnection()) co_return;
    if (!co_await DownloadBundles()) co_return FailStart("Cannot retrieve asset bundles.");
    co_await LoadInitialScene();
    if (!co_await LoadObjects()) co_return;
    LoadingText::RandomizeIfShown();
    Play(false);
}

Task<bool> GameFlowController::EstablishConnection() {
    // Cleared so that a manager left from an earlier connection is not passed to Connect.
    _socialManager = nullptr;
    if (Settings::Current().versionFileHost.empty()) co_return false;

    // Kept in a field because ConnectContext and DownloadBundles read it after this step.
    _serverInfo = co_await ResolveServerInfo();
    if (!_serverInfo) {
        FailStart("Cannot retrieve server info.");
        co_return false;
    }

    _state.Set(ConnectionState::ResolvingLocalization);
    // Awaited before the notice and the connection, so the texts have been loaded by the time
    // either of them shows a box.
    co_await LocalizationLoader::Init(_serverInfo->LocalizationURL);
    if (_serverInfo->ServerDisabled && !co_await ProcessServerNotice(*_serverInfo->ServerDisabled)) co_return false;

    _state.Set(ConnectionState::Connecting);
    if (!co_await ConnectContext()) co_return false;

    _state.Set(ConnectionState::Done);
    co_await ProcessTermsAndConditionsPopUp();
    _analyticsAggregator->GetEvent("app_start").AddParam(AnalyticsConsts::OS, IDevice::Current().PlatformName()).Send();
    if (developerMenu->connected) developerMenu->connected(this);
    _isInstantShowLoadingView = true;
    co_return co_await BuildControllers();
}

// Try 0 passes false to the resolver and tries 1 to 3 pass true. A failed try sets Error, and the
// next one sets ResolvingUrl again, so Error remains after the fourth. A success starts the
// adverts before it returns, which ConnectContext relies on when it sets their callback address.
Task<std::shared_ptr<Connection::ServerInfo>> GameFlowController::ResolveServerInfo() {
    for (int fallbacks = 0; fallbacks <= FallbackTries; ++fallbacks) {
        _state.Set(ConnectionState::ResolvingUrl);
        if (const auto serverInfo = co_await Connection::ServerResolver::ResolveServerInfo(fallbacks > 0)) {
            if (developerMenu->serverResolved) developerMenu->serverResolved(serverInfo);
            StartAdverts(*serverInfo);
            co_return serverInfo;
        }
        _state.Set(ConnectionState::Error);
    }
    co_return nullptr;
}

// The first call makes the manager. A later one, when the server is resolved again, hands over
// just the new key, so the manager keeps its counts and subscriptions.
void GameFlowController::StartAdverts(const Connection::ServerInfo& serverInfo) {
    if (_ironSourceManager) return _ironSourceManager->InitIronSourceAgent(serverInfo.IronSourceKey());
    _ironSourceManager = CreateKept<IronSourceManager>("IronSourceManager");
    _ironSourceManager->Init(this, _soundManager, serverInfo.IronSourceKey(), _analyticsAggregator);
}

/// False when the notice ends the game.
Task<bool> GameFlowController::ProcessServerNotice(Connection::ServerDisabledReason notice) {
    using Type = Connection::ServerDisabledReason::MESSAGE_TYPE;
    notice.Init();
    const Type type = notice.messageType();
    // Only a notification can count as seen. With a stored hash of 71, a notification of hash 71
    // is skipped and one of hash 72 is shown; other types are shown each time.
    const bool seen =
        type == Type::Notification && StoredSettings::GetInt(ServerMessageHashKey) == notice.messageHash();
    if (!seen) co_await _messageBoxManager->ShowServerDisabledPopup(notice);

    // Stored after the box was awaited, so a game closed while the box is open shows the
    // notification again at the next start.
    if (type == Type::Notification) StoredSettings::SetInt(ServerMessageHashKey, notice.messageHash());
    if (type != Type::Update && type != Type::Maintenance) co_return true;

    // An update or maintenance notice clears the stored hash, so a notification seen before it is
    // shown again afterwards.
    StoredSettings::SetInt(ServerMessageHashKey, 0);
    if (type == Type::Update) IBrowser::Current().OpenUrl(notice.GetButtonUrl());
    QuitGame();
    co_return false;
}

// Makes the context once and connects the same one on later calls. A result other than Success and
// a thrown exception both end up as text in `failure`, so that a single call below reports either.
Task<bool> GameFlowController::ConnectContext() {
    if (!_currentContext.Value()) {
        _currentContext.Set(
            std::make_shared<ServerContext>(this, _messageBoxManager, _serverInfo, _analyticsAggregator));
    }
    // Needs the adverts manager, which exists by now because ResolveServerInfo made it before it
    // returned the server.
    _ironSourceManager->CallbackUrl = _serverInfo->IronSourceCallbackUrl;

    std::string failure;
    try {
        const ConnectResult result = co_await _currentContext.Value()->Connect(_socialManager);
        if (result == ConnectResult::Success) co_return true;
        failure = EnumName(result);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    FailStart("Failed to connect to server: " + failure);
    co_return false;
}

// An earlier acceptance is read from the settings, and then no popup is made. Otherwise the caller
// waits until the player has answered.
Task<bool> GameFlowController::ProcessTermsAndConditionsPopUp() {
    if (StoredSettings::GetInt(TermsAndConditionsPopUp::AcceptedKey) == 1) co_return true;
    SceneObject& popup = Instantiate(*_bundleRefs->termsAndConditionsTemplate);
    co_return co_await popup.GetComponentInChildren<TermsAndConditionsPopUp>()->Show(_analyticsAggregator);
}

Task<bool> GameFlowController::BuildControllers() {
    _iapManager = std::make_shared<IAPManager>();
    _localNotificationScheduler = std::make_shared<LocalNotificationScheduler>();

    // This text is reported when InitClasses answers false; an exception replaces it with its own.
    std::string failure = "there is no initial request";
    try {
        const Task<bool> built = _currentContext.Value()->InitClasses(_remoteConfigController, _ironSourceManager,
                                                                      _iapManager, _localNotificationScheduler);
        if (co_await built) co_return true;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    FailStart("Failed to build the lobby: " + failure);
    co_return false;
}

// Call it after BuildControllers, as the list of scheduled games comes from the context. The first
// game's key goes to the loader with the manifest checksums of both platforms, and is empty when
// no game is scheduled.
Task<bool> GameFlowController::DownloadBundles() {
    const auto& games = _currentContext.Value()->ScheduledGamesController()->ScheduledGames();
    _assetBundleLoader = CreateKept<AssetBundleLoader>("AssetBundleLoader");
    _assetBundleLoader->Initialize({.AssetBundleManifestCRC_android = _serverInfo->AssetBundleManifestCRC_android,
                                    .AssetBundleManifestCRC_ios = _serverInfo->AssetBundleManifestCRC_ios,
                                    .firstMinigameKey = games.empty() ? "" : games[0]->Minigame.Key().Value()},
                                   _analyticsAggregator);
    _loadingManager->SetAssetBundleLoader(_assetBundleLoader);
    return _assetBundleLoader->DownloadBundles();
}

// Loads the scene's bundles before the scene itself. It then looks for the scene's template holder
// every quarter of a second, in real time, and returns once it is there, so that LoadObjects can
// find it.
Task<> GameFlowController::LoadInitialScene() {
    LoadingText::RandomizeIfShown();
    co_await _assetBundleLoader->LoadBundlesForScene(SceneNames::InitialSceneName);
    co_await Scenes::Load(SceneNames::InitialSceneName);
    co_await _loadingManager->LoadScene(SceneNames::InitialSceneName, InitialLoadingView());
    while (!FindComponent<GameFlowReferencesInitialScene>()) co_await RealSeconds(HolderPollSeconds);
}

Task<bool> GameFlowController::LoadObjects() {
    // From here on the templates come from the initial scene's holder.
    _bundleRefs = nullptr;
    _initialRefs = RequireHolder<GameFlowReferencesInitialScene>();
    LoadingText::RandomizeIfShown();
    if (!_initialRefs) co_return false;
    if (!_currentContext.Value()) {
        Log::Error("[GameFlowController] Current context is not set");
        co_return false;
    }

    PauseManager::Initialize(_initialRefs->pauseManagerTemplate);
    InstantiateKept<RatingPrompt>(_initialRefs->rateBoxTemplate)->analytics = _analyticsAggregator;
    SoundRegistry::Init(_initialRefs->soundRegistryTemplate->GetComponent<SoundRegistry>());
    _soundManager = CreateKept<SoundManager>("SoundManager");
    _soundManager->Init();
    // The second Init gives the loading manager the sound manager and the bundle loader, which
    // were empty when the constructor called it.
    _loadingManager->Init(this, _soundManager, _analyticsAggregator, _assetBundleLoader);
    _spriteManager = InstantiateKept<SpriteManager>(_initialRefs->spriteManagerTemplate);
    _sessionTracker = CreateKept<Analytics::SessionTracker>("SessionTracker");
    _sessionTracker->Init(_analyticsAggregator);
    co_return true;
}

// Does not wait for the box. The caller goes on at once and has to end the start itself, which is
// why the coroutines above return right after it.
void GameFlowController::FailStart(std::string message) {
    ShowNetworkError({.Code = StartErrorCode, .Message = std::move(message)});
}

}  // namespace Lobby::Controller
