/// How and on which output a sound is played.
#pragma once

enum class PlayModes {
    None,
    Single,   // Plays of one key overlap.
    OnlyOne,  // A second play restarts the first.
    Loop,
};

enum class SoundOutputMixers { Effects, Music };
