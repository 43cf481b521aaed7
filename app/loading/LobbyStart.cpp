#include "app/loading/LobbyStart.h"

#include "app/loading/FrameRateController.h"
#include "engine/core/Application.h"

Routine ApplicationInitializer::Initialize() {
    // So that the scene is on the screen before the work begins.
    constexpr int FramesToWait = 3;
    for (int frame = 0; frame < FramesToWait; ++frame) co_await EndOfFrame();

    Application::Current().targetFrameRate = FrameRateController::defaultFrameRate;
    Application::Current().verticalSync = false;
    initializeGameFlow();
}
