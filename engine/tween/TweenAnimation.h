/// A tween that a scene sets up on an object, for game code to restart and pause.
#pragma once

#include "engine/core/Transient.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class TweenAnimation : public Component {
public:
    /// Starts the tween on the object it is given. Called once, so every restart begins on the same value.
    std::function<Tween(SceneObject&)> make;
    bool playOnStart = false;

    /// Carries on from where it was paused.
    void Play() { Made().Play(); }
    void Restart() { Made().Restart(); }
    void Pause() { _tween->Pause(); }
    bool IsPlaying() const { return _tween->IsPlaying(); }

    void OnStart() override;
    void OnDestroy() override { _tween->Kill(); }

private:
    const Tween& Made();

    Transient<Tween> _tween;
};
