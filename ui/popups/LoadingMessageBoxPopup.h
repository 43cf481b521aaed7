/// A message box with a spinner and nothing to answer.
#pragma once

#include "engine/time/Task.h"
#include "ui/popups/GUIPopup.h"

class Image;
class MessageBoxManager;
class Text;
struct MessageEvent;

class LoadingMessageBoxPopup : public GUIPopup {
public:
    Ref<Text> text;
    Ref<Image> spinnerImage;
    float spinnerRotationSpeed = 25;  ///< Degrees a second, clockwise.

    using GUIPopup::ShowPopup;
    /// Completes at once: false if the message was ignored because its text is already up.
    virtual Task<bool> ShowPopup(Ref<MessageBoxManager> manager, const MessageEvent& message);
    void HidePopup() override;

private:
    void TurnSpinner();

    Subscription _spinnerStream;
};
