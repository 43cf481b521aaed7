/*
 * Takes a pickup from its spawn to its collection, and switches a separate collider off during a
 * meteor dive. OnStart fixes the score and the layer, OnEnable makes the pickup ready again each
 * time it is switched on, and Collected hides it, plays the effect and the sound and pays out
 * points. The hider works on its own, driven by the ball's meteor state.
 */
#include "minigames/drop_down/DropDownPickupObject.h"

#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "minigames/drop_down/DropDownBall.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"
#include "minigames/drop_down/ProtoSimpleScoring.h"
#include "ui/widgets/EffectsPool.h"

namespace DropDown {

void DropDownPickupObject::OnStart() {
    // Zero stays for the type None or a missing table, so such a pickup can be collected but is
    // worth nothing.
    m_pickupScore = 0;
    if (m_scoreTable && scoreType == m_scoreType::Small) m_pickupScore = m_scoreTable->scoreCoinCollectSmall;
    if (m_scoreTable && scoreType == m_scoreType::Large) m_pickupScore = m_scoreTable->scoreCoinCollectLarge;
    Object().SetLayer(pickupType == m_pickupType::Powerup ? 15 : 16);
}

void DropDownPickupObject::OnEnable() {
    // Undoes what Collected did, which leaves the object itself active and switches off only its
    // collider and mesh.
    m_collected = false;
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(true);
    if (m_meshObject) m_meshObject->SetActive(true);
    if (!_altMeshes.empty() && _baseMesh) {
        // The last of the meshes is never chosen, unless it is the only one.
        const int count = static_cast<int>(_altMeshes.size());
        _baseMesh->mesh = _altMeshes[count == 1 ? 0 : Random::Range(0, count - 1)];
    }
}

void DropDownPickupObject::Collected(DropDownBall& pBall, const Ref<EffectsPool>& pEffectsPool) {
    if (m_collected) return;
    // Set before the calls below, so a further contact returns at once and cannot score twice.
    m_collected = true;
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
    if (m_meshObject) m_meshObject->SetActive(false);
    if (m_collectedVFX && pEffectsPool) {
        pEffectsPool->CreateAndPlayEffect(m_collectedVFX, pBall.Object().Position(), pBall.Object().Rotation());
    }
    if (pickupType == m_pickupType::Points && pBall.m_scoreManager)
        pBall.m_scoreManager->ScoreInc(m_pickupScore, pBall);
    const Ref<DropDownMinigameInstance> game = *DropDownMinigameInstance::instance;
    if (game)
        game->PlaySound(game->_soundCollect, PlayModes::Single,
                        pickupType == m_pickupType::Powerup ? 1 : _sfxPickupVolume);
}

void DropDownColliderHider::OnStart() {
    const Ref<DropDownMinigameInstance> game = *DropDownMinigameInstance::instance;
    if (!game || !game->m_ballObject) return;
    // Needs the game's ball to be set by now; otherwise this collider never hears of meteor mode.
    _colliderCheckListener =
        game->m_ballObject->IsMeteorModeOn().Subscribe([self = Ref(this)](bool on) { self->ColliderCheck(on); });
}

void DropDownColliderHider::ColliderCheck(bool isMeteorMode) {
    if (!m_collider) return;
    if (isMeteorMode) {
        m_collider->SetEnabled(false);
    } else if (!m_collider->Enabled()) {
        m_collider->SetEnabled(true);
    }
}

}  // namespace DropDown
