/// Joins one animation that shows and another that hides.
#pragma once

#include <stdexcept>

#include "ui/tweens/MBTweenAnimationAbstract.h"

// Sends each end-state call to `showAnim` and each begin-state call to `hideAnim`, so listeners
// hear the part that does the work. Both have to be set before the first call, since nothing here
// checks them.
class MBTweenAnimationComposite : public MBTweenAnimationAbstract {
public:
    Ref<MBTweenAnimationAbstract> showAnim, hideAnim;

    Event<>& OnEndStateSetEvent() override { return showAnim->OnEndStateSetEvent(); }
    bool IsInEndState() const override { return showAnim->IsInEndState(); }
    void SetEndState(float delay = 0) override { showAnim->SetEndState(delay); }
    void SetEndStateImmediately() override { showAnim->SetEndStateImmediately(); }

    Event<>& OnBeginStateSetEvent() override { return hideAnim->OnBeginStateSetEvent(); }
    bool IsInBeginState() const override { return hideAnim->IsInBeginState(); }
    void SetBeginState(float delay = 0) override { hideAnim->SetBeginState(delay); }
    void SetBeginStateImmediately() override { hideAnim->SetBeginStateImmediately(); }

    bool IsAnimationRunning() const override {
        return showAnim->IsAnimationRunning() || hideAnim->IsAnimationRunning();
    }
    // Throws whatever the value, so code that holds the abstract type must not set the flag on a
    // composite.
    void SetIsAnimationRunning(bool) override { throw std::logic_error("A composite runs only as its parts do"); }
};
