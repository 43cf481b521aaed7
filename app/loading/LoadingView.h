/// Covers the screen while scenes change.
#pragma once

#include "app/loading/LoadingViewData.h"
#include "engine/scene/Component.h"

class Camera;
class IGameFlow;
class LoadingManager;

namespace Audio {
class SoundManager;
}

class LoadingView : public Component, public IDisposable {
public:
    static constexpr auto CHALLENGE_MODE_SPEND_NAME = "ticket";
    static constexpr auto ARCADE_MODE_SPEND_NAME = "trainingTicket";

    /// On only while the view is shown. A view on an overlay canvas may do without.
    Ref<Camera> _camera;
    LoadingViewTypes _viewType = LoadingViewTypes::Default;
    /// Optional.
    Ref<SceneObject> _loadingIndicatorRoot;

    LoadingViewTypes ViewType() const { return _viewType; }
    /// From Show until the view has appeared.
    bool IsShowing() const { return _isShowing; }
    /// From Hide until the view has gone.
    bool IsHiding() const { return _isHiding; }

    /// Any of the three may be empty.
    void Init(Ref<Audio::SoundManager> sounds, Ref<IGameFlow> gameFlowController, Ref<LoadingManager> loadingManager);

    /// Each cuts short whatever the other began.
    void Show(LoadingViewDataPtr loadingViewData, bool isIndicatorUsed);
    void Hide();

    void EnableLoadingIndicator(bool enable);
    virtual void SetVisibleImmediate(bool isVisible) { EnableLoadingIndicator(isVisible); }

    void Dispose() override {}
    void OnCreate() override;

protected:
    virtual void OnInit() {}
    /// An override ends the show with FinishShowing.
    virtual void OnShow(bool isIndicatorDisplayed);
    virtual void OnHide();
    virtual void OnHideComplete();

    void FinishShowing() { _isShowing = false; }

    Ref<Audio::SoundManager> soundManager;
    Ref<LoadingManager> _loadingManager;
    LoadingViewDataPtr ViewData;

private:
    Routine CompleteHideLater();
    void EnableCamera(bool enable);

    Ref<IGameFlow> _gameFlowController;
    bool _isShowing = false;
    bool _isHiding = false;
};
