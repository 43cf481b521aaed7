/// The looks of the two popups in which a run can end.
#pragma once

class SceneObject;

/// Adds the training result and the challenge result to a minigame's canvas.
void AddResultPopups(SceneObject& canvas);
