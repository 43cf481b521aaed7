#pragma once

#include "engine/animation/Clip.h"

/// What a goose from AddGoose can do in any game. Each is a looping clip of its function's name, to which more tracks
/// and events may be added.
namespace GooseClips {

/// Breathes and wags its tail; 1 s.
Clip Idle();
/// Two strides in 1 s, each with a "Step" event. About three times that speed suits 6 units a second.
Clip Run();
/// Beats its wings with its neck stretched up.
Clip Flap();
/// Comes down on spread wings, feet first.
Clip Glide();
/// Hops and honks with its wings in the air.
Clip Cheer();
/// Cross-eyed, with everything flopping.
Clip Dazed();

// Words for writing further clips.

Clip& TurnWings(Clip& clip, Clip::Keys angles);
Clip& CrossEyes(Clip& clip);

}  // namespace GooseClips
