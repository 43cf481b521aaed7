/// A pointer that bobs beside a control that a tip speaks of. It stands back while tips are off or a dialog is open.
#pragma once

#include "engine/scene/Component.h"

namespace Ftue {

class CallToActionFtueEvent;

class CallToActionHighlightOnlyView : public Component {
public:
    Ref<SceneObject> _containerTransform;  ///< The pointer's graphics, moved onto the control.
    Ref<SceneObject>
        _pointerTransform;  ///< The arrow: below the control, pointing up; mirrored for a tip that points down.

    Ref<CallToActionFtueEvent> Tip() const { return _tip; }
    /// False, with an error, for a tip of another kind.
    bool PopulateView(CallToActionFtueEvent& tip);
    void Dispose() { Destroy(Object()); }

    void OnCreate() override;

private:
    Ref<CallToActionFtueEvent> _tip;
    Transient<std::vector<Subscription>> _bus;
};

}  // namespace Ftue
