/// The loading manager and the looks of its two views.
#pragma once

class LoadingManager;
class SceneObject;
class SpendResourceLoadingView;

namespace boot {

/// Puts a manager on a scene object or a template. The templates of its views outlive the scene.
LoadingManager& AddLoadingManager(SceneObject& object);

/// Makes an object into a view, on an overlay canvas of its own, that spends a ticket or a training ticket.
/// Flights start at a point given in screen pixels, which is what world positions are on the overlay.
SpendResourceLoadingView& AddSpendView(SceneObject& object);

}  // namespace boot
