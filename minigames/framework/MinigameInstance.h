/// The base of a minigame's play object: it hears of each state of the run, and reports points and lost attempts.
#pragma once

#include <map>

#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"
#include "engine/reactive/Event.h"
#include "minigames/framework/IMinigameManager.h"
#include "minigames/framework/MinigameScoreData.h"

namespace Analytics {
class AnalyticsAggregator;
}
namespace Audio {
class SoundManager;
}

namespace MinigameCommons {

/// The run controller adopts its score and state, so a change through either of the two is seen by both.
class MinigameInstance : public Component, public IDependency, public ITypeProvider {
public:
    using AddScoreHandler = std::function<void(int amount, Ref<IMinigameScoresEmitter> emitter)>;

    static constexpr auto TotalScoreKey = "_total_score";

    Ref<Audio::SoundManager> soundManager;  ///< From the container; may be empty.

    const Property<MinigameStates>& MinigameState() const { return _minigameState; }
    void SetMinigameState(MinigameStates state) { _minigameState.Set(state); }
    const Property<int>& Score() const { return _score; }
    Ref<IMinigameManager> MinigameManagerRef() const { return _minigameManager; }

    // A subscriber has one handler for each event: subscribing again replaces it. It ends with its subscriber.
    void SubscribeToAddScoreEvent(const Tracked& subscriber, AddScoreHandler handler);
    void SubscribeToAttemptFailedEvent(const Tracked& subscriber, std::function<void()> handler);
    void UnsubscribeFromAddScoreEvent(const Tracked& subscriber) { _addScoreHandlers->erase(&subscriber); }
    void UnsubscribeFromAttemptFailedEvent(const Tracked& subscriber) { _attemptFailedHandlers->erase(&subscriber); }
    void UnsubscribeAll();

    TypeList GetTypes() const override { return OwnTypeAnd<MinigameInstance>(); }
    virtual std::string MinigameName() const;
    /// Each minigame overrides this with its key.
    virtual std::string MinigameKey() const;

    /// Runs inside DependencyInitialize, before the sound manager and the analytics hub are taken.
    virtual void OnInitGame() = 0;
    virtual void OnRulesStart() = 0;
    /// Once the run has entered Rules or Countdown for the first time.
    virtual void OnStartGame() = 0;
    /// On PlayerDeath, not on Results.
    virtual void OnFinishGame() = 0;
    virtual void OnInvulnerabilityToggle(bool isOn, float duration) = 0;
    /// Stops game time.
    virtual void OnPauseGame();
    /// Restarts game time when play goes on after a pause.
    virtual void OnResumeGame();
    /// On every entry into Active. At the first, game time stands still until the play object starts it.
    virtual void OnContinueGame() = 0;
    virtual void OnUpdateSoundState(MinigameStates state) = 0;
    virtual void OnMinigameStateHasChanged(MinigameStates state);

    /// The run controller applies the multiplier.
    virtual void OnAddScore(int amount, Ref<IMinigameScoresEmitter> emitter);
    virtual void OnAttemptFailed();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { UnsubscribeAll(); }

protected:
    Lifetime _lifetime;
    Property<MinigameStates> _minigameState{MinigameStates::Init};
    Property<int> _score;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
    Ref<IMinigameManager> _minigameManager;

private:
    static inline ClassWide<bool> _isFirstLaunch{true};

    Event<int, Ref<IMinigameScoresEmitter>> onAddScoreEvent;
    Event<> onAttemptFailedEvent;
    Transient<std::map<const Tracked*, Subscription>> _addScoreHandlers, _attemptFailedHandlers;
};

}  // namespace MinigameCommons

using MinigameCommons::MinigameInstance;
