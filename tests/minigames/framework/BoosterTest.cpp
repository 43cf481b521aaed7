/*
 * Exercises the boosters from the actor's phases up to the button, the lobby view and the collect
 * bar. Play starts a run with three boosters that are known to both the run and the configuration;
 * Credit then fills the player's wallet, which the counts follow. ShowButton, AddCollectBar and
 * PayOut build the interface pieces by hand for the tests that need them. Time is stepped
 * throughout, and many checks rest on the 2 s of effect and 2.5 s of cooldown.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/framework/boosters/MinigameBoostersPopup.h"
#include "minigames/framework/boosters/MinigameBoostersPopupItem.h"
#include "minigames/framework/boosters/MinigameButtonBoosterView.h"
#include "minigames/framework/boosters/MinigameDoubleScoreBooster.h"
#include "minigames/framework/boosters/MinigameInvulnerabilityBooster.h"
#include "minigames/framework/boosters/MinigameTimeSlowBooster.h"
#include "server/model/Configuration.h"
#include "server/model/IWalletOwner.h"
#include "server/model/UserReactive.h"
#include "tests/minigames/framework/RunFixture.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/flights/RouletteItemMovingPoint.h"
#include "ui/flights/boosters/BoostersCollectBar.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/SpritesProvider.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using States = MinigameBoosterActor::States;

// A minimal owner of a wallet. It lists the interface among its types, so it can be found as a
// wallet owner without a real player behind it.
struct Player : Component, IWalletOwner, ITypeProvider {
    Transient<Schema::UserReactive> user;

    const Schema::BalanceReactive& Wallet() const override { return user->Balance; }
    TypeList GetTypes() const override { return Types<IWalletOwner>(); }
};

class BoosterTest : public RunFixture {
protected:
    /// Starts play with one booster of each kind, each active for 2 s and cooling down for 2.5 s.
    void Play() {
        // The callback creates the player and the boosters as part of the launch. The
        // configuration is bound after it, when AddBooster has already put its three entries in.
        LaunchIntoPlay([this] {
            player = CreateObject("Player").AddComponent<Player>();
            doubler = AddBooster<MinigameDoubleScoreBooster>("DoubleScore");
            shield = AddBooster<MinigameInvulnerabilityBooster>("Invulnerability");
            slower = AddBooster<MinigameTimeSlowBooster>("TimeSlow");
        });
        container->Bind(configuration);
    }

    template <class Kind>
    Kind& AddBooster(const std::string& name) {
        Kind& booster = CreateObject(name).AddComponent<Kind>();
        booster.SetGameName("Universal");
        // Game name and booster name identify the booster together and are repeated in the
        // configuration entry below. The two must agree, since the popup asks for its item by the
        // same pair.
        booster._boosterName = name;
        booster.Init({.Duration = 2, .Cooldown = 2.5f});
        run->BoosterActors().Add(booster);
        configuration->Boosters.push_back(
            std::make_shared<Schema::Booster>(Schema::Booster{{.BoosterName = name, .MinigameKey = "Universal"}}));
        return booster;
    }

    void Credit(int doubleScores, int timeSlows = 0) {
        const auto reward = std::make_shared<Schema::Balance>();
        reward->UniversalDoubleScore = doubleScores;
        reward->UniversalTimeSlow = timeSlows;
        // The amounts are added to what the wallet holds, so a second call raises the count and
        // does not replace it.
        player->user->Balance.Add(reward);
    }

    [[nodiscard]] bool Enters(const MinigameBoosterActor& booster, States state, double maxSeconds = 5) {
        // Returns as soon as the state is seen, or false when the time runs out. The result has to
        // be checked by the caller, as nothing is reported here.
        return StepUntil([&] { return booster.State().Value() == state; }, maxSeconds);
    }

    static Text& AddText(SceneObject& parent) { return parent.AddChild("Text").AddComponent<Text>(); }

    /// Shows a panel with the double score's button.
    MinigameBoostersPopupItem& ShowButton() {
        auto& item = CreateTemplate("Booster").AddComponent<MinigameBoostersPopupItem>();
        SceneObject& object = item.Object();
        item.bonusIconImage = object.AddComponent<Image>();
        item.activationButton = object.AddComponent<Button>();
        item.bonusBackImage = object.AddChild("Back").AddComponent<Image>();
        item.timerText = AddText(object);
        item.countText = AddText(object);
        // The list holds pointers to the item's three fields, so the loop assigns each of them a
        // particle object of its own.
        for (auto* root : {&item.readyParticlesRoot, &item.activationParticlesRoot, &item.activeParticlesRoot}) {
            *root = AddParticles(object, "Sparks", {}).Object();
        }
        AnimatorGraph& graph = object.AddComponent<Animator>().graph;
        // The graph needs states under the names the item itself uses; a test later asks the
        // animator whether it is in the reset state.
        for (const char* state : {"Idle", item.PressedState, item.ResetState}) graph.State(state);

        MBTweenAnimationAbstract& fade = NewFade("Boosters");
        Assemble([&] {
            panel = fade.Object().AddComponent<MinigameBoostersPopup>();
            // The fade is handed over inside the Assemble callback, together with the creation of
            // the popup.
            panel->showHideAnimation = fade;
        });
        panel->boosterItemItemTemplate = object;
        // The remaining links are set by hand and must be in place before the first CreateItem,
        // which works from the template, the root and the run.
        panel->_boosterItemsLeftRoot = fade.Object().Child(0).AddChild("Left", {-300, -600, 0});
        panel->_container = container;
        panel->_minigameManager = run;
        panel->CreateItem("Universal", "DoubleScore");
        // The same pair is asked for twice on purpose: a test expects a single item to come of it.
        panel->CreateItem("Universal", "DoubleScore");
        panel->SetBoosterLocation(true);
        Step();
        // Allows presses on the panel's side. The button still needs a count before it becomes
        // interactable.
        panel->OnBoosterInteractableChanged(true);
        // The item on the panel, not the template filled above; changes to the template would not
        // be a test of the button.
        return *panel->GetBoosterItem(0);
    }

    BoostersCollectBar& AddCollectBar() {
        SceneObject& object = screen->AddChild("Bar");
        auto& bar = object.AddComponent<BoostersCollectBar>();
        SceneObject& look = object.AddChild("Look");
        bar._showAnimation = ShowHide(object).Fade(look).Animation();
        bar._bounceAnimation = look.AddComponent<ClipPlayer>().AddClip(Clip("Bounce", 0.2f));
        bar._iconImage = look.AddComponent<Image>();
        bar._countLabel = AddText(look);
        bar._boosterName = AddText(look);
        bar._minigameName = AddText(look);
        bar._bounceParticles = AddParticles(look, "Sparks", {});
        // Comes last, when all of the bar's parts exist and are linked.
        container->Appropriate(object);
        return bar;
    }

    void PayOut(BoostersCollectBar& bar, const std::string& material, int count) {
        auto& flight = CreateObject("Prize").AddComponent<RouletteItemMovingPoint>();
        SceneObject& look = flight.Object().AddChild("Look");
        SceneObject& icon = look.AddChild("Icon");
        icon.AddComponent<MovingPointPiece>();
        // The "booster" key of this entry has to be the one given to Configure below, so that the
        // flight finds its icon, look and clip.
        flight._configs.push_back({"booster", icon, look, look.AddComponent<ClipPlayer>().AddClip(Clip("Won", 0.5f))});
        flight.Configure(material, "booster", count, count);
        container->Appropriate(flight.Object());
        // The flight is handed over fully configured, because the bar takes the material and the
        // count from it.
        bar.Submit(flight);
    }

    // Created with the fixture, so AddBooster can fill it before Play binds it.
    std::shared_ptr<Schema::Configuration> configuration = std::make_shared<Schema::Configuration>();
    Ref<Player> player;
    Ref<MinigameDoubleScoreBooster> doubler;
    Ref<MinigameInvulnerabilityBooster> shield;
    Ref<MinigameTimeSlowBooster> slower;
    Ref<MinigameBoostersPopup> panel;
};

TEST_F(BoosterTest, OneUseGoesThroughEveryPhaseAndUndoesItsEffect) {
    Play();
    std::vector<States> phases;
    std::vector<int> seconds;
    // Subscribing delivers the current value at once. That is why the expected lists begin with
    // Ready and with 0, before anything is activated.
    const Subscription onState = doubler->State().Subscribe([&](States state) { phases.push_back(state); });
    const Subscription onSeconds = doubler->CooldownSecondsLeft().Subscribe([&](int left) { seconds.push_back(left); });

    // Set before activation, so the run's multiplier becomes 3 and not the default of 2.
    doubler->multipler = 3;
    doubler->Activate();
    shield->Activate();
    EXPECT_EQ(run->ScoreMultiplier().Value(), 3);
    EXPECT_TRUE(run->IsInvulnerabilityActive().Value());
    StepSeconds(1);
    EXPECT_NEAR(doubler->DurationPercentLeft().Value(), 0.5, 0.02);

    // One of the two active seconds is left, so 1.1 s is just enough. The effects must be gone
    // when the cooldown starts, not when it ends.
    ASSERT_TRUE(Enters(*doubler, States::Cooldown, 1.1));
    EXPECT_EQ(run->ScoreMultiplier().Value(), 1);
    EXPECT_FALSE(run->IsInvulnerabilityActive().Value());
    ASSERT_TRUE(Enters(*doubler, States::Ready, 2.6));
    EXPECT_THAT(phases, ElementsAre(States::Ready, States::Triggered, States::Active, States::Cooldown, States::Ready));
    // The 2.5 s of cooldown are shown in whole seconds rounded up: 3, 2, 1. No closing 0 has
    // arrived by the time Ready is seen.
    EXPECT_THAT(seconds, ElementsAre(0, 3, 2, 1));
}

TEST_F(BoosterTest, ABlockHoldsTheActivePhaseButNotTheCooldown) {
    Play();
    doubler->Activate();
    run->ToggleIsBoosterInteractable(false);
    // Longer than the 2 s of effect, yet the full share is still left, so the block stops the
    // clock of the active phase.
    StepSeconds(3);
    EXPECT_EQ(doubler->DurationPercentLeft().Value(), 1);
    doubler->ForceChangeActiveStateToCooldown();
    EXPECT_EQ(run->ScoreMultiplier().Value(), 1);
    // The block is still on here. The cooldown of 2.5 s runs out all the same, within the 2.7 s
    // allowed.
    EXPECT_TRUE(Enters(*doubler, States::Ready, 2.7));
}

TEST_F(BoosterTest, TimeSlowOutlastsAPauseAndEndsWithTheScene) {
    Play();
    // A flat curve keeps the slowdown at one half throughout, which makes the times below easy to
    // work out.
    slower->slowAffection = Curve::Constant(0.5f);
    int starts = 0;
    const Subscription onStart = slower->OnActivationStartAsObservable().Subscribe([&] { ++starts; });
    slower->Activate();
    // Two real seconds at half speed are one second of game time, half of the duration. The
    // physics step shrinks with the scale, from 0.02 to 0.01.
    StepSeconds(2);
    EXPECT_NEAR(slower->DurationPercentLeft().Value(), 0.5, 0.02);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.01f);

    run->PauseGame(true);
    StepSeconds(1);
    run->OnUnpauseGame();
    StepSeconds(1);
    // Leaving the pause does not start play at once: a second later the booster is still paused
    // and time still stands. The unused doubler was not touched by the pause.
    EXPECT_EQ(slower->State().Value(), States::Pause);
    EXPECT_EQ(doubler->State().Value(), States::Ready);
    EXPECT_EQ(Time::Scale(), 0);

    ASSERT_TRUE(Reaches(MinigameStates::Active));
    Step(2);
    // Resuming announces a start a second time, so a subscriber must be ready for more than one
    // per use. The share left is still about one half, as the pause cost nothing.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_NEAR(slower->DurationPercentLeft().Value(), 0.5, 0.03);

    // Disposing in the middle of the effect has to give back both global values, or the slow time
    // would leak into whatever runs next.
    container->Dispose();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
}

TEST_F(BoosterTest, GivingABoosterBackUndoesOnlyItsOwnEffect) {
    Play();
    const std::vector<Ref<MinigameBoosterActor>> all{doubler, shield, slower};
    for (const auto& booster : all) booster->Activate();
    StepSeconds(0.5);
    // One booster is paused first, so giving back is tried from the paused phase as well as from
    // the active one.
    shield->Pause(true);
    for (const auto& booster : all) booster->ForceStateReadyOnContinue();
    Step(2);
    EXPECT_EQ(run->ScoreMultiplier().Value(), 1);
    EXPECT_FALSE(run->IsInvulnerabilityActive().Value());
    EXPECT_EQ(Time::Scale(), 1);

    // Stands for a multiplier set by something else. The doubler is already Ready, so giving it
    // back again must leave the 5 alone.
    run->SetScoreMultiplier(5);
    doubler->ForceStateReadyOnContinue();
    EXPECT_EQ(run->ScoreMultiplier().Value(), 5);
}

TEST_F(BoosterTest, AButtonNeedsACountAndShowsAWholeUse) {
    Play();
    const MinigameBoostersPopupItem& button = ShowButton();
    EXPECT_EQ(panel->GetBoosterItems().size(), 1u);
    // The panel allows presses, but the wallet is empty, and that alone keeps the button off.
    EXPECT_FALSE(button.activationButton->interactable);
    EXPECT_EQ(button.bonusIconImage->FillAmount(), 0);

    Credit(2);
    EXPECT_EQ(doubler->Count()->Value(), 2);
    Tap("Booster");
    StepSeconds(1);
    EXPECT_EQ(run->ScoreMultiplier().Value(), 2);
    // While the effect lasts, the icon's fill follows the share of the duration left: one of two
    // seconds.
    EXPECT_NEAR(button.bonusIconImage->FillAmount(), 0.5, 0.05);
    EXPECT_FALSE(button.activationButton->interactable);

    // Three seconds after the tap the cooldown is one second old. The 1.5 s left are rounded up to
    // "2".
    StepSeconds(2);
    EXPECT_TRUE(button.timerText->IsActiveAndEnabled());
    EXPECT_EQ(button.timerText->GetText(), "2");
    ASSERT_TRUE(Enters(*doubler, States::Ready));
    EXPECT_FALSE(button.timerText->IsActiveAndEnabled());
    EXPECT_TRUE(button.GetComponent<Animator>()->IsInState(button.ResetState));
    EXPECT_THAT(Buttons(), Contains("Booster"));
    // Using the booster here leaves the wallet as it was credited, so the count is still 2 and the
    // button can be pressed again.
    EXPECT_EQ(button.countText->GetText(), "2");

    // Taken before the panel is disposed, since the plain reference is of no use once the item is
    // destroyed.
    const Ref<const Component> gone = button;
    panel->Dispose();
    Step();
    EXPECT_FALSE(gone);
}

TEST_F(BoosterTest, APaidPressIsCheckedAndAContinueGivesTheBoosterBack) {
    Play();
    MinigameBoostersPopupItem& button = ShowButton();
    // With nothing in the wallet the press is refused and the booster stays Ready, even though the
    // handler is called directly and not through the button.
    button.ButtonPressHandler(false);
    EXPECT_EQ(doubler->State().Value(), States::Ready);
    Credit(1);
    button.ButtonPressHandler(false);
    EXPECT_THAT(EventNames(), Contains("booster_bonus_used"));
    EXPECT_EQ(run->ScoreMultiplier().Value(), 2);

    run->OnContinueGameAccepted();
    // The booster was in use when the continue came. It goes straight back to Ready without a
    // cooldown, so it can be used again.
    EXPECT_EQ(doubler->State().Value(), States::Ready);
    button.BoosterUseOnContinue();
    // The use asked for during the continue takes effect a little later, by which time the run is
    // back in active play.
    ASSERT_TRUE(StepUntil([&] { return run->ScoreMultiplier().Value() == 2; }));
    EXPECT_EQ(State(), MinigameStates::Active);
    Step();
    EXPECT_EQ(run->ScoreMultiplier().Value(), 1);
}

TEST_F(BoosterTest, TheLobbyViewFollowsTheWalletWhileItsGroupLasts) {
    Play();
    auto& view = screen->AddChild("View").AddComponent<MinigameButtonBoosterView>();
    view._icon = view.Object().AddComponent<Image>();
    view._count = AddText(view.Object());
    // The view's subscription is tied to this lifetime and not to the view, so a view can be given
    // another booster later.
    const Lifetime tile;
    view.SetBooster(configuration, *player->user, *configuration->Boosters[0], tile);
    // The single time slow is there to show that the view counts its own kind alone.
    Credit(4, 1);
    tile.Dispose();
    // The wallet now holds 5, but the lifetime has ended, so the label keeps the 4 it last showed.
    Credit(1);
    EXPECT_EQ(view._count->GetText(), "4");
}

TEST_F(BoosterTest, TheCollectBarCountsUpAndASecondRewardKeepsItOut) {
    Play();
    // Needed for the bar to find a sprite for its icon, which is checked below.
    SpritesProvider::RegisterBuiltInAtlases();
    BoostersCollectBar& bar = AddCollectBar();
    const auto countsUpTo = [&](const char* count) {
        return StepUntil([&] { return bar._countLabel->GetText() == count; });
    };

    // The wallet already holds the reward when the prize is paid out. The bar therefore starts at
    // the total less the reward, 5 - 3 = 2, and counts up to 5.
    Credit(5, 10);
    PayOut(bar, "universalDoubleScore", 3);
    EXPECT_EQ(bar._countLabel->GetText(), "2");
    EXPECT_EQ(bar._boosterName->GetText(), "Double Score");
    EXPECT_TRUE(bar._iconImage->GetSprite());
    ASSERT_TRUE(countsUpTo("5"));

    StepSeconds(1);
    // The general material stands for all kinds together: 5 + 10 = 15 in the wallet, less the
    // reward of 2, gives a start at 13.
    PayOut(bar, "boosters", 2);
    EXPECT_EQ(bar._countLabel->GetText(), "13");
    EXPECT_EQ(bar._boosterName->GetText(), "Boosters");
    ASSERT_TRUE(countsUpTo("15"));
    // The second reward starts the stay anew. The bar is still fully out 1.3 s after the count
    // ended and fully hidden 0.6 s later.
    StepSeconds(1.3);
    EXPECT_TRUE(bar._showAnimation->IsInEndState());
    StepSeconds(0.6);
    EXPECT_TRUE(bar._showAnimation->IsInBeginState());
}

}  // namespace
