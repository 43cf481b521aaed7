/*
 * Sets the main player's score, asks the message and the hint for a showing by hand, and reads the
 * result from the scene after some steps. The message chooses its text by score and remembers both
 * the time and the texts already used, so the steps of that test build on each other. The hint
 * test works through where its target lies relative to the view.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/ui/Text.h"
#include "minigames/dunk/HintController.h"
#include "minigames/dunk/MotivationMessage.h"
#include "minigames/dunk/PlayersAggregator.h"
#include "tests/scenes/dunk/DunkPlaythrough.h"

namespace Dunk {
namespace {

class DunkPresentation : public DunkPlaythrough {
protected:
    void SetUp() override { StartRun("DunkMaster"); }

    static MotivationMessage& Message() { return *FindComponent<MotivationMessage>(); }
    static HintController& Hint() { return *FindComponent<HintController>(); }
    static int& MainScore() { return PlayersAggregator::instance->MainPlayerData()->score; }
    // An inactive text object reads as "", so words left over from an earlier message do not count
    // as shown.
    static std::string Shown() {
        const ::Ref<Text> text = Message().text;
        return text->Object().ActiveInHierarchy() ? text->GetText() : "";
    }
};

TEST_F(DunkPresentation, EachMotivationShowsOnceAndNotWithinTheCooldownOfAnother) {
    Message().cooldown = 3;
    MainScore() = 30;
    Message().TryShowMessage();
    Step(1);
    EXPECT_EQ(Shown(), "Nice!");

    MainScore() = 70;
    Message().TryShowMessage();
    EXPECT_EQ(Shown(), "Nice!") << "within the cooldown";
    StepSeconds(Message().showTime + 0.1);
    EXPECT_EQ(Shown(), "");

    // The score is still 70 here: the try that the cooldown turned down did not use up its text,
    // so the same score brings it now.
    StepSeconds(2);
    Message().TryShowMessage();
    Step(1);
    EXPECT_EQ(Shown(), "On fire!");

    StepSeconds(4);
    // Four seconds outlast the cooldown of 3, so an empty screen can only mean that the text for
    // 30 is spent.
    MainScore() = 30;
    Message().TryShowMessage();
    Step(1);
    EXPECT_EQ(Shown(), "") << "each text once";
}

TEST_F(DunkPresentation, AHintPointsAtATargetOutOfViewAndEndsOnceItIsSeen) {
    SceneObject& hidden = CreateObject("Behind", {0, 1, -80});
    Model box;
    box.Box(Vec3(1), Color::White);
    ShowMesh(hidden, box.Build());
    Hint().TryShowHint(hidden, Player().Object());
    Step(2);
    EXPECT_TRUE(Hint().pointer->Object().ActiveSelf());
    EXPECT_TRUE(Hint().home);

    // This asks for a new target while the first hint is still up, so the pointer and home left by
    // that hint must be cleared as well.
    Hint().TryShowHint(Game().backboardTarget, Player().Object());
    Step(1);
    EXPECT_FALSE(Hint().pointer->Object().ActiveSelf());
    EXPECT_FALSE(Hint().home) << "a target in view ends the hint at once";
}

}  // namespace
}  // namespace Dunk
