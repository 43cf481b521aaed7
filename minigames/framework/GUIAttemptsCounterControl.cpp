/*
 * Keeps the icon row in step with the run's attempts for as long as the given lifetime lasts.
 */
#include "minigames/framework/GUIAttemptsCounterControl.h"

#include "minigames/framework/IMinigameManager.h"
#include "ui/tweens/MBTweenAnimationAbstract.h"

void GUIAttemptsCounterControl::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    const Property<int>& attempts = container.GetService<IMinigameManager>()->AttemptsLeft();
    attempts.Pairwise()
        .Subscribe([this](const auto& change) { ShowAttempts(change.second, change.first); })
        .AddTo(lifetime);
    // Pairs arrive only once the count changes, so the opening count is shown here; passing it
    // twice keeps it from being taken for a loss.
    ShowAttempts(attempts.Value(), attempts.Value());
}

void GUIAttemptsCounterControl::ShowAttempts(int current, int previous) {
    const bool wasLost = current < previous;
    for (int index = 0; index < std::ssize(failAttemptsAnimations); ++index) {
        MBTweenAnimationAbstract& icon = *failAttemptsAnimations[index];
        // Going from 3 to 2, only icon 2 gets its end state and the others are left alone. When
        // the count rises to 2 or opens at 2, icons 0 and 1 take the begin state and the later
        // ones the end state.
        if (wasLost ? index == current : index >= current) {
            icon.SetEndState();
        } else if (!wasLost) {
            icon.SetBeginStateImmediately();
        }
    }
}
