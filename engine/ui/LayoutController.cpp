/*
 * Keeps enabled controllers in the UI system's list and marks the object for layout on enabling,
 * on disabling and when its tree version moves.
 */
#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UISystem.h"

void LayoutController::SetDirty() { LayoutRebuilder::MarkForRebuild(Object()); }

void LayoutController::MarkIfTreeChanged() {
    // The exchange also stores the version, so one change marks once.
    if (std::exchange(_seenTreeVersion, Object().TreeVersion()) != Object().TreeVersion()) SetDirty();
}

void LayoutController::OnEnable() {
    detail::UISystem::Current().layoutControllers.emplace_back(this);
    SetDirty();
}

void LayoutController::OnDisable() {
    std::erase(detail::UISystem::Current().layoutControllers, Ref(this));
    SetDirty();
}
