/*
 * Takes the game from one scene to another behind a loading view, one change at a time. Each
 * request draws a turn and waits for it, then Run covers the screen, disposes the old scene's
 * container, passes through an empty scene, loads bundles, enters the new scene and uncovers it. A
 * scene that cannot be loaded leads to a message box and from there back to the lobby or home
 * scene. Views are made on first use and kept by type, and lastRootContainer carries the container
 * from one change to the next.
 */
#include "app/loading/LoadingManager.h"

#include "app/ScenePhysicsSettings.h"
#include "app/Settings.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/bundles/AssetBundleLoader.h"
#include "app/loading/IGameFlow.h"
#include "app/loading/LoadingView.h"
#include "app/loading/SplashScreen.h"
#include "app/wiring/SceneWiring.h"
#include "engine/Engine.h"
#include "platform/device/IDevice.h"
#include "ui/popups/MessageBoxManager.h"

namespace {

// All waits are in real time, because a run stops game time while its container starts.
constexpr double ViewPollSeconds = 0.1;
constexpr double ProgressPollSeconds = 0.01;
constexpr double RetrySeconds = 0.25;

constexpr float ProgressWhenCovered = 0.1f;
// The rest of the way to 1 is not used: the value stays here while the container starts and the
// view hides, and then returns to 0.
constexpr float ProgressWhenLoaded = 0.9f;

}  // namespace

/// A place in the queue of changes, given up when it goes out of scope.
class LoadingManager::Turn {
public:
    // Numbers are given in order of request. With none finished, the first change has 0 and starts
    // at once; the second has 1 and waits until the first one's destructor raises _changesFinished
    // to 1.
    explicit Turn(LoadingManager& manager) : _manager(manager), _number(manager._changesRequested++) {}
    Turn(const Turn&) = delete;
    ~Turn() {
        // The manager may be gone by the time a waiting change is dropped.
        if (_manager) ++_manager->_changesFinished;
    }

    WaitUntil Comes() const {
        return WaitUntil([this] { return _manager->_changesFinished == _number; });
    }

private:
    Ref<LoadingManager> _manager;
    uint64_t _number;
};

void LoadingManager::Init(Ref<IGameFlow> gameFlowController, Ref<SoundManager> soundManager,
                          Ref<AnalyticsAggregator> analyticsAggregator, Ref<AssetBundleLoader> bundleLoader) {
    _gameFlowController = std::move(gameFlowController);
    _soundManager = std::move(soundManager);
    _analyticsAggregator = std::move(analyticsAggregator);
    _assetBundleLoader = std::move(bundleLoader);
    // The lobby start may get its sound manager after the first view was made.
    for (const auto& [type, view] : _loadingViews) {
        if (view) view->Init(_soundManager, _gameFlowController, this);
    }
}

void LoadingManager::SetAssetBundleLoader(Ref<AssetBundleLoader> bundleLoader) {
    // The loader already held is kept, unlike in Init, which replaces it.
    if (!_assetBundleLoader) _assetBundleLoader = std::move(bundleLoader);
}

Task<> LoadingManager::LoadScene(std::string sceneName, LoadingViewDataPtr loadingViewData, Services additionalDiParams,
                                 bool loadWhenFinished, std::optional<std::string> pSceneDisplayName) {
    Log::Warning("MinigameLoading - LoadScene called, scene name = {}", sceneName);
    // Comes before the first Send, which does nothing without an aggregator.
    SetupAnalytics(additionalDiParams);
    const Change change{sceneName, loadingViewData, additionalDiParams, pSceneDisplayName.value_or(sceneName)};
    if (_isLoadingScene) {
        if (loadWhenFinished) RetryLater(change);
        co_return;
    }

    const Turn turn(*this);
    co_await turn.Comes();

    const bool isLobby = sceneName == DefaultSceneName;
    // Lobby music plays on through the bundle loader's scene and stops for any other scene but the
    // lobby.
    if (_soundManager && !isLobby && sceneName != BundleLoaderSceneName)
        _soundManager->StopSound(SoundsEnum::lobby_music);
    // The previous name must be set first, as the next line overwrites the value it is taken from.
    _previousSceneName.Set(_currentSceneName.Value());
    _currentSceneName.Set(sceneName);

    Send(AnalyticsConsts::LOADING_START, change);
    co_await Run(change);
    // A refused scene gets here too, after its LOADING_FAILED. An exception from Run skips this
    // event.
    Send(AnalyticsConsts::LOADING_FINISH, change);

    if (_soundManager && isLobby) _soundManager->PlayMusic(SoundsEnum::lobby_music);
}

