/*
 * Asks questions through a MessageBoxManager and presses the buttons directly, then looks at how
 * each answer ends. An answer is a Task: OK completes it with true, Cancel with false, and hiding
 * the box or replacing the question cancels it. Messages also come in over the MainEventHandler
 * stream, as do changes of the connection. The game's time stands still throughout, so the boxes
 * have to appear and hide in real time.
 */
#include "app/wiring/MainEventHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "ui/popups/LoadingMessageBoxPopup.h"
#include "ui/popups/MessageBoxManager.h"
#include "ui/tweens/ShowHide.h"

using Lobby::Connection::NetworkConnectionEvent;

namespace {

// The using line keeps the ShowPopup without arguments in sight, which the override would hide and
// which its body calls.
class RewardBox : public EventMessageBoxPopup<RewardInboxMessageEvent> {
public:
    using EventMessageBoxPopup::ShowPopup;
    Task<bool> ShowPopup(Ref<MessageBoxManager> manager, std::shared_ptr<RewardInboxMessageEvent> reward) override {
        Task<bool> answer = BeginAnswer(manager);
        text->SetText(reward->text);
        OfferOk(reward->buttonLabels[0]);
        ShowPopup();
        return answer;
    }
};

template <class Box>
Box& AddBox(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Box");
    SceneObject& content = object.AddChild("Content");
    auto& box = object.AddComponent<Box>();
    box.showHideAnimation = ShowHide(object, content).Fade(content).Animation();
    box.text = content.AddComponent<Text>();
    // The loading box has no buttons, so this part must not even be compiled for it.
    if constexpr (std::derived_from<Box, MessageBoxPopup>) {
        box.okButton = content.AddChild("OK").AddComponent<Button>();
        box.cancelButton = content.AddChild("Cancel").AddComponent<Button>();
    }
    return box;
}

template <class Message>
Message Saying(std::string text, std::vector<std::string> labels = {"OK"}) {
    Message message;
    message.text = std::move(text);
    message.buttonLabels = std::move(labels);
    return message;
}

class MessageBoxTest : public EngineTest {
protected:
    MessageBoxTest() {
        Time::SetScale(0);
        Assemble([this] {
            SceneObject& root = CreateObject("Boxes");
            boxes = root.AddComponent<MessageBoxManager>();
            boxes->inputBlocker = root.AddChild("Blocker");
            boxes->simplePopup = simple = AddBox<MessageBoxPopup>(root);
            boxes->twoButtonsPopup = question = AddBox<MessageBoxPopup>(root);
            boxes->rewardPopup = reward = AddBox<RewardBox>(root);
            boxes->loadingPopup = AddBox<LoadingMessageBoxPopup>(root);
        });
        Step();
    }

    bool IsBlocked() const { return boxes->inputBlocker->ActiveSelf(); }

