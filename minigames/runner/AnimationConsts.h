/// The names of the states and parameters that the runner's code and its animators share.
#pragma once

#include <string_view>

class Animator;

namespace Zavrik {

namespace AnimationConsts {
inline constexpr auto ANIMATION_THEME_TRANSITION_IN = "theme_transition_in";
inline constexpr auto ANIMATION_THEME_TRANSITION_OUT = "theme_transition_out";

// A checkpoint's director: triggers.
inline constexpr auto ANIMATION_RESET = "Reset";
inline constexpr auto ANIMATION_CLEAR = "CheckpointClear";
inline constexpr auto ANIMATION_ANIMTYPE = "AnimType";

// A checkpoint: states.
inline constexpr auto ANIMATION_CHECKPOINT_ACTIVATE = "checkpoint_activate";
inline constexpr auto ANIMATION_checkpoint_deactivate = "checkpoint_deactivate";

// The goose.
inline constexpr auto ANIMATION_Run = "Run";            // Bool.
inline constexpr auto ANIMATION_RunSpeed = "RunSpeed";  // Float.
inline constexpr auto ANIMATION_JumpDir = "JumpDir";    // Float: 0 rising, -1 falling.
inline constexpr auto ANIMATION_Hit = "Hit";
inline constexpr auto ANIMATION_Reset = "Reset";
inline constexpr auto ANIMATION_Jumping = "Jumping";
inline constexpr auto ANIMATION_Landed = "Landed";
inline constexpr auto ANIMATION_Idle = "Idle";  // A state.
inline constexpr auto ANIMATION_IsStunt = "IsStunt";

// The goose's deaths: each is a trigger and a state.
inline constexpr auto ANIMATION_Crushed = "Crushed";
inline constexpr auto ANIMATION_Sliced = "Sliced";
inline constexpr auto ANIMATION_Electrocuted = "Electrocuted";

// The clapperboard: its trigger and its rest state.
inline constexpr auto ANIMATION_Clapper = "Clapper";
inline constexpr auto ANIMATION_Clapper_Idle = "clapperboard_anim_idle";

// A door: triggers.
inline constexpr auto ANIMATION_Open = "Open";
inline constexpr auto ANIMATION_Close = "Close";

// The fanfare: triggers.
inline constexpr auto ANIMATION_Intro = "Intro";
inline constexpr auto ANIMATION_Outro = "Outro";
}  // namespace AnimationConsts

/// Whether the current state's length in seconds is above its normalised time. That marks the end of a clip only if
/// it is one second long, so the states that are waited for should be about that.
bool IsPlaying(const Animator& animator);
bool IsPlaying(const Animator& animator, std::string_view state);

}  // namespace Zavrik
