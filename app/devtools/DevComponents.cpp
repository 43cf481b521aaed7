/*
 * Gives developers small scene tools that work independently of each other, driven by the engine's
 * calls or by buttons. Two of them are also held in the class-wide references below, which belong
 * to no single scene object.
 */
#include "app/devtools/DevComponents.h"

#include "app/FixMe.h"
#include "app/wiring/ProcessWide.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace {

ClassWide<Ref<DebugHelper>> debugHelper;
ClassWide<Ref<DebugMenuController>> debugMenuController;

}  // namespace

void LogDisabler::OnStart() { Log::SetPrintLevel(Log::Level::Error); }

void DebugHelper::OnCreate() { BecomeProcessWide(*this, debugHelper); }

void DebugHelper::OnFrame() {
    if (Input::KeyPressed(KeyOf('R'))) Scenes::Load(Scenes::ActiveName());
}

Ref<DebugMenuController> DebugMenuController::Instance() { return *debugMenuController; }

void DebugMenuController::OnCreate() { *debugMenuController = this; }

void DebugMenuController::OnDebugButtonClicked() {
    // The flag starts as false whatever state the labels have in the scene, so the first click
    // shows them.
    _isShowingDebugInfo = !_isShowingDebugInfo;
    _platformInfoText->Object().SetActive(_isShowingDebugInfo);
    _arrowInfoText->Object().SetActive(_isShowingDebugInfo);
}

void DebugMenuController::UpdateDebugInfo(std::string platformName, std::string arrowName) {
    _platformInfoText->SetText(std::move(platformName));
    _arrowInfoText->SetText(std::move(arrowName));
}

void DevPages::SetActivePage(int number) {
    // Pages count from 0, and a number outside the list hides them all.
    for (int page = 0; page < std::ssize(pages); ++page) pages[page]->SetActive(page == number);
}

void CopyFromCameraInEditor::OnFrame() {
    // Does nothing in play, or while no source camera is set. Otherwise the copy is repeated at
    // each call, so moving this camera by hand does not last.
    if (Application::Current().isPlaying || !fromCamera) return;
    Object().SetPosition(fromCamera->Object().Position()).SetRotation(fromCamera->Object().Rotation());
    GetComponent<Camera>()->fieldOfView = fromCamera->fieldOfView;
}

void GameDevelopmentHelper::ReturnToClaim() { FixMe::Log("GameDevelopmentHelper"); }
