/*
 * Builds a small playable scene in code and gives tests the means to drive it: wait for a state,
 * tap a button, read back what happened. Launch registers a scene builder, loads it, binds the
 * services, and only then starts the run, so whatever a test adds through `adjust` is in place
 * before wiring. The views come from one pattern, a fade with a content child that a popup is then
 * attached to. Analytics events and state changes collect in `events` and `states`, which keep
 * growing when one test launches several times.
 */
#include "tests/minigames/framework/RunFixture.h"

#include "app/wiring/MainEventHandler.h"
#include "app/wiring/PauseManager.h"
#include "app/wiring/SceneWiring.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQueries.h"
#include "minigames/framework/GUIAttemptsCounterControl.h"
#include "minigames/framework/GamePausedPopup.h"
#include "minigames/framework/GameRulesPopup.h"
#include "minigames/framework/GameStartCountdownPopup.h"
#include "minigames/framework/MinigameTutorials.h"
#include "ui/tweens/ShowHide.h"

namespace {

// Relies on NewFade adding the content as the owner's first child. A child added to the view
// before it would receive the buttons and labels instead.
SceneObject& ContentOf(const Component& view) { return view.Object().Child(0); }

// The popup goes on the object that carries the fade, so ContentOf can find the content from the
// popup.
template <class Popup>
Popup& WithPopup(MBTweenAnimationAbstract& fade) {
    Popup& popup = fade.Object().AddComponent<Popup>();
    popup.showHideAnimation = fade;
    return popup;
}

Button& AddButton(const Component& view, const std::string& name, float y) {
    SceneObject& object = ContentOf(view).AddChild(name);
    LayoutTransform::Of(object).SetAnchoredPosition({0, y});
    object.AddComponent<Image>();
    return object.AddComponent<Button>();
}

Text& AddLabel(const Component& view) { return ContentOf(view).AddChild("Label").AddComponent<Text>(); }

}  // namespace

void NotingGame::OnPauseGame() {
    calls.push_back("Pause");
    MinigameInstance::OnPauseGame();
}

void NotingGame::OnResumeGame() {
    calls.push_back("Resume");
    MinigameInstance::OnResumeGame();
}

// Unlike the two overrides above, this one does not call the base. It sets the scale to 1 itself,
// since the rules and a pause leave it at 0.
void NotingGame::OnContinueGame() {
    calls.push_back("Continue");
    Time::SetScale(1);
}

RunFixture::RunFixture() : _analytics(std::make_shared<AnalyticsAggregator>()) {
    MainEventHandler::Initialize();
    PauseManager::Initialize(CreateTemplate("PauseManager").AddComponent<PauseManager>().Object());
    // Subscribed before any launch, so that the first event of a run is caught too.
    AnalyticsAggregator::AllEvents().Subscribe([this](const auto& event) { events.push_back(event); }).AddTo(_watches);
}

void RunFixture::TearDown() {
    // The subscriptions write into members of this fixture, so they end before anything else is
    // taken down.
    _watches.Dispose();
    _analytics.reset();
    EngineTest::TearDown();
}

void RunFixture::Launch(const std::function<void()>& adjust) {
    Scenes::Register("Toy", [this, adjust] {
        BuildViews();
        game = CreateObject("Game").AddComponent<NotingGame>();
        run = CreateObject("Run").AddComponent<MinigameManager>();
        // Runs once the views, the game and the run exist but before WireScene reads `run`, so a
        // test may add components, switch objects off or even replace `run`.
        if (adjust) adjust();
        container = WireScene({run});
    });
    Await(Scenes::Load("Toy"));
    // The builder above sets `container` during the load, so it can be used only after the wait.
    // Services are bound before Load.
    container->BindProvided(_analytics);
    for (const Service& service : handedOver) container->BindProvided(service);
    container->Load();
    // Subscribed before the start, so that the list opens with Init.
    run->MinigameState().Subscribe([this](MinigameStates state) { states.push_back(state); }).AddTo(_watches);
    Await(container->DependancyStart());
}

void RunFixture::LaunchIntoPlay(const std::function<void()>& adjust) {
    MinigameTutorials::enabled = false;
    Launch(adjust);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Reaches(MinigameStates::Active));
    StepSeconds(0.5);
}

void RunFixture::BuildViews() {
    screen = CreateObject("Screen");
    screen->AddComponent<Canvas>();
    screen->AddComponent<GraphicRaycaster>();

    hud = WithPopup<MinigameHUD>(NewFade("Hud"));
    hud->pauseButton = AddButton(*hud, "Pause", 800);
    hud->pauseButton->onClick.AddListener(hud, &MinigameHUD::PauseMinigame);
    // The order is left to right, and the tests on lost attempts depend on it.
    attemptIcons = {NewFade("First"), NewFade("Second"), NewFade("Third")};
    screen->AddComponent<GUIAttemptsCounterControl>().failAttemptsAnimations = attemptIcons;

    auto& rules = WithPopup<GameRulesPopup>(NewFade("Rules"));
    rules._playButton = AddButton(rules, "Play", -600);
    rules._highScore = AddLabel(rules);

    auto& countdown = WithPopup<GameStartCountdownPopup>(NewFade("Countdown"));
    countdown._countdownText = AddLabel(countdown);

    auto& paused = WithPopup<GamePausedPopup>(NewFade("Paused"));
    AddButton(paused, "Continue", 200).onClick.AddListener(paused, &GamePausedPopup::OnContinuePressed);
    AddButton(paused, "Quit", -200).onClick.AddListener(paused, &GamePausedPopup::OnQuitPressed);
}

MBTweenAnimationAbstract& RunFixture::NewFade(const std::string& name) {
    SceneObject& owner = screen->AddChild(name);
    SceneObject& content = owner.AddChild("Content");
    return ShowHide(owner, content).Fade(content).Animation();
}

void RunFixture::Tap(const std::string& button) {
    // Waits up to five seconds, since a button may still be fading in or lie under another view.
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(Buttons(), button) > 0; }, 5)) << button;
    for (const auto& reachable : UIQueries::ReachableButtons()) {
        if (reachable.name == button) TapAt(reachable.screenPoint);
    }
}

bool RunFixture::Reaches(MinigameStates state, double maxSeconds) {
    // This polls, so a state entered and left between two checks is missed; `states` still has it.
    return StepUntil([&] { return State() == state; }, maxSeconds);
}

std::vector<std::string> RunFixture::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name);
    return names;
}

std::vector<std::string> RunFixture::Buttons() {
    std::vector<std::string> names;
    for (const auto& reachable : UIQueries::ReachableButtons()) names.push_back(reachable.name);
    return names;
}