Task<> LoadingManager::RetryLater(Change change) {
    do {
        co_await RealSeconds(RetrySeconds);
    } while (_isLoadingScene);
    co_await LoadScene(change.sceneName, change.viewData, change.services, true);
}

// Waits in the same queue as LoadScene, but leaves the scene names and the lobby music alone and
// sends no start or finish event.
Task<> LoadingManager::LoadSceneAsync(std::string sceneName, LoadingViewDataPtr loadingViewData,
                                      Services additionalDiParams, std::function<void()>,
                                      std::optional<std::string> pSceneDisplayName) {
    SetupAnalytics(additionalDiParams);
    const Turn turn(*this);
    co_await turn.Comes();
    co_await Run({sceneName, loadingViewData, additionalDiParams, pSceneDisplayName.value_or(sceneName)});
}

Task<> LoadingManager::Run(Change change) {
    // Thrown before anything has changed. The caller's Turn is still given up as the exception
    // passes, so later changes are not held back.
    if (!change.viewData) throw std::invalid_argument("A scene change needs its loading view's data");
    const Ref<LoadingView> view = GetViewByType(change.viewData->ViewType);
    try {
        co_await Cover(change, view);
        // Done only once the screen is covered, and before the old scene that the container
        // belongs to is replaced.
        DeInitSceneDependancies();
        co_await Scenes::Load(EmptySceneName);
        // Needed here as well, because Cover asks for the bundles only when there is a view and
        // unloads bundles at its end.
        if (_assetBundleLoader) co_await _assetBundleLoader->LoadBundlesForScene(change.sceneName);

        // Asked after the bundles are loaded, since the scene may come from one of them.
        if (Scenes::CanLoad(change.sceneName)) {
            co_await Enter(change);
            co_await Uncover(view);
        } else {
            if (view) view->Hide();
            ReportRefusal(change);
        }
    } catch (...) {
        // The hiding is only started, not awaited, because C++ allows no co_await inside a catch
        // block.
        if (view) view->Hide();
        LoadingFinished();
        throw;
    }
    LoadingFinished();
}

Task<> LoadingManager::Cover(Change change, Ref<LoadingView> view) {
    if (view) {
        view->Show(change.viewData, true);
        Log::Debug("Gets here");
        if (_assetBundleLoader) co_await _assetBundleLoader->LoadBundlesForScene(change.sceneName);
        while (view->IsShowing()) co_await RealSeconds(ViewPollSeconds);
    }
    const Ref<SplashScreen> splash = SplashScreen::INSTANCE();
    // The splash screen gives way only after the wait above, when the view has finished showing.
    // Views of other types leave it in place.
    if (splash && (!view || view->ViewType() == LoadingViewTypes::Default)) splash->Unload();

    if (_assetBundleLoader) _assetBundleLoader->UnloadBundles();
    _loadingProgress.Set(ProgressWhenCovered);
}

Task<> LoadingManager::Enter(Change change) {
    const Task<> load = Scenes::Load(change.sceneName);
    while (!load.IsDone()) {
        // Maps the scene's own progress onto the span from 0.1 to 0.9: a quarter loaded gives 0.1
        // + 0.8 * 0.25 = 0.3.
        _loadingProgress.Set(Lerp(ProgressWhenCovered, ProgressWhenLoaded, Scenes::LoadProgress()));
        co_await RealSeconds(ProgressPollSeconds);
    }
    co_await load;

    ScenePhysicsSettings::LoadSettings(change.sceneName);
    _loadingProgress.Set(ProgressWhenLoaded);

    lastRootContainer = FindRootContainer();  // Before it is loaded, so that a half-loaded one is disposed too.
    InitSceneRootContainer(change.services, {});
    // The view is still up during this wait, so the player does not see a scene that is only half
    // started.
    if (lastRootContainer) co_await lastRootContainer->DependancyStart();

    constexpr double Millisecond = 0.001;
    // Waits for about two frames, cut to whole milliseconds: a delta of 0.0167 seconds gives 33.4,
    // so the wait is 0.033 seconds.
    co_await RealSeconds(std::trunc(2 * Time::Delta() / Millisecond) * Millisecond);
}

