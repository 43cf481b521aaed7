/// Changes the game from one scene to the next behind a loading view. One lives for the whole process.
#pragma once

#include <map>
#include <optional>

#include "app/SceneNames.h"
#include "app/loading/LoadingViewData.h"
#include "app/wiring/Service.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"

class AssetBundleLoader;
class DependancyContainer;
class IGameFlow;
class LoadingView;

namespace Analytics {
class AnalyticsAggregator;
}
namespace Audio {
class SoundManager;
}

class LoadingManager : public Component, public SceneNames, public IDisposable {
public:
    /// One for each type of view. A type without one changes scenes uncovered.
    std::vector<Ref<LoadingView>> _loadingViewTemplates;

    /// Any of the four may be empty.
    void Init(Ref<IGameFlow> gameFlowController, Ref<Audio::SoundManager> soundManager,
              Ref<Analytics::AnalyticsAggregator> analyticsAggregator, Ref<AssetBundleLoader> bundleLoader);
    /// Only when none is set.
    void SetAssetBundleLoader(Ref<AssetBundleLoader> bundleLoader);

    /// 0 at rest.
    const Observable<float>& LoadingProgress() const { return _loadingProgress; }
    /// Both change as soon as a change begins. The previous one is empty before the first.
    const Property<std::string>& PreviousSceneName() const { return _previousSceneName; }
    const Property<std::string>& CurrentSceneName() const { return _currentSceneName; }

    /// Changes the scene, binds `additionalDiParams` into its root container and starts that. Changes run whole, one
    /// after another. An error in the new scene uncovers the screen and fails the task; a scene that does not exist
    /// is reported in a message box instead.
    Task<> LoadScene(std::string sceneName, LoadingViewDataPtr loadingViewData, Services additionalDiParams = {},
                     bool loadWhenFinished = false, std::optional<std::string> pSceneDisplayName = {});
    /// The same without the names, the music and the start and finish events. `onSceneLoaded` is never called.
    Task<> LoadSceneAsync(std::string sceneName, LoadingViewDataPtr loadingViewData, Services additionalDiParams = {},
                          std::function<void()> onSceneLoaded = {}, std::optional<std::string> pSceneDisplayName = {});
    /// Whether a change is running or waiting for its turn.
    bool IsChanging() const { return _changesFinished < _changesRequested; }

    /// While set, LoadScene starts no change: it drops the request, or with `loadWhenFinished` keeps trying.
    void SetIsLoadingScene(bool isLoadingScene) { _isLoadingScene = isLoadingScene; }

    /// Made on first use; empty for a type without a template.
    Ref<LoadingView> GetViewByType(LoadingViewTypes viewType);
    Ref<LoadingView> CreateView(LoadingViewTypes viewType);

    /// Takes the first analytics hub of the list, unless one is set.
    void SetupAnalytics(const Services& additionalDiParams);
    /// Binds both lists into the scene's root container, and loads it. Empty when the scene has none.
    Ref<DependancyContainer> InitSceneRootContainer(const Services& additionalDiParams, const Services& toBind);
    void LoadingFinished();

    void DeInit() { DeInitSceneDependancies(); }
    void DeInitSceneDependancies();
    void Dispose() override;
    void OnQuit() override { Dispose(); }

private:
    struct Change {
        std::string sceneName;
        LoadingViewDataPtr viewData;
        Services services;
        /// What analytics call the scene.
        std::string screenName;
    };
    class Turn;

    Task<> RetryLater(Change change);
    Task<> Run(Change change);
    Task<> Cover(Change change, Ref<LoadingView> view);
    Task<> Enter(Change change);
    Task<> Uncover(Ref<LoadingView> view);
    void ReportRefusal(const Change& change);
    void ReturnToSafety(const Services& services);
    void Send(const std::string& eventName, const Change& change);

    Ref<Audio::SoundManager> _soundManager;
    Ref<IGameFlow> _gameFlowController;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
    Ref<AssetBundleLoader> _assetBundleLoader;

    Property<float> _loadingProgress{0};
    Property<std::string> _previousSceneName;
    Property<std::string> _currentSceneName{InitialSceneName};

    std::map<LoadingViewTypes, Ref<LoadingView>> _loadingViews;
    Ref<DependancyContainer> lastRootContainer;
    uint64_t _changesRequested = 0;
    uint64_t _changesFinished = 0;
    bool _isLoadingScene = false;
};
