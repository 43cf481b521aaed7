/*
 * Puts questions and notices on a few boxes, asked for by direct calls or by events from the bus.
 * A bus message passes from HandleNewMessageEvent to ShowMessage, which picks the box by message
 * type and awaits it. Boxes with buttons report through SetOpen, and the list it keeps drives both
 * the input blocker and IsAnswerPending, which waiting requests poll. A question that is replaced
 * ends in Cancelled, and notices that must be read catch it and ask again. The loading box stays
 * outside that list: a flag, the claims of screens and the text last given to it decide when the
 * server wait shows.
 */
#include "ui/popups/MessageBoxManager.h"

#include <algorithm>
#include <cstdlib>

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/StringHelper.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Assets.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Waits.h"
#include "engine/ui/Text.h"
#include "ui/popups/LoadingMessageBoxPopup.h"

namespace {

namespace Keys = LocalizationKeys;
using TextProvider::Translate;

// A waiter may go on up to about this long after the last answer came.
constexpr double PollSeconds = 1;

}  // namespace

// Static and sent over the bus, so the caller needs no manager at hand. The action travels as
// onComplete, which ShowMessage calls after the answer.
void MessageBoxManager::SceneLoadFailure(const std::string& sceneName, std::function<void()> action) {
    LoadingFailedMessageEvent message;
    message.text = StringHelper::TranslateSafeFormat(Keys::LoadingFailed, sceneName);
    // A message without a label would be dropped by HandleNewMessageEvent.
    message.buttonLabels = {Translate(Keys::Button_OK)};
    message.onComplete = std::move(action);
    MainEventHandler::AddToEventStream(std::move(message));
}

// Being listed is not enough, because a box can be put up without a question. References to boxes
// that are gone are skipped.
bool MessageBoxManager::IsAnswerPending() const {
    return std::ranges::any_of(_openBoxes, [](const auto& box) { return box && box->IsAwaitingAnswer(); });
}

// Looks before it waits, so it completes without delay when nothing is pending. The result is true
// whatever the players' answers were.
Task<bool> MessageBoxManager::WaitForMessagesToBeComplete() {
    while (IsAnswerPending()) co_await RealSeconds(PollSeconds);
    co_return true;
}

// Replaces the question that is open at once. The empty last argument is the caption for a cancel
// button, should the box have one.
Task<bool> MessageBoxManager::ShowSimplePopupAsync(const std::string& text, const std::string& buttonText) {
    return simplePopup->ShowPopup(this, text, buttonText, "");
}

// For callers with no use for the answer: the task is let go, and so is word of a replacement.
void MessageBoxManager::ShowSimplePopup(const std::string& text, const std::string& buttonText) {
    ShowSimplePopupAsync(text, buttonText);
}

Task<bool> MessageBoxManager::ShowTwoButtonsPopupAsync(const std::string& text, const std::string& okButtonText,
                                                       const std::string& cancelButtonText, bool force) {
    return twoButtonsPopup->ShowPopup(this, text, okButtonText, cancelButtonText, force);
}

void MessageBoxManager::ShowTwoButtonsPopup(const std::string& text, const std::string& okButtonText,
                                            const std::string& cancelButtonText) {
    ShowTwoButtonsPopupAsync(text, okButtonText, cancelButtonText);
}

Task<bool> MessageBoxManager::ShowRateUsPopupAsync() {
    return ShowTwoButtonsPopupAsync(Translate(Keys::Android_RateUsText), Translate(Keys::Android_RateUsButton),
                                    Translate(Keys::Android_LaterButton));
}

// In both variants the old user's label is on the OK button, so true picks the old user and false
// the new one.
Task<bool> MessageBoxManager::ShowRemoteUserConflict(bool isLocalConflict) {
    if (isLocalConflict) {
        return ShowTwoButtonsPopupAsync(Translate(Keys::Local_User_Profile_Conflict_Message),
                                        Translate(Keys::Local_User_Profile_Conflict_Old_User),
                                        Translate(Keys::Local_User_Profile_Conflict_New_User));
    }
    return ShowTwoButtonsPopupAsync(Translate(Keys::Remote_User_Profile_Conflict_Message),
                                    Translate(Keys::Remote_User_Profile_Conflict_Old_User),
                                    Translate(Keys::Remote_User_Profile_Conflict_New_User));
}

