/// A message box with buttons, answered true (OK) or false (Cancel).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/time/Task.h"
#include "ui/popups/GUIPopup.h"

class Button;
class MessageBoxManager;
class Text;

/// A box settles only the answer that it made itself. Hiding it other than by a button cancels that answer.
/// It listens to its buttons itself, for as long as it is asking.
class MessageBoxPopup : public GUIPopup {
public:
    Ref<Text> text;
    Ref<Button> okButton, cancelButton;  ///< Either may be none. A caption is the first text below its button.

    using GUIPopup::ShowPopup;
    /// Takes the place of the one- or two-button box that is open, whose answer is cancelled.
    virtual Task<bool> ShowPopup(Ref<MessageBoxManager> manager, std::string t, std::string okButtonText,
                                 std::string cancelButtonText);
    /// With `force` it first waits until no answer is pending.
    virtual Task<bool> ShowPopup(Ref<MessageBoxManager> manager, std::string t, std::string okButtonText,
                                 std::string cancelButtonText, bool force);
    void ShowPopup() override;
    void HidePopup() override;

    virtual void OnOkClick() { Answer(true); }
    virtual void OnCancelClick() { Answer(false); }
    virtual Task<bool> WaitForMessagesToBeComplete();

    bool IsAwaitingAnswer() const { return _answer && _answer->IsPending(); }

protected:
    /// Makes this box's answer, in place of any that it had.
    Task<bool> BeginAnswer(Ref<MessageBoxManager> manager);
    /// Resolves the answer and hides.
    void Answer(bool answer);
    /// Each captions its button, if there is one, and listens to it until the box hides.
    void OfferOk(const std::string& caption);
    void OfferCancel(const std::string& caption);

    Ref<MessageBoxManager> _manager;

private:
    std::optional<Promise<bool>> _answer;
    Subscription _okClicks, _cancelClicks;
};

/// A box that shows one kind of bus event, and that no other box replaces. The lobby builds these.
template <class Message>
class EventMessageBoxPopup : public MessageBoxPopup {
public:
    using MessageBoxPopup::ShowPopup;
    virtual Task<bool> ShowPopup(Ref<MessageBoxManager> manager, std::shared_ptr<Message> reward) = 0;
};
