/*
 * Collects layout roots and rebuilds them together late in the frame. Mark climbs from an object
 * through parents with an enabled group and stores the topmost object reached. BringUpToDate fits
 * the canvases first, lets controllers mark what changed, then rebuilds the roots that lie in no
 * other. While a rebuild runs, _rebuilding names its root, and marks from inside it are dropped.
 */
#include "engine/ui/UISystem.h"

#include "engine/World.h"
#include "engine/core/Guarded.h"
#include "engine/core/ScopeExit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/LayoutGroup.h"

namespace detail {
namespace {

/// Sizes flow upwards: children first, and a fitter takes its size before the parent's group looks at it.
void Measure(const SceneObject& object, LayoutAxis axis) {
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) Measure(*child, axis);
    }
    for (const auto& element : EnabledComponents<ILayoutElement>(object)) {
        if (axis == Horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
    for (const auto& controller : EnabledComponents<LayoutController>(object)) {
        // Groups wait for Arrange, which runs from the parent down, once the sizes below are
        // known.
        if (!controller.As<LayoutGroup>()) controller->SetLayout(axis);
    }
}

/// Places flow downwards.
void Arrange(const SceneObject& object, LayoutAxis axis) {
    // The object's own groups go first, so that children have their rectangles before they arrange
    // their own children.
    for (const auto& group : EnabledComponents<LayoutGroup>(object)) group->SetLayout(axis);
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) Arrange(*child, axis);
    }
}

}  // namespace

UISystem& UISystem::Current() { return World::Use<UISystem>(); }

void UISystem::Mark(SceneObject& object) {
    if (!object.ActiveInHierarchy() || (_rebuilding && object.IsWithin(*_rebuilding))) return;
    Ref<SceneObject> root = object;
    while (root->Parent() && HasEnabled<LayoutGroup>(*root->Parent())) root = root->Parent();
    if (HasEnabled<LayoutController>(*root) && std::ranges::find(_marked, root) == _marked.end()) {
        _marked.push_back(root);
    }
}

void UISystem::Rebuild(SceneObject& root) {
    // The exchange happens as the lambda is made; only the restoring waits for the end of the
    // scope. A nested rebuild thus gives the outer root back.
    const ScopeExit restore([this, outer = std::exchange(_rebuilding, root)] { _rebuilding = outer; });
    // Horizontal is finished throughout before vertical starts, since heights can depend on
    // widths, as wrapped text's does.
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        Measure(root, axis);
        Arrange(root, axis);
    }
}

void UISystem::BringUpToDate() {
    if (_rebuilding) return;
    for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
    for (const Ref<LayoutController>& controller : layoutControllers) controller->MarkIfTreeChanged();

    // A rebuild takes in everything below its root, so those inside another need none of their own.
    const std::vector<Ref<SceneObject>> roots = std::exchange(_marked, {});
    // The list was emptied beforehand, so marks made during these rebuilds wait for the next call.
    for (const Ref<SceneObject>& root : roots) {
        // A root may have been destroyed or switched off since it was marked.
        if (!root || !root->ActiveInHierarchy()) continue;
        const auto holds = [&](const Ref<SceneObject>& other) {
            return other && other != root && root->IsWithin(*other);
        };
        if (std::ranges::none_of(roots, holds)) Guarded(root, [&] { Rebuild(*root); });
    }
}

}  // namespace detail
