/// The process-wide pause: the app is paused while it has no focus.
#pragma once

#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"

class PauseManager : public Component {
public:
    static Ref<PauseManager> Instance();
    /// False when there is no service.
    static bool IsPaused();
    /// Makes sure that there is a service, by copying the template if need be.
    static bool Initialize(const Ref<SceneObject>& managerTemplate);

    const Observable<bool>& Paused() const { return _isPaused; }

    /// While true, the pause sets the time scale. A run takes that over.
    bool ControlTime() const { return _controlTime; }
    void SetControlTime(bool controlTime) { _controlTime = controlTime; }

    void ResumeApplication() { _isPaused.Set(false); }
    void LeaveApplication() { _isPaused.Set(true); }
    void SetTimeScale(bool paused);
    /// The pause has no dialog: a run shows its own.
    void ShowPauseDialog() {}

    void OnCreate() override;
    void OnFocus(bool focused) override;

private:
    Property<bool> _isPaused{false};
    bool _pauseDialogShowing = false;  ///< There is no dialog, so it stays false.
    bool _controlTime = false;
};
