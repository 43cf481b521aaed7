/*
 * Passes requests for a part on to the parts switcher, and copies the view's current part into the
 * animator. At initialisation it also picks the first part, from the container's parameters if
 * there are any.
 */
#include "lobby/screens/main/SwitchMainViewStatesBar.h"

#include "engine/animation/Animator.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPart.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"

void SwitchMainViewStatesBar::SetState(int partIndex) { SetState(static_cast<PartTypes>(partIndex), "tap"); }

void SwitchMainViewStatesBar::SetState(PartTypes type, const std::string& openType) {
    if (_partsSwitcher) _partsSwitcher->SetActivePart(type, openType);
}

void SwitchMainViewStatesBar::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    const auto view = container.GetService<MainUIView>();
    _partsSwitcher = container.GetService<MainUIViewPartsSwitcher>();
    view->CurrentPart()
        .Subscribe([this](const Ref<MainUIViewPart>& part) {
            if (part) _animator->SetInteger(ActiveParameter, static_cast<int>(part->PartType()));
        })
        .AddTo(lifetime);

    if (const auto parameters = container.GetService<DIParams>()) {
        view->SetInitialPart(parameters->InitialPart, "from_minigame");
    } else {
        // The animator's integer is cast to a part here, just as a part is cast to the integer
        // above, so the scene's value has to be a valid PartTypes number.
        view->SetInitialPart(static_cast<PartTypes>(_animator->GetInteger(ActiveParameter)), "start");
    }
}
