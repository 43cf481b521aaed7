/// An icon that lives for a fixed time, moves by a rule of its own and fades out towards the end.
#pragma once

#include <functional>

#include "engine/ui/UIComponent.h"

/// Its time starts when it is enabled. It goes on at its last moment until its controller destroys it.
class AbstractMovingPoints : public UIComponent {
public:
    float lifeTime = 2;            ///< Seconds of game time.
    float delayBeforeFadeOut = 1;  ///< At 0 or less it does not fade.
    /// Called once, before the move of the frame in which the time runs out.
    std::function<void()> onCompleteCallback;

    bool IsDone() const { return _isDone; }
    void SetIsDone(bool isDone);

    void OnEnable() override;
    void OnFrame() override;

protected:
    /// Once a frame.
    virtual void Move() = 0;

    /// The share of its life that is over.
    float Progress() const { return lifeTime > 0 ? _timer / lifeTime : 1; }

private:
    void Fade() const;

    float _timer = 0;
    bool _isDone = false;
};