// Only asks: quitting on the answer is left to the caller.
Task<bool> MessageBoxManager::ShowQuitGamePopup(Vex::Errors::ErrorCode::ErrorCodes errorCode) {
    using namespace Vex::Errors::ErrorCode;
    // ErrorHandled counts as no error here, so it gets the plain quit text without an error
    // description.
    const bool isError = errorCode != ErrorCodes::NoError && errorCode != ErrorCodes::ErrorHandled;
    const std::string text = isError
                                 ? StringHelper::TranslateSafeFormat(Keys::Error_QuitGame, ToLocalizedString(errorCode))
                                 : Translate(Keys::QuitGame);
    return ShowSimplePopupAsync(text, Translate(Keys::Button_OK));
}

Task<> MessageBoxManager::ShowDamagedFilePopup(std::string file) {
    co_await NextFrame();  // The boxes are set just after the manager is made, which is when it may hear of it.
    // The texts themselves may be what is damaged.
    const auto translated = [](const std::string& text, const char* fallback) {
        // Empty text, or text that starts with '>', counts as untranslated. An empty quit label
        // thus becomes "Quit".
        return text.empty() || text.starts_with('>') ? std::string(fallback) : text;
    };
    const std::string text = translated(StringHelper::TranslateSafeFormat(Keys::Error_DamagedFile, file),
                                        "A file that the game needs is damaged:");
    const std::string quit = translated(Translate(Keys::Button_Quit), "Quit");
    for (bool answered = false; !answered;) {
        try {
            // The file must be named even if the text lacks it. With the fallback and a file
            // "a.dat", the box reads "A file that the game needs is damaged:" and "a.dat" on the
            // next line.
            co_await ShowSimplePopupAsync(text.find(file) == text.npos ? text + "\n" + file : text, quit);
            answered = true;
        } catch (const Cancelled&) {
            // Another box took its place. Nothing mends the file, so this one comes back.
        }
    }
    World::Current().RequestQuit(EXIT_FAILURE);  // The game could not run.
}

// The button gets no caption but is still listened to, so a click on it answers as usual.
Task<bool> MessageBoxManager::ShowPausePopup() {
    return ShowSimplePopupAsync(Translate(Keys::PauseDialog_Message), "");
}

// These look again after each wait, because another waiter may have opened its box in the same frame.

Task<> MessageBoxManager::ShowRewardPopup(std::shared_ptr<RewardInboxMessageEvent> reward) {
    while (!reward->forceShow && IsAnswerPending()) co_await WaitForMessagesToBeComplete();
    // The box is looked up after the wait, so one that went away meanwhile is not used.
    if (rewardPopup) co_await rewardPopup->ShowPopup(this, reward);
}

// A gift has no flag to force it, so it waits for the open question in every case.
Task<> MessageBoxManager::ShowSocialGiftPopup(std::shared_ptr<SocialGiftMessageEvent> reward) {
    while (IsAnswerPending()) co_await WaitForMessagesToBeComplete();
    if (socialGiftPopup) co_await socialGiftPopup->ShowPopup(this, reward);
}

Task<> MessageBoxManager::ShowLoadingPopup(std::shared_ptr<LoadingMessageEvent> message, bool forceShow) {
    while (!forceShow && IsAnswerPending()) co_await WaitForMessagesToBeComplete();
    // Nothing is awaited here, since this box has no answer. A text that is already up is ignored
    // by the box, unless the message sets blankText.
    if (loadingPopup) loadingPopup->ShowPopup(this, *message);
}

// Forced, so it appears even over an open question. It overwrites a server-wait text, and
// CloseServerWaitPopup then leaves the box alone because the texts differ.
void MessageBoxManager::ShowReconnectingPopup() {
    const auto message = std::make_shared<LoadingMessageEvent>();
    message->text = Translate(Keys::Error_Reconnecting);
    ShowLoadingPopup(message, true);
}

// Closes the box whatever it says. Hiding also empties its text, without which the same message
// would be ignored the next time.
void MessageBoxManager::CloseLoadingPopup() {
    if (loadingPopup) loadingPopup->HidePopup();
}

