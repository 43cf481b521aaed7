/*
 * Shows the start screens one after another and then has the first scene loaded. PlayNextScreen
 * drives this: it closes the current screen and has Play open the next, whose timer calls it again
 * until the list is used up. After that the loading manager takes over, once its services are set
 * up, or the scene is loaded without one.
 */
#include "app/loading/SplashScreen.h"

#include "app/analytics/Adapters.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/bundles/AssetBundleLoader.h"
#include "app/loading/LoadingManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace {

/// The first frames are slow, and would eat into the first screen's time.
constexpr int FramesToSkip = 3;

ClassWide<Ref<SplashScreen>> instance;

}  // namespace

Ref<SplashScreen> SplashScreen::INSTANCE() { return *instance; }

void SplashScreen::OnCreate() {
    KeepAcrossScenes(Object());
    *instance = this;
    _audioSource = GetComponent<AudioSource>();
    for (const auto& screen : _splashScreens) {
        if (screen && screen->screenRoot) screen->screenRoot->SetActive(false);
    }
    EveryFrame().Skip(FramesToSkip).First().Subscribe([this] { PlayNextScreen(); }).AddTo(*this);

    // Made at once, frames before the first screen, because HandOver passes it on to the first
    // scene.
    _analyticsAggregator = std::make_shared<Analytics::AnalyticsAggregator>();
    _analyticsAggregator->WithAdapter(std::make_shared<Analytics::Adapters::GameAnalyticsAdapter>());
    IProductAnalyticsService::Current().Initialize();
    if (_attributionObject) KeepAcrossScenes(*_attributionObject);
}

void SplashScreen::PlayNextScreen() {
    // A screen with deactivateOnComplete off stays visible behind those that follow.
    if (_currentScreenInfo && _currentScreenInfo->deactivateOnComplete && _currentScreenInfo->screenRoot) {
        _currentScreenInfo->screenRoot->SetActive(false);
    }
    while (_splashScreenIndex < _splashScreens.size()) {
        // The index moves on before the entry is checked, so an empty one is passed over: with a
        // screen, an empty entry and a screen, the second call plays the third entry.
        _currentScreenInfo = _splashScreens[_splashScreenIndex++];
        if (_currentScreenInfo) return Play(*_currentScreenInfo);
    }
    if (_loadingManager) {
        HandOver();
    } else {
        LoadDirectly();
    }
}

void SplashScreen::Play(const SplashScreenInfo& screen) {
    if (screen.screenRoot) screen.screenRoot->SetActive(true);
    if (_audioSource && screen.audioClip) {
        _audioSource->clip = screen.audioClip;
        _audioSource->Play();
    }
    const auto onTimeUp = [this] {
        // Drops the elapsed timer before Play adds the next one to the same lifetime.
        _timersDisposable.Clear();
        PlayNextScreen();
    };
    After(screen.displayDuration).Subscribe(onTimeUp).AddTo(_timersDisposable);
}

// Needs _soundManager as well as _loadingManager; neither is checked here.
void SplashScreen::HandOver() {
    KeepAcrossScenes(_loadingManager->Object());
    KeepAcrossScenes(_soundManager->Object());
    _soundManager->Init();

    _assetBundleLoader = CreateObject("AssetBundleLoader").AddComponent<AssetBundleLoader>();
    KeepAcrossScenes(_assetBundleLoader->Object());
    _assetBundleLoader->Initialize();

    if (_initialListener) _initialListener->SetEnabled(false);
    _loadingManager->LoadScene(_sceneToLoad, LoadingViewData::Instant(), {_soundManager, _analyticsAggregator});
}

Task<> SplashScreen::LoadDirectly() {
    co_await Scenes::Load(_sceneToLoad);
    // OnCreate kept this object across scenes, so the scene change does not remove it.
    Unload();
}
