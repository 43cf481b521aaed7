/// Prepares a scene's containers when the scene is built.
#pragma once

#include "app/wiring/DependancyContainer.h"

/// The last call of a scene's builder. Gives the scene a root container, unless a top-level object has one, and fills
/// its lists from a walk of the whole scene, inactive objects included. Any other container becomes a child of the
/// nearest one above it, and takes its own object and all below that.
///
/// Components are bound, initialised and started in hierarchy order, except that those in `first` lead their lists.
DependancyContainer& WireScene(const std::vector<Ref<Component>>& first = {});

/// The first root container on a top-level object of the scene, or none.
Ref<DependancyContainer> FindRootContainer();
