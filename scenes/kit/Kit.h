/// Everything that screens are built from. A builder takes the parent, a name, what it shows and its place:
///
///     using namespace kit;
///     const PopupFrame frame = Dialog(ScreenCanvas("UI"), "PausePopup", {.size = {860, 700}, .title = Term("Pause")});
///     auto& popup = frame.Add<PausePopup>();
///     SceneObject& buttons = Column(frame.body, "Buttons", Fill()).Object();
///     TextButton(buttons, "Continue", Term("Button_Continue"), Center(ButtonSize::Large))
///         .onClick.AddListener(popup, &PausePopup::OnContinue);
#pragma once

#include "scenes/kit/Containers.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/PopupFrame.h"
