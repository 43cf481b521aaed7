/// Puts an audience into a scene: groups of spectators who idle, clap and cheer, and the controller that drives them.
///
///     AudienceMasterController& crowd = AddCrowd(arena, runController);
///     AddCrowdGroup(crowd, arena, {.columns = 8, .rows = 3}).SetLocalPosition({0, 0, 12});
///     crowd.Clap();
#pragma once

#include "minigames/framework/AudienceMasterController.h"
#include "scenes/art/Palette.h"

/// A spectator is 1.5 tall and costs about 130 triangles. Scale the group's object for another size.
struct CrowdLayout {
    int columns = 6;  ///< With the rows, at least five spectators: fewer would never cheer.
    int rows = 2;
    float spacing = 1.25f;  ///< Between neighbours.
    float rowDepth = 1.3f;  ///< Each row stands this far behind the one before it...
    float rowRise = 0.85f;  ///< ...and this much higher. 0 for a crowd on level ground.
    bool stands = true;     ///< Steps under the rows, and a parapet with pennants in front.
    Color standColor = Palette::Blue;
    int seed = 0;  ///< Chooses who stands where.
};

/// The controller, with the shared crowd sounds, on a new child of `parent`.
AudienceMasterController& AddCrowd(SceneObject& parent, const Ref<MinigameCommons::MinigameManager>& runController);

/// Adds a group and returns its object. It faces -z, towards an unturned camera, with the middle of its front row at
/// the origin.
SceneObject& AddCrowdGroup(AudienceMasterController& crowd, SceneObject& parent, const CrowdLayout& layout = {});
