/// The names of the animator parameters that the city's code and its animators share.
#pragma once

namespace CitySmash::AnimationConsts {

// The goose and its bazooka.
inline constexpr auto ANIMATION_isShooting = "isShooting";        // Bool.
inline constexpr auto ANIMATION_GameOver = "GameOver";            // Bool.
inline constexpr auto ANIMATION_Hit = "Hit";                      // Trigger; the mascot's too.
inline constexpr auto ANIMATION_roundComplete = "roundComplete";  // Trigger: the celebration.
inline constexpr auto ANIMATION_shootSpeed = "shootSpeed";        // Float.
inline constexpr auto ANIMATION_IdleLowered = "IdleLowered";      // Bool: the bazooka is down and the goose disarmed.

// The mascot.
inline constexpr auto ANIMATION_Speed = "Speed";          // Float.
inline constexpr auto ANIMATION_Celebrate = "Celebrate";  // Trigger: it cheers at the goose.
inline constexpr auto ANIMATION_Worried = "Worried";      // Bool.
inline constexpr auto ANIMATION_HitType = "HitType";      // Int.

// The stage platform and the park.
inline constexpr auto ANIMATION_Enable = "Enable";  // Bool: the stage is open.
inline constexpr auto ANIMATION_IsGrow = "IsGrow";  // Bool.

// Named for the designers' animators; nothing sets them.
inline constexpr auto ANIMATION_AnimType = "AnimType";
inline constexpr auto ANIMATION_Reset = "Reset";
inline constexpr auto ANIMATION_Clap = "Clap";
inline constexpr auto ANIMATION_Cheer = "Cheer";

}  // namespace CitySmash::AnimationConsts
