/*
 * Connects a minigame's play object to its run. Each value of the shared state is turned into a
 * call to one of the hooks that the minigame implements, followed by the sound hook. In the other
 * direction, points and lost attempts leave as events, with one handler kept per subscriber.
 */
#include "minigames/framework/MinigameInstance.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "engine/storage/StoredSettings.h"
#include "minigames/framework/MinigameManager.h"

namespace MinigameCommons {
namespace {

// Wraps a handler so that it does nothing once its subscriber is gone, even if the subscriber
// never unsubscribed.
template <class... Args>
std::function<void(Args...)> WhileAlive(const Tracked& subscriber, std::function<void(Args...)> handler) {
    return [alive = Ref(subscriber), handler = std::move(handler)](Args... args) {
        if (alive) handler(args...);
    };
}

}  // namespace

void MinigameInstance::SubscribeToAddScoreEvent(const Tracked& subscriber, AddScoreHandler handler) {
    (*_addScoreHandlers)[&subscriber] = onAddScoreEvent.Subscribe(WhileAlive(subscriber, std::move(handler)));
}

void MinigameInstance::SubscribeToAttemptFailedEvent(const Tracked& subscriber, std::function<void()> handler) {
    (*_attemptFailedHandlers)[&subscriber] = onAttemptFailedEvent.Subscribe(WhileAlive(subscriber, std::move(handler)));
}

void MinigameInstance::UnsubscribeAll() {
    _addScoreHandlers->clear();
    _attemptFailedHandlers->clear();
}

std::string MinigameInstance::MinigameName() const { return _minigameManager ? _minigameManager->MinigameName() : ""; }

std::string MinigameInstance::MinigameKey() const { return _minigameManager ? _minigameManager->MinigameKey() : ""; }

// Game time stops for the whole scene, so anything that must go on during a pause needs the real
// clock.
void MinigameInstance::OnPauseGame() { Time::SetScale(0); }

void MinigameInstance::OnResumeGame() { Time::SetScale(1); }

void MinigameInstance::OnMinigameStateHasChanged(MinigameStates state) {
    switch (state) {
        case MinigameStates::Init: OnInitGame(); break;
        case MinigameStates::Active:
        case MinigameStates::Continue: OnContinueGame(); break;
        case MinigameStates::Rules:
            OnRulesStart();
            OnPauseGame();
            break;
        case MinigameStates::Pause: OnPauseGame(); break;
        case MinigameStates::Results:
        case MinigameStates::PlayerDeath:
        case MinigameStates::Countdown: break;
    }
    // Runs after the state's own hook, and also for the states that have none.
    OnUpdateSoundState(state);
}

void MinigameInstance::OnAddScore(int amount, Ref<IMinigameScoresEmitter> emitter) {
    onAddScoreEvent.Invoke(amount, std::move(emitter));
}

void MinigameInstance::OnAttemptFailed() { onAttemptFailedEvent.Invoke(); }

void MinigameInstance::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _lifetime = lifetime;
    // Must come before the state subscription, which calls OnInitGame at once: the hook may
    // already need the run controller.
    _minigameManager = container.GetService<MinigameManager>();
    _minigameState.Subscribe([this](MinigameStates state) { OnMinigameStateHasChanged(state); }).AddTo(lifetime);
    _analyticsAggregator = container.GetService<AnalyticsAggregator>();
    soundManager = container.GetService<SoundManager>();

    // The flag is static, so the first play object to get here deletes the stored total and later
    // ones keep theirs.
    if (std::exchange(*_isFirstLaunch, false)) StoredSettings::Delete(MinigameKey() + TotalScoreKey);
}

}  // namespace MinigameCommons
