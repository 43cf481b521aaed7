/// The tips of one challenge tab of the Leaders page: a pointer at the tab and the dialog that explains it. Both take
/// their keys from the tab's challenge, so that each kind of challenge is explained once.
#pragma once

#include "engine/scene/Component.h"

namespace Ftue {

class CallToActionInteractableFtueEvent;
class DialogFtueEvent;

class ChallengeTabFtueEventContainer : public Component {
public:
    Ref<CallToActionInteractableFtueEvent> _challengeTabCtaEvent;
    Ref<DialogFtueEvent> _challengeTabDialogEvent;

    /// For "weekly" and "monthly" the pointer opens at once; a "daily" tab keeps the keys of the scene, and any other
    /// type changes nothing.
    void InitChallengeTabFtueInfo(const std::string& challengeType);
};

}  // namespace Ftue
