/// Small components and markers that a developer drops into a scene while working on it.
#pragma once

#include "engine/scene/Component.h"

class Camera;
class Text;

/// From its start on, the log prints only errors.
class LogDisabler : public Component {
public:
    void OnStart() override;
};

/// The key R reloads the scene, directly and unwired. One lives for the whole process.
class DebugHelper : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
};

/// Two labels that a button shows and hides.
class DebugMenuController : public Component {
public:
    Ref<Text> _platformInfoText;
    Ref<Text> _arrowInfoText;

    /// The one created last.
    static Ref<DebugMenuController> Instance();

    void OnDebugButtonClicked();
    void UpdateDebugInfo(std::string platformName, std::string arrowName);

    void OnCreate() override;

private:
    bool _isShowingDebugInfo = false;
};

/// Shows one of its pages at a time.
class DevPages : public Component {
public:
    std::vector<Ref<SceneObject>> pages;

    void SetActivePage(int number);
    void OnCloseServerPage() { SetActivePage(1); }
    void OnCloseUserPage() { SetActivePage(2); }

    void OnCreate() override { SetActivePage(0); }
};

/// While a scene is only being looked at, makes the camera beside it see what another sees.
class CopyFromCameraInEditor : public Component {
public:
    Ref<Camera> fromCamera;

    void OnFrame() override;
};

namespace GameDevelopmentHelper {

void ReturnToClaim();

}  // namespace GameDevelopmentHelper

// Markers for editing tools, without behaviour in the game.
class MenuItems : public Component {};
struct ReadOnlyAttribute {};
struct ButtonAttribute {};
