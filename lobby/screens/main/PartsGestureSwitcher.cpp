/*
 * Turns the pointer's travel into page swipes. OnFrame advances one gesture at a time, from a
 * touch that is still undecided to either a vertical move, which is ignored until the release, or
 * a swipe, which is passed on to the parts switcher. A lock, Disabled or a lost pointer ends it
 * through Interrupt. While a swipe runs the event system is off, and EndGesture turns it on again,
 * so every way out of a gesture has to pass through it.
 */
#include "lobby/screens/main/PartsGestureSwitcher.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "ui/popups/MessageBoxManager.h"
#include "ui/widgets/CanvasRoot.h"

void PartsGestureSwitcher::RemoveLocker(const void* locker) {
    if (const auto found = std::ranges::find(_lockers, locker); found != _lockers.end()) _lockers.erase(found);
}

void PartsGestureSwitcher::OnFrame() {
    if (!_isInitialized) return;
    if (IsLocked() || Disabled.Value()) return Interrupt();
    if (_gesture == Gesture::None && EventSystem::Current().IsEnabled() && Input::PointerPressed()) TouchDown();
    if (_gesture == Gesture::None) return;

    if (Input::PointerReleased()) {
        TouchUp();
    } else if (Input::PointerHeld()) {
        TouchMove();
    } else {
        Interrupt();
    }
}

void PartsGestureSwitcher::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _canvasRoot = container.GetService<CanvasRoot>();
    _lockingLayerIndex = ScenePhysicsSettings::NameToLayer(SceneNames::DefaultSceneName, BlockingLayerName);
    _partsSwitcher = container.GetService<MainUIViewPartsSwitcher>();
    _isInitialized = true;
    Disabled.Set(false);
    Disabled.Subscribe([this](bool disabled) { _partsSwitcher->Disabled.Set(disabled); }).AddTo(lifetime);
    if (const auto boxes = MessageBoxManager::GetMessageBoxManager()) {
        boxes->PopupShowing().Subscribe([this](bool showing) { Disabled.Set(showing); }).AddTo(lifetime);
    }
}

void PartsGestureSwitcher::Dispose() {
    // Without this, disposal in the middle of a swipe would leave the event system off.
    EndGesture();
    _isInitialized = false;
}

Vec2 PartsGestureSwitcher::LocalPointer() const {
    return _canvasRoot->ScreenPointToLocalPointInRectangle(Input::PointerPosition(), _canvasRoot->LayoutTransform());
}

void PartsGestureSwitcher::TouchDown() {
    for (const auto& hit : _canvasRoot->GetComponent<GraphicRaycaster>()->Raycast(Input::PointerPosition())) {
        if (hit->Layer() == _lockingLayerIndex) return;
    }
    _gesture = Gesture::Undecided;
    _touchDownPos = LocalPointer();
}

void PartsGestureSwitcher::TouchMove() {
    if (_gesture == Gesture::Vertical) return;
    const Vec2 local = LocalPointer();
    const Vec2 moved = glm::abs(local - _touchDownPos);
    const Vec2 threshold = ScreenPercentToDetectSwipe * Screen::Size();
    if (_gesture == Gesture::Swipe) {
        // The distance counts from where the swipe was recognised, not from the touch down, so the
        // page does not jump by the threshold.
        _partsSwitcher->OnDrag(local.x - _swipeStartPos.x);
    } else if (moved.y >= threshold.y) {
        // Tested before the horizontal threshold, so a diagonal move that passes both in one frame
        // counts as vertical.
        _gesture = Gesture::Vertical;
    } else if (moved.x >= threshold.x) {
        _gesture = Gesture::Swipe;
        EventSystem::Current().SetEnabled(false);
        _swipeStartPos = local;
        // The switcher may refuse; the gesture then still runs to its end, while OnDrag and
        // OnEndDrag do nothing.
        _partsSwitcher->OnBeginDrag();
    }
    _lastTouchPos = local;
}

void PartsGestureSwitcher::TouchUp() {
    if (EndGesture()) _partsSwitcher->OnEndDrag(LocalPointer().x - _lastTouchPos.x);
}

void PartsGestureSwitcher::Interrupt() {
    if (EndGesture()) _partsSwitcher->CancelDrag();
}

bool PartsGestureSwitcher::EndGesture() {
    const bool wasSwipe = std::exchange(_gesture, Gesture::None) == Gesture::Swipe;
    if (wasSwipe) EventSystem::Current().SetEnabled(true);
    return wasSwipe;
}
