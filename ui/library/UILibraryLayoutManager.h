/// Runs the passes in which the self-sizing widgets fit themselves, at the end of a frame.
#pragma once

#include "app/wiring/Singleton.h"
#include "engine/reactive/Event.h"

/// Widgets listen while they are enabled.
class UILibraryLayoutManager : public Singleton<UILibraryLayoutManager> {
public:
    using OnCommonEvent = Event<>;

    OnCommonEvent onInitializeLayout;    ///< Texts and buttons fit first...
    OnCommonEvent onElementSizeChanged;  ///< ...and then their containers.
    OnCommonEvent onCheckForScrolling;

    void ReInitialize() { StartRoutine(InitializeLayout()); }
    void CheckContainersForScrolling() { StartRoutine(OnCheckContainersForScrolling()); }

    void OnStart() override { ReInitialize(); }

private:
    Routine InitializeLayout();
    Routine OnCheckContainersForScrolling();
};
