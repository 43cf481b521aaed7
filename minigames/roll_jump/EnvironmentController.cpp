/*
 * Swaps backdrops by index, destroying the old one before the new one is made.
 */
#include "minigames/roll_jump/EnvironmentController.h"

#include "minigames/roll_jump/RollJumpMinigameInstance.h"

namespace RollJumpGame {

void EnvironmentController::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _game = container.GetService<RollJumpMinigameInstance>();
}

void EnvironmentController::SetEnv(int envID) {
    if (envID == curEnv) return;
    if (_env) Destroy(_env);
    _env = {};
    // The index is kept even when it has no template, so asking for it again does nothing and
    // Current() stays empty.
    curEnv = envID;
    if (envID < 0 || envID >= static_cast<int>(envTemplates.size()) || !envTemplates[envID]) return;
    SceneObject& env = Instantiate(*envTemplates[envID], Vec3(0), NoRotation);
    _env = env;
    if (_game) _game->gradientToSpace = env.FindDescendant(MoveWithCameraName);
}

}  // namespace RollJumpGame
