/// The scenes that the app passes through on its way to another.
#pragma once

class SceneObject;

namespace boot {

/// The offline start. Besides the splash it holds everything that lives for the whole process, and it goes on to the
/// home scene of the settings.
void BuildSplashScene();
/// The transit scene: nothing but a plain ground.
void BuildEmptyScene();

/// The title picture, for any scene that the app starts in. `parent` is a screen canvas.
SceneObject& AddTitleScreen(SceneObject& parent);

}  // namespace boot
