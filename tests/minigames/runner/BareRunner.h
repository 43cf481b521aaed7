/// The runner without its art: a flat, empty track with a checkpoint every 32 units, on which tests put what they need.
#pragma once

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/physics/Collider.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/runner/CameraController.h"
#include "minigames/runner/PathCreator.h"
#include "minigames/runner/PlayerController.h"
#include "minigames/runner/ZavrikMinigameInstance.h"
#include "tests/support/EngineTest.h"

class BareRunner : public EngineTest {
protected:
    static constexpr float PatternLength = 32;
    static constexpr float RunSpeed = 6;

    /// Builds the scene, lets `adjust` change it, and starts the run. It is then in its first clap.
    void Open(const std::function<void()>& adjust = [] {});
    /// The same, up to the moment when play begins.
    void Play(const std::function<void()>& adjust = [] {});

    /// A box across the lane, two units deep from `z` on.
    static BoxCollider& AddSolid(const char* layer, float z);
    static BoxCollider& AddTrigger(const char* layer, float z);
    /// A template with an animator that loops the state "Swing".
    template <class Kind = Zavrik::ObstacleBase>
    static Kind& AddObstacleTemplate(Zavrik::ThemePooler& theme, const std::string& name) {
        Kind& obstacle = CreateTemplate(name).AddComponent<Kind>();
        SetUpObstacle(theme, obstacle);
        return obstacle;
    }

    /// Holds the screen until the goose is past `z`, or hit.
    void RunTo(float z);
    float GooseZ() const { return goose->Object().Position().z; }
    MinigameStates State() const { return manager->MinigameState().Value(); }
    [[nodiscard]] bool StepUntilReleased();
    /// The texts on active objects.
    static std::vector<std::string> Texts();

    Ref<MinigameManager> manager;
    Ref<Zavrik::ZavrikMinigameInstance> game;
    Ref<Zavrik::PlayerController> goose;
    Ref<Zavrik::CameraController> rig;
    Ref<Zavrik::PathCreator> track;
    Ref<Zavrik::ThemePooler> studio, otherSets;
    std::vector<std::string> levelEvents;  // "start 1", "finish 1"...

private:
    static void SetUpObstacle(Zavrik::ThemePooler& theme, Zavrik::ObstacleBase& obstacle);
    void AddGoose();
    void AddRig();
    void AddTrack();
    void AddClapperboard();

    Subscription _analytics;
};
