/*
 * Sinks and shrinks the park at the start, then raises one tile at a time by index. OnStart first
 * tells the run controller how long a growth holds up its next move, then hides everything through
 * ResetForest. ActivateForestBlock starts a Grow routine, which undoes that hiding for a single
 * tile and brings up its objects in random order.
 */
#include "minigames/city_smash/ForestController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/LevelManager.h"

namespace CitySmash {

namespace {
std::vector<Ref<Animator>> GrowingObjects(const SceneObject& tile) {
    return tile.GetComponentsInChildren<Animator>(Include::Inactive);
}
}  // namespace

// With the defaults this is 1.8 + 0.7 - 0.2 = 2.3 seconds.
float ForestController::AppearTime() const {
    return _parkObjectsTotalAppearTimer + _parkGroundAppearTimer - _objectsAppearDelay;
}

void ForestController::OnStart() {
    if (const Ref<GameManager> run = *GameManager::Instance) run->SetMoveDelay(AppearTime());
    ResetForest();
}

void ForestController::ResetForest() {
    for (const Ref<SceneObject>& tile : _parkFloorTiles) {
        if (!tile) continue;
        for (const Ref<Animator>& grown : GrowingObjects(*tile)) {
            grown->Object().SetLocalScale(0);
            grown->SetBool(AnimationConsts::ANIMATION_IsGrow, false);
        }
        const Vec3 at = tile->LocalPosition();
        tile->SetLocalPosition({at.x, -1, at.z});
    }
}

void ForestController::ActivateForestBlock(int index) {
    if (index < 0 || index >= static_cast<int>(_parkFloorTiles.size()) || !_parkFloorTiles[index]) return;
    StartRoutine(Grow(_parkFloorTiles[index]));
}

Routine ForestController::Grow(Ref<SceneObject> tile) {
    Tweens::MoveY(*tile, 0, _parkGroundAppearTimer);
    co_await Seconds(_objectsAppearDelay);
    std::vector<Ref<Animator>> objects = GrowingObjects(*tile);
    if (objects.empty()) co_return;
    LevelManager::ShuffleArray(objects);
    // One second of the total stays out of the spread: 1.8 leaves 0.8, so 8 objects start 0.1
    // seconds apart. The empty check above prevents a division by zero.
    const float step = (_parkObjectsTotalAppearTimer - 1) / static_cast<float>(objects.size());
    for (const Ref<Animator>& grown : objects) {
        if (!grown) continue;
        grown->Object().SetLocalScale(1);
        grown->SetBool(AnimationConsts::ANIMATION_IsGrow, true);
        co_await Seconds(step);
    }
}

}  // namespace CitySmash
