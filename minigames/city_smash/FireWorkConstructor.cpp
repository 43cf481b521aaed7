/*
 * Dresses a new ball in one randomly picked firework type, so that its launch effect, mesh, trail
 * colours and explosion match. A part the type leaves unset keeps the prefab's own look.
 */
#include "minigames/city_smash/FireWorkConstructor.h"

#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/GameManager.h"
#include "ui/widgets/EffectsPool.h"

namespace CitySmash {

void FireWorkConstructor::OnCreate() {
    // Picking needs at least one type; with none the ball stays as it is.
    if (_fireworkTypes.empty()) return;
    const FireWorkType& type = Random::Pick(_fireworkTypes);
    const Ref<GameManager> run = *GameManager::Instance;
    if (type.fireworkLaunchVFXPrefab && run && run->effectsPool())
        run->effectsPool()->CreateAndPlayEffect(type.fireworkLaunchVFXPrefab, Object().Position());
    if (type.fireworkMesh && _targetMesh) _targetMesh->mesh = type.fireworkMesh;
    if (!type.fireworkGradient.IsEmpty() && _targetPS) _targetPS->settings.colorOverLife = type.fireworkGradient;
    // Only stored here: the ball plays it when it is used up or made to explode.
    if (type.fireworkExplosionVFXPrefab && _ball) _ball->ballDestroyVfxPrefab = type.fireworkExplosionVFXPrefab;
}

}  // namespace CitySmash
