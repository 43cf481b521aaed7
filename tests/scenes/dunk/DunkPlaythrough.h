/// A run of the dunk game, with short ways to reach into it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scenes.h"
#include "minigames/dunk/DunkLayers.h"
#include "minigames/dunk/GameController.h"
#include "minigames/dunk/PlayerController.h"
#include "minigames/framework/MinigameManager.h"
#include "tests/support/game/MinigamePlaythrough.h"
#include "tools/drive/players/DunkPlayer.h"

namespace Dunk {

class DunkPlaythrough : public MinigamePlaythrough {
protected:
    static GameController& Game() { return **GameController::instance; }
    static PlayerController& Player() { return **PlayerController::instance; }
    static PhysicsBody& Body() { return *Player().GetComponent<PhysicsBody>(); }
    static MinigameCommons::MinigameManager& Run() { return *FindComponent<MinigameCommons::MinigameManager>(); }
    static SceneObject& Hoop() { return *Game().hoopRotationRoot; }
    static Collider& HoopTrigger(const char* name) { return *Hoop().FindDescendant(name)->GetComponent<Collider>(); }

    void PlayAs(std::unique_ptr<TestPlayer> player) { driver->SetPlayer(std::move(player)); }
    void TakeFingerBack() {
        driver->SetBot(false);
        driver->SetPlayer(nullptr);
        driver->finger.Hold(false);
        Step(2);
    }

    /// Goes through the triggers of a basket, as a flight coming down through the rim does.
    static void DropThroughTheRim() {
        Player().OnJump();
        Body().velocity = {0, -5, 0};
        Player().OnTriggerEnter(HoopTrigger(DunkLayers::PreScoreTrigger));
        Player().OnTriggerEnter(HoopTrigger(DunkLayers::ScoreTrigger));
    }
};

}  // namespace Dunk
