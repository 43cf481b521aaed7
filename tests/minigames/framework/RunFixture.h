/// A bare minigame scene: a run controller, a play object that only takes notes, and the run's views.
#pragma once

#include "app/analytics/AnalyticsAggregator.h"
#include "app/wiring/DependancyContainer.h"
#include "minigames/framework/MinigameHUD.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameManager.h"
#include "tests/support/EngineTest.h"

class MBTweenAnimationAbstract;
class Text;

class NotingGame : public MinigameInstance {
public:
    std::vector<std::string> calls;

    std::string MinigameKey() const override { return "Toy"; }
    void OnInitGame() override { calls.push_back("Init"); }
    void OnRulesStart() override { calls.push_back("Rules"); }
    void OnStartGame() override { calls.push_back("Start"); }
    void OnFinishGame() override { calls.push_back("Finish"); }
    void OnInvulnerabilityToggle(bool isOn, float) override { calls.push_back(isOn ? "Shield" : "NoShield"); }
    void OnUpdateSoundState(MinigameStates) override {}
    void OnPauseGame() override;
    void OnResumeGame() override;
    void OnContinueGame() override;
};

class RunFixture : public EngineTest {
protected:
    RunFixture();
    void TearDown() override;

    /// Builds the scene, lets `adjust` add to it, and starts the run.
    void Launch(const std::function<void()>& adjust = {});
    /// Launches without the rules and waits for play.
    void LaunchIntoPlay(const std::function<void()>& adjust = {});
    /// Waits until a touch would reach the button, and touches it.
    void Tap(const std::string& button);
    [[nodiscard]] bool Reaches(MinigameStates state, double maxSeconds = 5);

    MinigameStates State() const { return run->MinigameState().Value(); }
    std::vector<std::string> EventNames() const;
    static std::vector<std::string> Buttons();
    MBTweenAnimationAbstract& NewFade(const std::string& name);

    /// What the caller hands to the scene beside the analytics, such as the launch arguments.
    Services handedOver;
    Ref<MinigameManager> run;
    Ref<NotingGame> game;
    Ref<MinigameHUD> hud;
    Ref<SceneObject> screen;
    Ref<DependancyContainer> container;
    std::vector<Ref<MBTweenAnimationAbstract>> attemptIcons;
    std::vector<Analytics::SentEvent> events;
    std::vector<MinigameStates> states;

private:
    void BuildViews();

    std::shared_ptr<AnalyticsAggregator> _analytics;
    Lifetime _watches;
};
