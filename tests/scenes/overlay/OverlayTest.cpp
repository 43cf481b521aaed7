#include "scenes/overlay/Overlay.h"

#include "app/SceneNames.h"
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/UIQueries.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameManager.h"
#include "scenes/kit/Kit.h"
#include "tests/support/game/Playthrough.h"

using testing::ElementsAre;

namespace {

/// Every press on the touch surface costs an attempt.
class Minefield : public MinigameInstance {
public:
    void Press() { OnAttemptFailed(); }

    std::string MinigameKey() const override { return "Zavrik"; }
    void OnContinueGame() override { OnResumeGame(); }
    void OnInitGame() override {}
    void OnRulesStart() override {}
    void OnStartGame() override {}
    void OnFinishGame() override {}
    void OnInvulnerabilityToggle(bool, float) override {}
    void OnUpdateSoundState(MinigameStates) override {}
};

void BuildMinefield() {
    auto& manager = CreateObject("Run").AddComponent<MinigameManager>();
    auto& game = CreateObject("Game").AddComponent<Minefield>();
    CreateMainCamera({0, 2, -5}, {});
    const Overlay overlay = BuildOverlay({.gameKey = "Zavrik"});
    kit::TouchArea(overlay.touchLayer, "Touch").onPress.AddListener(game, &Minefield::Press);
    WireScene({manager});
}

class OverlayTest : public Playthrough {
protected:
    void SetUp() override {
        Launch(Settings{.homeScene = "Zavrik"});
        StoredSettings::SetInt("HighScore", 1234);
        // In place of the first scene, so that nothing of the app stands around the overlay.
        Scenes::Register(SceneNames::SplashSceneName, BuildMinefield);
        Step();
        FindRootContainer()->Load();
        FindRootContainer()->DependancyStart();
        ASSERT_TRUE(StepUntilState("Rules"));
    }

    void StartPlaying() {
        Tap("Play");
        ASSERT_TRUE(StepUntilState("Active"));
        StepSeconds(0.5);
    }

    void TapScreen(Vec2 point) { Drag(point, point, 1); }

    static int Hearts() {
        const auto isFull = [](const Ref<SceneObject>& hollow) { return hollow->Child(0).LocalScale().x > 0.5f; };
        return static_cast<int>(std::ranges::count_if(FindObject("Hearts", Include::Inactive)->Children(), isFull));
    }
};

TEST_F(OverlayTest, ARunGoesFromItsRulesToItsResultByTouchesAlone) {
    StepSeconds(3);
    Shot("rules");
    EXPECT_TRUE(Shows("Goose Run"));
    EXPECT_TRUE(Shows("1234"));
    EXPECT_FALSE(Shows(">"));
    TapScreen({0.5f, 0.5f});
    Tap("Play");
    StepSeconds(2);
    Shot("countdown");
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("Get ready!", "2"));
    ASSERT_TRUE(StepUntilState("Active"));

    for (const int hearts : {3, 2, 1}) {
        StepSeconds(1);
        EXPECT_EQ(Hearts(), hearts);
        if (hearts == 2) Shot("hud");
        TapScreen({0.5f, 0.5f});
    }
    ASSERT_TRUE(StepUntil([&] { return HasButton("PlayAgain"); }));
    StepSeconds(1);
    Shot("result");
    EXPECT_FALSE(HasButton("Pause"));
}

TEST_F(OverlayTest, PausingCostsNoAttemptAndTheUnseenQuitButtonCannotBeHit) {
    StartPlaying();
    Tap("Pause");
    StepSeconds(1);
    Shot("pause");
    const auto buttons = UIQueries::ReachableButtons();
    const auto quit = std::ranges::find(buttons, "Quit", &UIQueries::ReachableButton::name);
    ASSERT_NE(quit, buttons.end());
    Tap("Continue");
    ASSERT_TRUE(StepUntilState("Active"));

    Tap("Pause");
    TapScreen(quit->screenPoint / Screen::Size());
    StepSeconds(1);
    EXPECT_EQ(Report()["state"], "Pause");
    EXPECT_EQ(Report()["attempts"], 3);
    Tap("Quit");
    EXPECT_TRUE(StepUntilState("Results"));
}

}  // namespace
