/// The offline start: shows the start screens, sets up the first services and has the first scene loaded.
#pragma once

#include <optional>

#include "app/SceneNames.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"

class AssetBundleLoader;
class AudioClip;
class AudioListener;
class AudioSource;
class LoadingManager;

namespace Analytics {
class AnalyticsAggregator;
}
namespace Audio {
class SoundManager;
}

class SplashScreen : public Component {
public:
    struct SplashScreenInfo {
        Ref<SceneObject> screenRoot;
        /// Game seconds.
        float displayDuration = 3.5f;
        bool deactivateOnComplete = true;
        std::shared_ptr<AudioClip> audioClip;
    };

    /// An empty entry is skipped.
    std::vector<std::optional<SplashScreenInfo>> _splashScreens;
    std::string _sceneToLoad = SceneNames::InitialSceneName;
    /// Without one the scene is loaded directly, and is not wired.
    Ref<LoadingManager> _loadingManager;
    Ref<Audio::SoundManager> _soundManager;
    Ref<AudioListener> _initialListener;
    /// The objects of the two services, where a platform needs them.
    Ref<SceneObject> _productAnalyticsObject;
    Ref<SceneObject> _attributionObject;

    static Ref<SplashScreen> INSTANCE();
    const Ref<Analytics::AnalyticsAggregator>& AnalyticsAggregator() const { return _analyticsAggregator; }

    void PlayNextScreen();
    void Unload() { Destroy(Object()); }

    void OnCreate() override;
    void OnDestroy() override { _timersDisposable.Dispose(); }

private:
    void Play(const SplashScreenInfo& screen);
    void HandOver();
    Task<> LoadDirectly();

    Ref<AudioSource> _audioSource;
    std::optional<SplashScreenInfo> _currentScreenInfo;
    size_t _splashScreenIndex = 0;
    Lifetime _timersDisposable;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
    Ref<AssetBundleLoader> _assetBundleLoader;
};
