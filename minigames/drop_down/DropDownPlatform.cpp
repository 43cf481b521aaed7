/*
 * Clears platforms and their hazards when the ball passes or smashes them, and sets up their look
 * and the hazards' animation. Each enabling starts one watch in OnFrame, which ends once the ball
 * is more than _yOffset below the platform; the ball is told first, and then the platform clears.
 * HidePlatform switches the platform off and takes back the cleared state of platform and hazards
 * for the next use.
 */
#include "minigames/drop_down/DropDownPlatform.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "minigames/drop_down/AnimationConsts.h"
#include "minigames/drop_down/DropDownBall.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"

namespace DropDown {

using namespace AnimationConsts;

namespace {
// Lets a platform or hazard do without an animator.
void SetFlag(const Ref<Animator>& animator, const char* flag, bool value) {
    if (animator) animator->SetBool(flag, value);
}
}  // namespace

void DropDownPlatform::OnCreate() { SetFlag(m_platformAnimator, ANIMATION_Cleared, false); }

void DropDownPlatform::OnStart() {
    SetFlag(m_platformAnimator, ANIMATION_Cleared, false);
    // Gathered once, so ClearPlatform and HidePlatform reach only the hazards found here.
    _hazards = Object().GetComponentsInChildren<DropDownHazard>();
}

void DropDownPlatform::OnEnable() {
    m_cleared = false;
    _watching = true;
}

void DropDownPlatform::OnFrame() {
    if (!_watching) return;
    const Ref<DropDownMinigameInstance> game = *DropDownMinigameInstance::instance;
    if (!game || !game->m_ballObject) return;
    if (game->m_ballObject->Object().Position().y >= Object().Position().y - _yOffset) return;
    // Ended before the calls below, so the ball hears of a pass once per enabling. A platform that
    // was smashed earlier still reports to the ball, but ClearPlatform then returns at once.
    _watching = false;
    game->m_ballObject->OnPlatformClear(*this);
    ClearPlatform(false);
}

void DropDownPlatform::ClearPlatform(bool isSmashed) {
    if (m_cleared) return;
    m_cleared = true;
    if (const Ref<DropDownMinigameInstance> game = *DropDownMinigameInstance::instance) {
        // A smash has its own sound for every platform, while a bonus platform that is merely
        // passed makes none.
        if (isSmashed) {
            game->PlaySound(game->_soundPlatSmash, PlayModes::Single, _sfxPlatBreakVolume);
        } else if (!m_isBonus) {
            game->PlayAnySound(game->_soundPlatBreaks, _sfxPlatBreakVolume);
        }
    }
    SetFlag(m_platformAnimator, ANIMATION_Cleared, true);
    for (const Ref<DropDownHazard>& hazard : _hazards) {
        if (hazard) hazard->Clear();
    }
}

void DropDownPlatform::HidePlatform() {
    m_cleared = false;
    Object().SetActive(false);
    SetFlag(m_platformAnimator, ANIMATION_Cleared, false);
    SetFlag(m_platformAnimator, ANIMATION_BonusCleared, false);
    for (const Ref<DropDownHazard>& hazard : _hazards) {
        if (hazard) hazard->UnClear();
    }
}

void DropDownPlatformController::OnEnable() {
    const bool safe = m_type == m_platformType::Safe, danger = m_type == m_platformType::Danger;
    if (m_platformSafe) m_platformSafe->SetActive(safe);
    if (m_platformDanger) m_platformDanger->SetActive(danger);
    // Written for every type, so a copy that is no longer Danger does not keep the danger layer.
    Object().SetLayer(danger ? DropDownBall::DangerLayer : Layers::Default);
    // A clear animation may have switched it off in the copy's last use.
    if (m_collider) m_collider->SetEnabled(m_type != m_platformType::Empty);
}

void DropDownHazard::OnStart() { SetFlag(m_Animator, ANIMATION_Cleared, false); }

void DropDownHazard::Clear() {
    // A hazard that is already inactive is not marked as cleared, so UnClear does not switch on
    // one that was off for another reason.
    if (!Object().ActiveInHierarchy() || m_cleared) return;
    SetFlag(m_Animator, ANIMATION_Cleared, true);
    m_cleared = true;
    Object().SetActive(false);
}

void DropDownHazard::UnClear() {
    if (!m_cleared) return;
    SetFlag(m_Animator, ANIMATION_Cleared, false);
    m_cleared = false;
    Object().SetActive(true);
}

void DropDownHazardController::OnStart() {
    Ref<Animator> animator = GetComponent<Animator>();
    // The animator on this object comes first, and m_animator is the fallback.
    if (!animator) animator = m_animator;
    if (!animator) return;
    animator->SetBool(ANIMATION_Reverse, m_spinReverse);
    // An empty pool leaves m_animSpeed as it was set.
    if (m_randomSpeed && !m_animSpeedPool.empty()) m_animSpeed = Random::Pick(m_animSpeedPool);
    animator->SetFloat(ANIMATION_Speed, m_animSpeed);
}

}  // namespace DropDown
