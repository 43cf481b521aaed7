/// A loading view that shows a ticket being spent: it flies in, spins and breaks.
#pragma once

#include <optional>

#include "app/loading/LoadingView.h"
#include "engine/animation/Curve.h"

class ClipPlayer;
class MBTweenAnimation;

class SpendResourceLoadingView : public LoadingView {
public:
    struct ResourceConfig {
        std::string ResourceName;
        /// This resource's whole part of the view.
        Ref<SceneObject> Root;
        /// What flies.
        Ref<SceneObject> ResourceRoot;
        /// Real seconds.
        float FlyingDuration = 0;
        /// Switched on when the flight starts.
        Ref<SceneObject> MoveInRoot;
        Ref<SceneObject> MoveInTarget;
        /// Over the flight, from 0 to 1.
        Curve ScaleOverLifeTime = Curve::Constant(1);
        Ref<MBTweenAnimation> BackShowAnimation;
        Ref<ClipPlayer> SpinAnimation;
        Ref<ClipPlayer> BreakAnimation;
        Ref<SceneObject> BreakParticlesRoot;
        /// Optional.
        Ref<MBTweenAnimation> SpendLabelAnimation;

        void Hide() const;
    };

    Ref<SceneObject> _view;
    std::vector<ResourceConfig> _resourceConfigs;

    /// That of the last show; null before the first.
    const ResourceConfig* CurrentResourceConfig() const;

    void SetVisibleImmediate(bool isVisible) override;
    void Dispose() override;

protected:
    void OnInit() override;
    void OnShow(bool isIndicatorDisplayed) override;
    void OnHide() override;
    void OnHideComplete() override;

private:
    void ChooseConfig(const std::string& resourceName);
    void PlaySpendSound(const std::string& resourceName);
    void FinishHiding();

    Routine Spend(ResourceConfig config, Vec3 startPos, bool showIndicator);
    Routine Fly(ResourceConfig config, Vec3 startPos);
    Routine Spin(ResourceConfig config);
    Routine Break(ResourceConfig config);
    Routine Disappear(ResourceConfig config);

    std::optional<size_t> _currentResourceConfig;
};
