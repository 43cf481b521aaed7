#pragma once

#include "engine/graphics/Atmosphere.h"
#include "scenes/runner/sets/FilmSet.h"

/// Puts a film set's models on scene objects, such as the templates of the track's pools.
namespace Zavrik {

/// The view that the sets are composed for, from a rig at the goose's feet.
inline constexpr Vec3 SetCameraOffset{5, 8.4f, -8.3f};
inline constexpr Vec3 SetCameraTarget{-1.8f, 0.4f, 5.4f};
inline constexpr float SetCameraFieldOfView = 58;

/// Gives the scene the light and fog that the sets are painted for.
void LightTheSets(Atmosphere& atmosphere, const FilmSet& first);

/// Shows one stretch of floor and backdrop on the object. While the main camera is over it, the scene's fog and sky
/// drift to the set's haze.
void ShowStage(SceneObject& object, const FilmSet& set);
/// Shows the prop and its shadow on the object.
void ShowProp(SceneObject& object, const Prop& prop);

}  // namespace Zavrik
