/// The online start: the component that creates the game-flow controller, and the templates which that looks up.
#pragma once

#include <functional>

#include "app/wiring/Service.h"
#include "engine/scene/Component.h"

class ApplicationInitializer : public Component {
public:
    /// The scene sets this to GameFlowController::Initialize, which lives in a layer above.
    std::function<void()> initializeGameFlow;

    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
};

/// Stands in the scene in which the lobby start begins.
class GameFlowReferencesBundleScene : public Component {
public:
    Ref<SceneObject> loadingManagerTemplate;
    Ref<SceneObject> messageBoxManagerTemplate;
    Ref<SceneObject> termsAndConditionsTemplate;
};

/// Stands in the initial scene.
class GameFlowReferencesInitialScene : public Component {
public:
    Ref<SceneObject> rateBoxTemplate;
    Ref<SceneObject> spriteManagerTemplate;
    Ref<SceneObject> fpsCounterTemplate;
    Ref<SceneObject> pauseManagerTemplate;
    Ref<SceneObject> soundRegistryTemplate;
};

/// Inert: scenes get their services from the loading manager.
class InitialLoader : public Component {
public:
    void SetAdditionalDiParams(const std::string& /*loadingSceneName*/, const Services& /*additionalDiParams*/) {}
    void LoadSceneWithDIParams(const std::string& /*sceneName*/, const Services& /*addDiParams*/) {}
};

struct GlobalMapSceneParams {
    std::string CrossLinkActiveMaterial;
};