void MessageBoxManager::ShowServerWaitPopup() {
    // Set even while a screen claims the wait, so that ClaimServerWait can put the box up when the
    // last claim ends.
    _serverWaiting = true;
    if (!IsServerWaitClaimed()) PutUpServerWait();
}

void MessageBoxManager::CloseServerWaitPopup() {
    _serverWaiting = false;
    TakeDownServerWait();
}

void MessageBoxManager::ClaimServerWait(const Ref<void>& screen, bool claimed) {
    // Removing the screen's old entry first keeps it to one claim. A screen that claims twice is
    // listed once, and a single release frees it.
    std::erase_if(_serverWaitClaims, [&](const Ref<void>& claim) { return !claim || claim == screen; });
    if (claimed && screen) _serverWaitClaims.push_back(screen);
    if (IsServerWaitClaimed()) {
        TakeDownServerWait();
    } else if (_serverWaiting) {
        // The wait outlasted the claims, so the loading box takes over from the screen.
        PutUpServerWait();
    }
}

// The list is pruned only in ClaimServerWait, so claims of screens that are gone may still be in
// it and must be skipped.
bool MessageBoxManager::IsServerWaitClaimed() const {
    return std::ranges::any_of(_serverWaitClaims, [](const Ref<void>& claim) { return static_cast<bool>(claim); });
}

void MessageBoxManager::PutUpServerWait() {
    // A box that is up already says why the game waits, for example that it is connecting again.
    if (!loadingPopup || (loadingPopup->IsVisible() && !loadingPopup->text->GetText().empty())) return;
    const auto message = std::make_shared<LoadingMessageEvent>();
    // Kept so that TakeDownServerWait can recognise its own text. If the box was left to another
    // message above, nothing is recorded for it.
    message->text = _serverWaitText = Translate(Keys::Server_Waiting);
    ShowLoadingPopup(message, true);
}

// The test for an empty string matters because a hidden box has an empty text too, which would
// match a wait that was never put up.
void MessageBoxManager::TakeDownServerWait() {
    // By the text it was given, which a change of language meanwhile does not touch.
    if (loadingPopup && !_serverWaitText.empty() && loadingPopup->text->GetText() == _serverWaitText)
        CloseLoadingPopup();
    _serverWaitText.clear();
}

Task<> MessageBoxManager::HandleNewMessageEvent(std::shared_ptr<MessageEvent> message) {
    // Applies to every message type, loading messages included. ShowMessage relies on it when it
    // reads the first label.
    if (!message || message->buttonLabels.empty() || message->text.empty()) co_return;
    try {
        co_await ShowMessage(message);
    } catch (const Cancelled&) {
        // Another box has taken its place.
    } catch (const std::exception& error) {
        Log::Warning("A message box failed: {}", error.what());
    }
}

// A restored connection closes the loading box whatever its text, and a lost one puts up the
// reconnecting text.
void MessageBoxManager::HandleNetworkConnectionEvent(
    const std::shared_ptr<Lobby::Connection::NetworkConnectionEvent>& event) {
    if (!event) return;
    try {
        event->connected ? CloseLoadingPopup() : ShowReconnectingPopup();
    } catch (const std::exception& error) {
        Log::Warning("The loading box failed: {}", error.what());
    }
}

void MessageBoxManager::OnCreate() {
    // Follows the list of open boxes, so the blocker stays on while one box gives way to another
    // that is already listed.
    _popupShowing
        .Subscribe([this](bool showing) {
            if (inputBlocker) inputBlocker->SetActive(showing);
        })
        .AddTo(*this);
    if (_messageBoxCamera) {
        Scenes::Loaded().Changes().Subscribe([this](const std::string& name) { FollowScene(name); }).AddTo(*this);
    }
    // Without the bus the manager still serves direct calls.
    if (MainEventHandler::Initialize()) {
        const MainEventHandler& bus = *MainEventHandler::Instance();
        bus.EventStream<MessageEvent>()
            .Subscribe([this](const auto& message) { HandleNewMessageEvent(message); })
            .AddTo(*this);
        bus.EventStream<Lobby::Connection::NetworkConnectionEvent>()
            .Subscribe([this](const auto& event) { HandleNetworkConnectionEvent(event); })
            .AddTo(*this);
    }
    Assets::FirstDamaged()
        .Subscribe([this](const std::string& file) {
            if (!file.empty()) ShowDamagedFilePopup(file);
        })
        .AddTo(*this);
    StoredSettings::Unsaved()
        .Subscribe([this](bool unsaved) {
            if (unsaved) TellProgressIsNotSaved();
        })
        .AddTo(*this);
    // A manager created later takes the place of an earlier one.
    _instance = this;
}

