/// A platform of the drop-down column, its segments and the hazards that spin on it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class Collider;

namespace DropDown {

class DropDownHazard;

/// Notices when the ball has fallen below it, reports that to the ball, and clears itself.
class DropDownPlatform : public Component {
public:
    Ref<Animator> m_platformAnimator;
    bool m_cleared = false;
    std::vector<Ref<DropDownHazard>> _hazards;
    float _sfxPlatBreakVolume = 0.4f;
    bool m_isBonus = false;  ///< A platform of a bonus pillar.
    float _yOffset = 0.1f;

    /// Smashed or passed, once; the clear animation then ends in HidePlatform.
    void ClearPlatform(bool isSmashed);
    /// Frees the platform in its pool, with its hazards back for the next use.
    void HidePlatform();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    bool _watching = false;  ///< One watch, however often the platform is handed out.
};

/// One sector of a platform: solid, harmful or a gap.
class DropDownPlatformController : public Component {
public:
    enum class m_platformType { Safe = 0, Danger = 1, Empty = 2 };

    m_platformType m_type = m_platformType::Safe;
    Ref<SceneObject> m_platformSafe, m_platformDanger;  ///< The two looks.
    Ref<Collider> m_collider;

    void OnEnable() override;
};

class DropDownHazard : public Component {
public:
    Ref<Animator> m_Animator;
    bool m_cleared = false;

    void Clear();
    void UnClear();
    void OnStart() override;
};

/// A platform's harm that has its own look; it clears like any hazard.
class DropDownPlatformDamage : public DropDownHazard {};

/// Spins a hazard at a speed picked from a list, either way round.
class DropDownHazardController : public Component {
public:
    float m_animSpeed = 1;
    bool m_randomSpeed = true;
    bool m_spinReverse = false;
    Ref<Animator> m_animator;
    std::vector<float> m_animSpeedPool{1, 0.5f, 1.25f, -1, -0.5f, -1.25f};

    void OnStart() override;
};

}  // namespace DropDown