Task<> LoadingManager::Uncover(Ref<LoadingView> view) {
    if (!view) co_return;
    view->Hide();
    // The change, and with it its turn, lasts until the view has gone, so the next one cannot show
    // a view that is still hiding.
    while (view->IsHiding()) {
        Log::Warning("MinigameLoading - LoadSceneAsync during hide view");
        co_await RealSeconds(ViewPollSeconds);
    }
}

void LoadingManager::ReportRefusal(const Change& change) {
    // The box may be answered long after this change has ended, so the callback holds its own copy
    // of the services and checks that the manager still exists.
    MessageBoxManager::SceneLoadFailure(change.sceneName, [self = Ref(this), services = change.services] {
        if (self) self->ReturnToSafety(services);
    });
    Send(AnalyticsConsts::LOADING_FAILED, change);
}

void LoadingManager::ReturnToSafety(const Services& services) {
    if (_gameFlowController) {
        _gameFlowController->ReturnToLobbyNow();
    } else {
        // Started without being awaited. It draws a turn like any other change, and so waits if
        // the refused one has not quite finished.
        LoadScene(Settings::Current().homeScene, LoadingViewData::Animated(), services);
    }
}

void LoadingManager::Send(const std::string& eventName, const Change& change) {
    if (!_analyticsAggregator) return;
    _analyticsAggregator->GetEvent(eventName)
        .AddParam(AnalyticsConsts::OS, IDevice::Current().PlatformName())
        .AddParam(AnalyticsConsts::SCREEN_NAME, change.screenName)
        .Send();
}

Ref<LoadingView> LoadingManager::GetViewByType(LoadingViewTypes viewType) {
    // A type without a template is stored as null and not looked for again. Cover, Run and Uncover
    // all accept a missing view.
    if (!_loadingViews.contains(viewType)) _loadingViews.emplace(viewType, CreateView(viewType));
    return _loadingViews.at(viewType);
}

Ref<LoadingView> LoadingManager::CreateView(LoadingViewTypes viewType) {
    for (const Ref<LoadingView>& viewTemplate : _loadingViewTemplates) {
        Log::Debug("CreateView - Begin");
        if (viewTemplate->ViewType() != viewType) continue;
        Log::Debug("CreateView - Inside If");
        LoadingView& view = Instantiate(*viewTemplate, Object());
        view.Init(_soundManager, _gameFlowController, this);
        // The new view starts hidden, whatever state its template was saved in.
        view.SetVisibleImmediate(false);
        return view;
    }
    return nullptr;
}

void LoadingManager::SetupAnalytics(const Services& additionalDiParams) {
    for (const Service& service : additionalDiParams) {
        // The first aggregator found is kept, and later services do not replace it.
        if (!_analyticsAggregator) _analyticsAggregator = service.As<AnalyticsAggregator>();
    }
}

// Everything is bound before Load runs. Returns null, and binds nothing, when the scene has no
// root container.
Ref<DependancyContainer> LoadingManager::InitSceneRootContainer(const Services& additionalDiParams,
                                                                const Services& toBind) {
    const Ref<DependancyContainer> container = FindRootContainer();
    if (!container) return nullptr;
    for (const Service& service : toBind) container->Bind(service);
    for (const Service& service : additionalDiParams) container->BindProvided(service);
    container->Load();
    return container;
}

void LoadingManager::LoadingFinished() {
    _loadingProgress.Set(0);
    _isLoadingScene = false;
}

void LoadingManager::DeInitSceneDependancies() {
    // The field is emptied first, so a second call, such as the one from Dispose after a change,
    // finds nothing to dispose again.
    const Ref<DependancyContainer> container = std::exchange(lastRootContainer, nullptr);
    if (!container) return;
    container->Dispose();
    Destroy(container);
}

void LoadingManager::Dispose() {
    _loadingProgress.Dispose();
    for (const auto& [type, view] : _loadingViews) {
        // A stored view may be null, either for want of a template or because its object has gone.
        if (!view) continue;
        view->Dispose();
        Destroy(view->Object());
    }
    DeInitSceneDependancies();
}
