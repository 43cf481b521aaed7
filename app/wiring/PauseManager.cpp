/*
 * Turns focus changes into a paused flag, and lets a subscription made in OnCreate carry that flag
 * to the time scale. Initialize copies the template only while no instance is registered.
 */
#include "app/wiring/PauseManager.h"

#include "app/wiring/ProcessWide.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace {

ClassWide<Ref<PauseManager>> instance;

}  // namespace

Ref<PauseManager> PauseManager::Instance() { return *instance; }

bool PauseManager::IsPaused() { return *instance && instance->_isPaused.Value(); }

bool PauseManager::Initialize(const Ref<SceneObject>& managerTemplate) {
    if (*instance) return true;
    if (!managerTemplate) {
        Log::Error("Prefabs/UI/Popups/PauseManager is missing");
        return false;
    }
    const auto manager = Instantiate(*managerTemplate).GetComponent<PauseManager>();
    if (manager) KeepAcrossScenes(manager->Object());
    return static_cast<bool>(manager);
}

void PauseManager::SetTimeScale(bool paused) {
    // Once a run has taken over the time scale, a pause still changes the flag but leaves the
    // scale alone.
    if (_controlTime) Time::SetScale(paused ? 0 : 1);
}

void PauseManager::OnCreate() {
    // A surplus copy stops here, before it subscribes or changes application settings, because its
    // object is being destroyed.
    if (!BecomeProcessWide(*this, instance)) return;
    _controlTime = true;
    Application::Current().runInBackground = false;
    _isPaused.Subscribe([this](bool paused) { SetTimeScale(paused); }).AddTo(*this);
    _pauseDialogShowing = false;
}

void PauseManager::OnFocus(bool focused) { focused ? ResumeApplication() : LeaveApplication(); }
