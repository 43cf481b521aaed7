/*
 * Tracks whether the cover is appearing or leaving, and keeps its camera on from Show until the
 * hide completes. Show and Hide set the state and leave the visible part to the virtual OnShow and
 * OnHide. The game flow is told false when a show starts and true when a hide has completed.
 */
#include "app/loading/LoadingView.h"

#include "app/loading/IGameFlow.h"
#include "engine/graphics/Camera.h"

void LoadingView::Init(Ref<Audio::SoundManager> sounds, Ref<IGameFlow> gameFlowController,
                       Ref<LoadingManager> loadingManager) {
    soundManager = std::move(sounds);
    _gameFlowController = std::move(gameFlowController);
    _loadingManager = std::move(loadingManager);
}

void LoadingView::Show(LoadingViewDataPtr loadingViewData, bool isIndicatorUsed) {
    // Stops a hide that still waits in CompleteHideLater, which would otherwise switch the camera
    // off under the new show.
    StopAllRoutines();
    ViewData = std::move(loadingViewData);
    _isHiding = false;
    _isShowing = true;
    EnableCamera(true);
    OnShow(isIndicatorUsed);
}

void LoadingView::Hide() {
    StopAllRoutines();
    _isShowing = false;
    _isHiding = true;
    OnHide();
}

void LoadingView::EnableLoadingIndicator(bool enable) {
    if (_loadingIndicatorRoot) _loadingIndicatorRoot->SetActive(enable);
}

void LoadingView::OnCreate() {
    EnableCamera(false);
    OnInit();
}

void LoadingView::OnShow(bool) {
    if (_gameFlowController) _gameFlowController->LoadingViewShowing(false);
}

void LoadingView::OnHide() { StartRoutine(CompleteHideLater()); }

Routine LoadingView::CompleteHideLater() {
    co_await Seconds(1);
    OnHideComplete();
}

void LoadingView::OnHideComplete() {
    _isHiding = false;
    EnableCamera(false);
    if (_gameFlowController) _gameFlowController->LoadingViewShowing(true);
}

void LoadingView::EnableCamera(bool enable) {
    if (_camera) _camera->SetEnabled(enable);
}
