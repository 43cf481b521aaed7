/*
 * Keeps a list of the icons it has made and sweeps it every frame. CreateIcon enters each copy,
 * and OnFrame destroys those that are done through the container, which DependencyInitialize has
 * to supply first.
 */
#include "ui/flights/timed/MovingPointsController.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/ui/Image.h"
#include "ui/flights/timed/MovingPoints.h"

void MovingPointsController::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _container = container.GetService<DependancyContainer>();
}

SceneObject& MovingPointsController::CreateIcon(const SceneObject& prototype, Vec2 imageSize, bool hasSiblings) {
    SceneObject& icon = Instantiate(prototype, prototype.Parent());
    // The prototype may be inactive, and the copy has to be enabled for its time to start.
    icon.SetActive(true);
    _pointsList.push_back(icon.GetComponent<AbstractMovingPoints>());

    const auto sized = icon.GetComponent<DoubleTargetMovingPoints>();
    const float smallerSide = std::min(imageSize.x, imageSize.y);
    if (sized && smallerSide > 0) {
        // The shorter side decides. With a limit of 300, one of several icons at 400 by 500
        // becomes 300 by 300, while one at 200 by 500 keeps its size.
        const bool isTooLarge = hasSiblings && smallerSide > sized->iconMaxSize;
        sized->image->Layout().SetSizeDelta(isTooLarge ? Vec2(sized->iconMaxSize) : imageSize);
    }
    return icon;
}

void MovingPointsController::OnFrame() {
    // The list is taken out whole and only unfinished icons go back in. Those destroyed elsewhere
    // drop out here.
    for (const Ref<AbstractMovingPoints>& points : std::exchange(_pointsList, {})) {
        if (!points) continue;
        points->IsDone() ? _container->Destroy(points->Object()) : _pointsList.push_back(points);
    }
}
