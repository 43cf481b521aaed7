/// The names that the drop-down game's animators answer to.
#pragma once

namespace DropDown::AnimationConsts {

inline constexpr auto ANIMATION_Cleared = "Cleared";
inline constexpr auto ANIMATION_Reverse = "Reverse";
inline constexpr auto ANIMATION_Speed = "Speed";
inline constexpr auto ANIMATION_Flip = "Flip";
inline constexpr auto ANIMATION_BonusCleared = "BonusCleared";
inline constexpr auto ANIMATION_Bounce = "Bounce";
inline constexpr auto ANIMATION_Damage = "Damage";

/// The clip events that end the clear and the damage animations.
inline constexpr auto EVENT_HidePlatform = "HidePlatform";
inline constexpr auto EVENT_DamageAnimComplete = "DamageAnimComplete";

}  // namespace DropDown::AnimationConsts