    Ref<MessageBoxManager> boxes;
    Ref<MessageBoxPopup> simple, question;
    Ref<RewardBox> reward;
};

TEST_F(MessageBoxTest, ANewQuestionCancelsAndHidesTheOneBefore) {
    // The first question sits in the simple box and the other two share the two-button box, so
    // both a change of box and the reuse of one are covered.
    const Task<bool> first = boxes->ShowSimplePopupAsync("1", "OK");
    const Task<bool> second = boxes->ShowTwoButtonsPopupAsync("2", "Yes", "No");
    const Task<bool> third = boxes->ShowTwoButtonsPopupAsync("3", "Yes", "No");
    // The first answer is already cancelled, so this press must neither complete it nor touch the
    // third.
    simple->okButton->onClick.Invoke();
    StepSeconds(1);
    EXPECT_TRUE(first.WasCancelled());
    EXPECT_TRUE(second.WasCancelled());
    EXPECT_TRUE(third.IsPending());
    EXPECT_FALSE(simple->IsVisible());
    EXPECT_TRUE(IsBlocked());

    question->cancelButton->onClick.Invoke();
    // Cancel is an answer of false, where a cancelled task would throw here.
    EXPECT_FALSE(Await(third));
    EXPECT_FALSE(IsBlocked());
}

TEST_F(MessageBoxTest, HidingABoxCancelsItsAnswer) {
    const Task<bool> answer = boxes->ShowPausePopup();
    simple->HidePopup();
    EXPECT_THROW(Await(answer), Cancelled);
}

TEST_F(MessageBoxTest, ForcedQuestionsWaitTheirTurnOneByOne) {
    boxes->ShowSimplePopup("1", "OK");
    // The last argument makes a question wait instead of taking over from the one on screen.
    const Task<bool> second = boxes->ShowTwoButtonsPopupAsync("2", "Yes", "No", true);
    const Task<bool> third = boxes->ShowTwoButtonsPopupAsync("3", "Yes", "No", true);
    StepSeconds(2.5);
    EXPECT_FALSE(question->IsVisible());
    simple->okButton->onClick.Invoke();
    for (int i = 0; i < 2; ++i) {
        // Gives the box before time to hide and the next one time to appear; both questions use
        // the same box and button.
        StepSeconds(1.1);
        question->okButton->onClick.Invoke();
    }
    EXPECT_TRUE(Await(second));
    EXPECT_TRUE(Await(third));
}

TEST_F(MessageBoxTest, ARewardStaysUntilItIsPressedAndAnswersNobodyElse) {
    MainEventHandler::AddToEventStream(Saying<RewardInboxMessageEvent>("Prize"));
    const Task<bool> notice = boxes->ShowSimplePopupAsync("Notice", "OK");
    StepSeconds(1);
    EXPECT_TRUE(reward->IsAwaitingAnswer());
    reward->okButton->onClick.Invoke();
    Step();
    // The reward's press answers the reward alone, and the blocker stays for the notice.
    EXPECT_TRUE(notice.IsPending());
    EXPECT_TRUE(IsBlocked());
}

TEST_F(MessageBoxTest, BusMessagesCompleteOnlyWhenConfirmed) {
    using enum MessageBoxType;
    // A message shows only with a text and enough labels for its type, one for Simple and two for
    // TwoButton, and a plain MessageEvent of type Inbox does not show. Of those shown, only one
    // answered with OK completes.
    const struct {
        MessageBoxType type;
        std::string text;
        std::vector<std::string> labels;
        bool pressesOk, shows, completes;
    } cases[] = {{Simple, "Hi", {"OK"}, true, true, true},
                 {Simple, "", {"OK"}, true, false, false},
                 {Simple, "Hi", {}, true, false, false},
                 {TwoButton, "Hi", {"Yes", "No"}, true, true, true},
                 {TwoButton, "Hi", {"Yes", "No"}, false, true, false},
                 {TwoButton, "Hi", {"Yes"}, true, false, false},
                 {Inbox, "Hi", {"OK"}, true, false, false}};
    for (const auto& c : cases) {
        bool completed = false;
        auto message = Saying<MessageEvent>(c.text, c.labels);
        message.SetMessageType(c.type);
        message.onComplete = [&] { completed = true; };
        MainEventHandler::AddToEventStream(message);
        EXPECT_EQ(IsBlocked(), c.shows);
        // Presses in both boxes, as at most one of them is asking; the press in the other must do
        // nothing.
        for (const auto& box : {simple, question}) (c.pressesOk ? box->okButton : box->cancelButton)->onClick.Invoke();
        Step();
        EXPECT_EQ(completed, c.completes);
    }
}

TEST_F(MessageBoxTest, TheLoadingBoxFollowsTheConnectionAndLeavesAQuestionAlone) {
    const GUIPopup& loading = *boxes->loadingPopup;
    const Task<bool> answer = boxes->ShowPausePopup();
    MainEventHandler::AddToEventStream(NetworkConnectionEvent(true));
    EXPECT_FALSE(loading.IsVisible());

    for (int i = 0; i < 2; ++i) {
        MainEventHandler::AddToEventStream(NetworkConnectionEvent(false));
        // A second loss of connection finds the box fully shown and must not start its appearance
        // again.
        EXPECT_EQ(loading.State().Value(), i == 0 ? PopupState::Appearing : PopupState::Appeared);
        StepSeconds(1);
    }
    MainEventHandler::AddToEventStream(NetworkConnectionEvent(true));
    StepSeconds(1);
    EXPECT_FALSE(loading.IsVisible());
    EXPECT_TRUE(answer.IsPending());
}

}  // namespace
