/// Makes timed icons from a prototype, and destroys them when they are done.
#pragma once

#include "app/wiring/Dependency.h"

class AbstractMovingPoints;
class DependancyContainer;

class MovingPointsController : public Component, public IDependency {
public:
    /// The copy stands beside the prototype. A positive `imageSize` sizes the image of a DoubleTargetMovingPoints,
    /// which is held to its largest size when it is one of several.
    template <class T>
    Ref<T> CreatePoints(const SceneObject& prototype, Vec2 imageSize = Vec2(0), bool hasSiblings = false) {
        return CreateIcon(prototype, imageSize, hasSiblings).GetComponent<T>();
    }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnFrame() override;

private:
    SceneObject& CreateIcon(const SceneObject& prototype, Vec2 imageSize, bool hasSiblings);

    std::vector<Ref<AbstractMovingPoints>> _pointsList;
    Ref<DependancyContainer> _container;
};
