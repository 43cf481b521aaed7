/*
 * Holds each pass back to the end of the frame, and lets containers measure entries that have
 * already been fitted.
 */
#include "ui/library/UILibraryLayoutManager.h"

Routine UILibraryLayoutManager::InitializeLayout() {
    co_await EndOfFrame();
    onInitializeLayout.Invoke();
    onElementSizeChanged.Invoke();
}

Routine UILibraryLayoutManager::OnCheckContainersForScrolling() {
    co_await EndOfFrame();
    onCheckForScrolling.Invoke();
}
