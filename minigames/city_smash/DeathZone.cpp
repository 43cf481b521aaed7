/*
 * Turns a ball's return into a strike: the goose is hurt, the ball is sent back or removed, and
 * the run is told. Used-up balls and other objects are ignored.
 */
#include "minigames/city_smash/DeathZone.h"

#include "engine/physics/Collision.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/PlayerController.h"

namespace CitySmash {

void DeathZone::OnCollisionEnter(const Collision& collision) {
    const Ref<BallBehaviour> ball = collision.object ? collision.object->GetComponent<BallBehaviour>() : nullptr;
    if (!ball || ball->IsUsedUp()) return;
    if (const Ref<PlayerController> goose = *PlayerController::Instance) goose->Damaged();
    const Ref<GameManager> run = *GameManager::Instance;
    // Recorded before StrikeRicochet, which may destroy the ball.
    if (run) run->SetStrikeBall(ball);
    ball->StrikeRicochet();
    if (!run) return;
    run->Ricochet();
    run->OnStrike();
}

}  // namespace CitySmash
