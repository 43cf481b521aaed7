/// The picture that the splash and the loading cover share, so that one passes into the other without a jump.
#pragma once

#include "engine/animation/Clip.h"
#include "scenes/kit/Kit.h"

namespace boot {

/// Canvases that lie over every scene's own, lowest first.
inline constexpr int LoadingViewOrder = 900;
inline constexpr int MessageBoxOrder = 1000;

/// A whole screen's ground with slowly turning rays. It catches touches.
void AddSpotlight(SceneObject& parent, Color top = UIPalette::Purple, Color bottom = UIPalette::Night);
/// A goose running on a strip of film, across the middle of the screen.
void AddRunningGoose(SceneObject& parent);
/// A film reel, for a component to turn.
Image& AddReel(SceneObject& parent, std::string name, const kit::Place& place);

/// Plays the clip whenever the object is switched on, whatever the time scale.
void AnimateInRealTime(SceneObject& object, std::shared_ptr<AnimationClip> clip);

}  // namespace boot