Task<> MessageBoxManager::TellProgressIsNotSaved() {
    // The first flag is shared by all managers and the second belongs to this one. A later manager
    // can therefore still tell the player if this one went before it was answered.
    if (*_toldProgressIsNotSaved || _tellingProgressIsNotSaved || !simplePopup) co_return;
    _tellingProgressIsNotSaved = true;
    while (!*_toldProgressIsNotSaved) {
        try {
            // The final true makes it wait for an open question instead of cancelling it. The
            // shared flag is set only once this returns, so a replaced box does not count as read.
            co_await simplePopup->ShowPopup(this, Translate(Keys::Storage_ProgressNotSaved), Translate(Keys::Button_OK),
                                            "", true);
            *_toldProgressIsNotSaved = true;
        } catch (const Cancelled&) {
            // Another box took its place before the player had read this one, which comes back after it.
        }
    }
    _tellingProgressIsNotSaved = false;
}

void MessageBoxManager::SetOpen(MessageBoxPopup& box, bool open) {
    // Erasing first keeps a box that is shown again from being listed twice, so one close is
    // enough to remove it. With two boxes open, closing one leaves the other listed and the input
    // blocked.
    std::erase(_openBoxes, Ref(box));
    if (open) _openBoxes.emplace_back(box);
    _popupShowing.Set(!_openBoxes.empty());
}

// Reward and gift boxes are left up. The box about to ask is skipped as well: its old answer is
// cancelled when BeginAnswer makes the new one, without a hide in between.
void MessageBoxManager::HideQuestionsOtherThan(const MessageBoxPopup& box) {
    for (const auto& question : {simplePopup, twoButtonsPopup}) {
        if (question && question.Get() != &box && question->IsAwaitingAnswer()) question->HidePopup();
    }
}

// Messages whose class does not fit their type are dropped. If a question is replaced, the
// exception leaves from the await and onComplete is not called.
Task<> MessageBoxManager::ShowMessage(std::shared_ptr<MessageEvent> message) {
    const std::vector<std::string>& labels = message->buttonLabels;
    bool completes = false;
    switch (message->MessageType()) {
        case MessageBoxType::Simple:
            // The answer's value is ignored: any answer completes a one-button message.
            co_await ShowSimplePopupAsync(message->text, labels[0]);
            completes = true;
            break;
        case MessageBoxType::TwoButton:
            // Only OK completes a two-button message. With fewer than two labels nothing is shown.
            if (labels.size() >= 2) completes = co_await ShowTwoButtonsPopupAsync(message->text, labels[0], labels[1]);
            break;
        case MessageBoxType::Reward:
            if (auto reward = std::dynamic_pointer_cast<RewardInboxMessageEvent>(message))
                co_await ShowRewardPopup(reward);
            break;
        case MessageBoxType::SocialGift:
            if (auto gift = std::dynamic_pointer_cast<SocialGiftMessageEvent>(message))
                co_await ShowSocialGiftPopup(gift);
            break;
        case MessageBoxType::Loading:
            if (auto load = std::dynamic_pointer_cast<LoadingMessageEvent>(message))
                co_await ShowLoadingPopup(load, false);
            break;
        default: break;
    }
    if (completes && message->onComplete) message->onComplete();
}

// The boxes outlive scene changes, so their layer has to be set again for the new scene. A
// negative layer means that the scene offers none, and the boxes keep the one they had.
void MessageBoxManager::FollowScene(const std::string& sceneName) {
    if (sceneName == SceneNames::EmptySceneName) return;
    const int layer = ScenePhysicsSettings::NameToLayer(sceneName, "MessageBox");
    if (layer < 0) return;
    for (const auto& popup : Object().GetComponentsInChildren<GUIPopup>()) popup->Object().SetLayer(layer);
}
