/*
 * Asks a question with up to two buttons and returns a task for the answer. ShowPopup closes the
 * other question, makes a new promise, fills in the texts and listens to the buttons. A click goes
 * through Answer, which settles the promise and hides the box.
 */
#include "ui/popups/MessageBoxPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/MessageBoxManager.h"

namespace {

// Without a button the subscription is empty, and that answer cannot be given by a click.
Subscription Offer(const Ref<Button>& button, const std::string& caption, std::function<void()> onClick) {
    if (!button) return {};
    if (const auto label = button->Object().GetComponentInChildren<Text>(Include::Inactive)) label->SetText(caption);
    return button->onClick.Subscribe(std::move(onClick));
}

}  // namespace

Task<bool> MessageBoxPopup::ShowPopup(Ref<MessageBoxManager> manager, std::string t, std::string okButtonText,
                                      std::string cancelButtonText) {
    manager->HideQuestionsOtherThan(*this);
    // Must come before ShowPopup(), which reports to the manager that is stored here.
    Task<bool> answer = BeginAnswer(manager);
    if (text) text->SetText(std::move(t));
    OfferOk(okButtonText);
    OfferCancel(cancelButtonText);
    ShowPopup();
    return answer;
}

Task<bool> MessageBoxPopup::ShowPopup(Ref<MessageBoxManager> manager, std::string t, std::string okButtonText,
                                      std::string cancelButtonText, bool force) {
    while (force && manager->IsAnswerPending()) co_await manager->WaitForMessagesToBeComplete();
    co_return co_await ShowPopup(manager, t, okButtonText, cancelButtonText);
}

void MessageBoxPopup::ShowPopup() {
    if (_manager) _manager->SetOpen(*this, true);
    ShowPopup(0.0f);
}

void MessageBoxPopup::HidePopup() {
    _okClicks.Dispose();
    _cancelClicks.Dispose();
    _answer.reset();  // Cancels it, unless a button has settled it.
    GUIPopup::HidePopup();
    if (_manager) _manager->SetOpen(*this, false);
}

Task<bool> MessageBoxPopup::WaitForMessagesToBeComplete() { return _manager->WaitForMessagesToBeComplete(); }

Task<bool> MessageBoxPopup::BeginAnswer(Ref<MessageBoxManager> manager) {
    _manager = std::move(manager);
    // Replacing the promise cancels whoever still awaited the old one.
    return _answer.emplace().GetTask();
}

void MessageBoxPopup::Answer(bool answer) {
    // Settled before hiding, because HidePopup drops the promise and would cancel it.
    if (_answer) _answer->SetResult(answer);
    HidePopup();
}

void MessageBoxPopup::OfferOk(const std::string& caption) {
    _okClicks = Offer(okButton, caption, [this] { OnOkClick(); });
}

void MessageBoxPopup::OfferCancel(const std::string& caption) {
    _cancelClicks = Offer(cancelButton, caption, [this] { OnCancelClick(); });
}
