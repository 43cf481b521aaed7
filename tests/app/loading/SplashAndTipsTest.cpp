/*
 * Steps through the start of the app frame by frame: the splash screens, the creation of the game
 * flow, the loading tips and the frame rate limit. Tests set up a component, step an exact number
 * of frames or seconds, and look at what is shown just before and after a change.
 */
#include "app/loading/FrameRateController.h"
#include "app/loading/LobbyStart.h"
#include "app/loading/SplashScreen.h"
#include "app/text/LoadingText.h"
#include "app/text/TextProvider.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

class Start : public EngineTest {
protected:
    static Text& AddTips(int count) {
        SceneObject& object = CreateObject("Tip");
        Text& label = object.AddComponent<Text>();
        Assemble([&] { object.AddComponent<LoadingText>().numberOfLoadingTexts = count; });
        return label;
    }
};

TEST_F(Start, TheSplashShowsItsScreensInTurnAndThenLeaves) {
    // The splash ends by switching to this scene, so it has to exist, even if empty.
    Scenes::Register("InitialScene", [] {});
    SceneObject& object = CreateObject("Splash");
    SceneObject& stays = object.AddChild("Stays");
    SceneObject& second = object.AddChild("Second");
    Assemble([&] {
        using Info = SplashScreen::SplashScreenInfo;
        // The gap in the middle must be passed over. The first entry ends in false, and its object
        // stays visible when the second appears.
        object.AddComponent<SplashScreen>()._splashScreens = {Info{stays, 1, false}, std::nullopt, Info{second}};
    });

    Step(3);
    EXPECT_FALSE(stays.ActiveSelf());
    Step();
    EXPECT_TRUE(stays.ActiveSelf() && !second.ActiveSelf());
    StepSeconds(4.4);
    EXPECT_TRUE(stays.ActiveSelf() && second.ActiveSelf());
    StepSeconds(0.3);
    EXPECT_EQ(Scenes::ActiveName(), "InitialScene");
    EXPECT_FALSE(SplashScreen::INSTANCE());
}

TEST_F(Start, TheLobbyStartCreatesTheGameFlowAfterThreeFrames) {
    int calls = 0;
    CreateObject("Start").AddComponent<ApplicationInitializer>().initializeGameFlow = [&] { ++calls; };
    Step(2);
    EXPECT_EQ(calls, 0);
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Start, TipsGoRoundInOrderWhateverTheirNumber) {
    for (const int count : {12, 3, 1}) {
        Text& label = AddTips(count);
        // Two full rounds and one more step cross the end twice: three tips give 1, 2, 3, 1, 2, 3,
        // 1. The text moves on after each check.
        for (int i = 0; i < 2 * count + 1; ++i, LoadingText::INSTANCE()->NextText()) {
            EXPECT_EQ(label.GetText(), TextProvider::Translate("Loading_Text_Tip_" + std::to_string(i % count + 1)));
        }
    }
    Text& none = AddTips(0);
    StepSeconds(10);
    EXPECT_EQ(none.GetText(), "");
    // Each new LoadingText takes the place of the one before, so four calls of AddTips leave one.
    EXPECT_EQ(FindComponents<LoadingText>().size(), 1u);
}

TEST_F(Start, DotsAndTipsMoveOnWhileGameTimeStandsStill) {
    Time::SetScale(0);
    Text& label = AddTips(12);
    const std::string tip = label.GetText();
    // The dots must come in this order and then start over, each change within 0.4 s.
    for (const char* dots : {".", "..", "...", ""})
        EXPECT_TRUE(StepUntil([&] { return label.GetText() == tip + dots; }, 0.4));
    // Dots also change the label, so a new tip is known by its beginning and not by comparing the
    // whole text.
    EXPECT_TRUE(StepUntil([&] { return !label.GetText().starts_with(tip); }, 7.5));
}

TEST_F(Start, TheLowestWishForAFrameRateWins) {
    const int& target = Application::Current().targetFrameRate;
    // Only the addresses count: they tell one requester from another.
    const int a = 0, b = 0;
    FrameRateController::Add(&a, 10);
    EXPECT_EQ(target, 60);
    FrameRateController::SetAllowFrameRateControl(true);
    FrameRateController::Add(&a, 20);
    FrameRateController::Add(&b, 30);
    // The wish for 10, made while control was off, must not come back, or it would win here.
    EXPECT_EQ(target, 20);
    FrameRateController::Remove(&a, 20);
    EXPECT_EQ(target, 30);
    FrameRateController::Remove(&b, 30);
    EXPECT_EQ(target, 60);
}

}  // namespace
