/// Lists the canvases and panels that a phone with a cut-out would have to adjust. The window has no cut-out, so it
/// only records them.
#pragma once

#include "app/wiring/Dependency.h"

class CanvasScaler;
class LayoutTransform;

class IPhoneXUIFixer : public Component, public IDependency, public ITypeProvider, public IDependencyStartable {
public:
    std::vector<Ref<CanvasScaler>> canvasesToFixRatio;
    float matchWithHeightRatio = 0.68f;
    /// Whether to begin when the scene starts rather than when the container does.
    bool startWithScene = false;

    void AddTransform(Ref<LayoutTransform> t) { fullScreenTransformsToOffset.push_back(std::move(t)); }
    const std::vector<Ref<LayoutTransform>>& Transforms() const { return fullScreenTransformsToOffset; }

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}
    void DependancyStart() override {}
    void StartOrientationTracking() {}
    Routine UpdateOrientation() { co_return; }

private:
    std::vector<Ref<LayoutTransform>> fullScreenTransformsToOffset;
};
