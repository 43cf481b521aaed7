/// A score target against the clock, which no run uses.
#pragma once

#include "engine/Engine.h"

class Image;
class MBTweenBase;
class Slider;
class Text;

namespace TargetHit {

/// Counts down; each score brings the target nearer, and reaching it starts the time afresh and sheds the knives.
/// Out of time with the target unmet, once every knife is stuck, it goes back to the first scene.
class RechargableTimerController : public Component {
public:
    float levelTime = 45;
    int targetScore = 10;
    Ref<Slider> scoreBar;
    Ref<Text> targetText;
    Ref<MBTweenBase> scaleAnimation;
    Color normalColor = Color::White;
    Color alertColor{1, 0, 0, 1};
    Ref<Image> barImage;
    float alertThreshold = 3;
    float curTime = 0;
    int curTarget = 0;
    bool alertTriggered = false;

    void OnScored(int score);

    void OnStart() override;
    void OnFrame() override;

private:
    Subscription _scored;
    bool _leaving = false;
};

}  // namespace TargetHit
