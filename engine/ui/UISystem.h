#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Component.h"

class Canvas;
class LayoutController;

namespace detail {

/// Keeps the canvases fitted to the screen, and carries out the layouts that have been marked.
class UISystem : public System {
public:
    std::vector<Ref<Canvas>> canvases;                     ///< The active and enabled ones.
    std::vector<Ref<LayoutController>> layoutControllers;  ///< Likewise.

    static UISystem& Current();

    void Mark(SceneObject& object);
    void Rebuild(SceneObject& root);
    void BringUpToDate();

    void OnLateFrame() override { BringUpToDate(); }

private:
    std::vector<Ref<SceneObject>> _marked;
    Ref<SceneObject> _rebuilding;
};

}  // namespace detail
