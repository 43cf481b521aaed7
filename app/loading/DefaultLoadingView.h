/// The plain cover, with an animation as it comes and goes.
#pragma once

#include "app/loading/LoadingView.h"

class MBTweenAnimation;

class DefaultLoadingView : public LoadingView {
public:
    Ref<SceneObject> _viewRoot;
    /// The other way round from a popup's: the begin state covers the screen.
    Ref<MBTweenAnimation> _showAnimation;

    void SetVisibleImmediate(bool isVisible) override;

protected:
    void OnShow(bool isLoadingIndicatorDisplayed) override;
    void OnHide() override;

private:
    Routine Appear();
    Routine Disappear();
};
