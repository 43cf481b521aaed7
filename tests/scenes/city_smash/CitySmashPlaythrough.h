/// A run of the city, with short ways to reach into it.
#pragma once

#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/LevelManager.h"
#include "minigames/city_smash/PlayerController.h"
#include "tests/support/game/MinigamePlaythrough.h"
#include "tools/drive/players/CitySmashPlayer.h"

namespace CitySmash {

/// Fires again whenever the goose is not firing, wherever the arrows stand.
class TriggerHappyPlayer : public TestPlayer {
public:
    void Play(Finger& finger) override {
        const Ref<PlayerController> goose = *PlayerController::Instance;
        finger.Hold(!finger.IsDown() || (goose && goose->IsPressing()), {0.5f, 0.4f});
    }
};

class CitySmashPlaythrough : public MinigamePlaythrough {
protected:
    void Start(uint64_t seed = 1) { StartRun("CitySmash", seed); }

    static GameManager& Game() { return **GameManager::Instance; }
    static PlayerController& Goose() { return **PlayerController::Instance; }
    static LevelManager& Levels() { return **LevelManager::Instance; }

    /// Until the goose may fire.
    void WaitUntilArmed() {
        if (!StepUntil([] { return Goose().CanSpawnBalls(); }, 5)) throw std::runtime_error("the goose never armed");
    }

    /// One shot, at a moment that the test player would choose.
    void FireAGoodShot() {
        WaitUntilArmed();
        CitySmashPlayer judge;
        if (!StepUntil(
                [&] {
                    judge.WatchArrows();
                    return judge.IsGoodShot();
                },
                20))
            throw std::runtime_error("no good moment to fire");
        Drag({0.5f, 0.4f}, {0.5f, 0.4f}, 1);
    }

    void LoseTheRun() {
        driver->SetPlayer(std::make_unique<TriggerHappyPlayer>());
        const bool lost = StepUntil([] { return Status().attempts == 0; }, 240);
        driver->SetPlayer(nullptr);
        driver->finger.Hold(false);
        if (!lost) throw std::runtime_error("the run was never lost: " + ToJsonText(Report()));
    }
};

}  // namespace CitySmash
