/// The marker of one tile, beside the game list.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Animator;
class StartMinigameButton;

class PipButton : public Component {
public:
    /// In scroll positions: x is the upper bound and y the lower.
    Vec2 _selectionRange{0};
    float _centerPos = 0;
    /// How briskly the list comes to this marker, after a drag and after a tap.
    float _timeModScroll = 5;
    float _timeModButton = 10;
    Color _colorChallenge, _colorArcade;
    Ref<Animator> _pipAnimator;  ///< With the states "Normal" and "Highlighted".

    /// Also colours the image on its object.
    void SetPipVisual(StartMinigameButton& button, bool isChallenge);
    Ref<StartMinigameButton> MinigameButton() const { return _minigameButton; }
    void PipButtonPressed(bool isScroll, std::function<void()> action = {});
    void SetFocus() { UpdateFocus(true); }
    void ResetFocus() { UpdateFocus(false); }
    void UpdateVisual(bool focus);

private:
    void UpdateFocus(bool focus);

    Ref<StartMinigameButton> _minigameButton;
};
