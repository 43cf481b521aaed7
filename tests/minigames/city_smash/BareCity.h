/// The city without its art: a run controller and a level builder, to which tests add the pieces they need.
#pragma once

#include "app/wiring/DependancyContainer.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/LevelManager.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "tests/support/EngineTest.h"

namespace CitySmash {

class BallBehaviour;
class DestroyableObjectBehaviour;

class BareCity : public EngineTest {
protected:
    /// Builds the scene, lets `adjust` change it, and starts the run; then waits for play.
    void Open(const std::function<void()>& adjust = {}, std::shared_ptr<MinigameLaunchArgs> launchArgs = nullptr);

    /// A ball that stands still where it is put.
    static BallBehaviour& AddBall(Vec3 position = {0, 0, -50});
    /// A building of so many storeys, each one unit high, with a mascot when asked.
    static DestroyableObjectBehaviour& AddBuilding(int storeys, bool withMascot, Vec3 position = {0, 0, 10});
    /// What a ball's touch looks like to the building.
    static void Hit(DestroyableObjectBehaviour& building, BallBehaviour& ball);

    int Attempts() const { return run->AttemptsLeft().Value(); }
    MinigameStates State() const { return run->MinigameState().Value(); }

    Ref<GameManager> run;
    Ref<LevelManager> levels;
    Ref<DependancyContainer> container;
};

}  // namespace CitySmash
