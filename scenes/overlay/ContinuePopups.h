/// The looks of the two popups that offer one more go after a death.
#pragma once

class SceneObject;

/// Adds the training continue and the challenge continue to a minigame's canvas.
void AddContinuePopups(SceneObject& canvas);
