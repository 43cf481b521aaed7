/*
 * Checks the pieces around a run one by one, from launch arguments and boosters to the crowd and
 * the encouragement lines. Tests that need a live run go through LaunchIntoPlay and add the
 * component under test in its callback, before the scene is wired; the rest build objects directly
 * and step time. Inputs are chosen at the edges of a rule, and several tables are order-dependent
 * because each row starts from the state that the previous one left.
 */
#include "app/text/TextProvider.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Text.h"
#include "minigames/framework/AudienceController.h"
#include "minigames/framework/AudienceMasterController.h"
#include "minigames/framework/MinigameChallengeEndTimer.h"
#include "minigames/framework/MinigameDifficultyMilestones.h"
#include "minigames/framework/PinataBashController.h"
#include "minigames/framework/PlayerReinforcementMessageManager.h"
#include "minigames/framework/TimescaleController.h"
#include "tests/minigames/framework/RunFixture.h"
#include "ui/tweens/MBTweenAnimationAbstract.h"

namespace {

using testing::ElementsAre;

using RunPartsTest = RunFixture;

// Sets the stock and the cooldown directly, so that a test need not earn a booster or wait for one
// to run out.
struct OwnedBooster : MinigameBoosterActor {
    void SetCount(int count) { _count = count; }
    void CoolDown() { _state.Set(States::Cooldown); }
};

// Sets the clock directly, so that minutes of play need not be stepped through.
struct TimedRun : MinigameManager {
    void SetSecondsLeft(int seconds) { _gameTimeSecondsLeft.Set(seconds); }
};

// Both hashes are kept side by side and the mode picks one when it is read. In Training the ticket
// hash is never used as a fallback: the result is empty until a training hash exists. "paid"
// survives the time in Training and returns with the switch to Challenge.
TEST(MinigameLaunchArgs, TheHashFollowsTheMode) {
    MinigameLaunchArgs args(MinigameMode::Training, 4);
    args.SetTicketHash("paid");
    EXPECT_EQ(args.TicketHash(), std::nullopt);
    args.TrainingTicketHash = std::make_shared<Lobby::Controller::TrainingTicketHash>();
    args.TrainingTicketHash->Hash = "practice";
    EXPECT_EQ(args.TicketHash(), "practice");
    args.SetMode(MinigameMode::Challenge);
    EXPECT_EQ(args.TicketHash(), "paid");
}

TEST_F(RunPartsTest, ASoloBoosterStartsOnlyWhileNoOtherBoosterHoldsAModificator) {
    LaunchIntoPlay();
    auto& shield = screen->AddComponent<OwnedBooster>();
    auto& solo = screen->AddComponent<OwnedBooster>();
    shield._modificators = {MinigameModificators::Shield};
    solo._boosterName = "solo";
    // Only `solo` is listed with the run, because TryToSpendBooster looks it up by name.
    run->BoosterActors().Add(solo);

    // Here the play object holds the modificator, not a booster, so `solo` may still start. It is
    // refused once the `shield` booster holds it as well.
    run->AddModificator(MinigameModificators::Shield, game);
    EXPECT_TRUE(run->CanBoosterActivate(solo));
    run->OnBoosterActorStart(shield);
    EXPECT_FALSE(run->CanBoosterActivate(solo));
    solo._canActWithOthers = true;
    EXPECT_TRUE(run->CanBoosterActivate(solo));
    // A cooldown refuses the start even for a booster that may act with others.
    solo.CoolDown();
    EXPECT_FALSE(run->CanBoosterActivate(solo));

    // Ending twice must not release the hold of another owner: the play object added Shield too,
    // so it stays until the play object removes it.
    run->OnBoosterActorEnd(shield);
    run->OnBoosterActorEnd(shield);
    EXPECT_TRUE(run->Modificators().Contains(MinigameModificators::Shield));
    run->RemoveModificator(MinigameModificators::Shield, game);
    EXPECT_TRUE(run->Modificators().empty());

    // With none in stock the spending fails and sends no event, so the list below has a single
    // booster_bonus_used.
    EXPECT_FALSE(run->TryToSpendBooster("solo"));
    solo.SetCount(1);
    EXPECT_TRUE(run->TryToSpendBooster("solo"));
    EXPECT_THAT(EventNames(), ElementsAre("minigame_start", "booster_bonus_used"));
}

TEST_F(RunPartsTest, AHandlerSubscribedTwiceIsCalledOnce) {
    LaunchIntoPlay();
    int calls = 0;
    // The two lambdas are separate objects, so it is the owner, `screen`, that identifies a
    // subscription. The second score comes after the unsubscribing: the handler misses it, but the
    // run still counts 1 + 1 = 2.
    for (int i = 0; i < 2; ++i) game->SubscribeToAddScoreEvent(*screen, [&](int, auto) { ++calls; });
    game->OnAddScore(1, nullptr);
    game->UnsubscribeFromAddScoreEvent(*screen);
    game->OnAddScore(1, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(run->Score().Value(), 2);
}

TEST_F(RunPartsTest, TheAttemptIconsAreLostFromTheRightAndRestoredByAContinue) {
    // A lost icon is one whose fade has reached its end state. Half a second is stepped first,
    // because a fade under way would not count yet.
    const auto lostIcons = [this] {
        StepSeconds(0.5);
        std::vector<bool> lost;
        for (const auto& icon : attemptIcons) lost.push_back(icon->IsInEndState());
        return lost;
    };
    LaunchIntoPlay();
    game->OnAttemptFailed();
    EXPECT_THAT(lostIcons(), ElementsAre(false, false, true));
    game->OnAttemptFailed();
    EXPECT_THAT(lostIcons(), ElementsAre(false, true, true));
    run->OnContinueGameAccepted();
    EXPECT_THAT(lostIcons(), ElementsAre(false, false, false));
}

TEST_F(RunPartsTest, TheEndTimerAppearsAlertsAndNeverCalmsDown) {
    Ref<TimedRun> timed;
    Ref<MinigameChallengeEndTimer> timer;
    LaunchIntoPlay([&] {
        // The fixture's own run is switched off and replaced inside the callback, since Launch
        // wires whatever `run` refers to afterwards. The 130 seconds are set before the start, so
        // the timer begins hidden.
        run->Object().SetActive(false);
        run = timed = CreateObject("TimedRun").AddComponent<TimedRun>();
        timed->SetSecondsLeft(130);
        timer = screen->AddComponent<MinigameChallengeEndTimer>();
        timer->_showAnimation = NewFade("Clock");
        timer->_timeRunningOutAnimation = NewFade("Alert");
        timer->_secondsLeftLabel = screen->AddChild("Time").AddComponent<Text>();
    });

    using enum MinigameChallengeEndTimer::States;
    EXPECT_EQ(timer->State(), Hided);
    // The order matters: 119 shows the timer, 9 raises the alert, and 50 keeps it, although 50
    // seconds reached from above would not have raised it.
    for (const auto& [seconds, state] : {std::pair{119, Normal}, {9, Alert}, {50, Alert}}) {
        timed->SetSecondsLeft(seconds);
        EXPECT_EQ(timer->State(), state);
        EXPECT_EQ(timer->_secondsLeftLabel->GetText(), TextProvider::ConvertTime(std::chrono::seconds(seconds)));
    }
}

// Half a second is 30 frames at 60 frames per second, with one frame of tolerance. The third case
// starts at scale 0 with `unscaled` off and must still finish in 30 frames, though scaled time
// stands still at first. A duration of 0 ends at once. The final scale is compared exactly, so an
// ease has to land on its target and not just near it.
TEST_F(RunPartsTest, EveryTimeScaleEaseEndsOnItsTarget) {
    const struct {
        float from, to, duration;
        bool unscaled;
        int frames;
    } cases[] = {{1, 0, 0.5f, true, 30}, {0.5f, 1, 0.5f, true, 30}, {0, 1, 0.5f, false, 30}, {1, 0.3f, 0, false, 0}};

    const auto controller = TimescaleController::instance();
    for (const auto& [from, to, duration, unscaled, frames] : cases) {
        Time::SetScale(from);
        Step();
        const int64_t start = Time::FrameCount();
        bool done = false;
        controller->StartRoutine(controller->EaseTimeScale(to, duration, unscaled, [&] { done = true; }));
        ASSERT_TRUE(StepUntil([&] { return done; }, 2));
        EXPECT_NEAR(Time::FrameCount() - start, frames, 1);
        EXPECT_EQ(Time::Scale(), to);
    }
}

TEST_F(RunPartsTest, DifficultyFollowsTheScheduleAndItsWeights) {
    using enum Difficulties;
    // The first milestone covers seconds 0 to 29 and the second 30 to 89. Later times stay on the
    // last one, as 900 shows.
    const std::vector<DifficultyMilestone> schedule{{30, {{Normal, 1}}}, {60, {{Easy, 0}, {Hard, 10}}}};
    int index = 0;
    for (const auto& [playTime, expected] : {std::pair{0, 0}, {29, 0}, {30, 1}, {89, 1}, {900, 1}}) {
        MinigameDifficultyMilestones::RollDifficulty(schedule, playTime, index);
        EXPECT_EQ(index, expected) << playTime;
    }

    int easy = 0;
    for (int roll = 0; roll < 11000; ++roll)
        easy += MinigameDifficultyMilestones::RollDifficulty(schedule, 40, index) == Easy;
    // A weight of 0 still leaves Easy a chance of 1 in 11 against Hard's 10, so 11000 rolls give
    // about 1000. The standard deviation is near 30, so a margin of 100 is rarely exceeded by
    // chance.
    EXPECT_NEAR(easy, 1000, 100);
    // An empty schedule is valid: it gives Easy and sets the index to -1.
    EXPECT_EQ(MinigameDifficultyMilestones::RollDifficulty({}, 5, index), Easy);
    EXPECT_EQ(index, -1);
}

TEST_F(RunPartsTest, TheCrowdWarmsUpStepByStepAndCalmsDownAfterAClap) {
    SceneObject& crowd = CreateObject("Crowd");
    auto& group = crowd.AddComponent<Audience::AudienceController>();
    for (int seat = 0; seat < 12; ++seat)
        group._audienceMembers.push_back(crowd.AddChild("Fan").AddComponent<Animator>());
    auto& master = crowd.AddComponent<AudienceMasterController>();
    master._audienceControllers = {group};
    Step();

    // Each boost brings in two more fans, up to 11 of the 12. No frame is stepped in between, so
    // the counts are running totals.
    for (const int cheering : {2, 4, 6, 8, 10, 11, 11}) {
        master.CheerBoost(true);
        EXPECT_EQ(
            std::ranges::count_if(group._audienceMembers, [](const auto& fan) { return fan->IsTriggerSet("Cheer"); }),
            cheering);
    }
    master.Clap();
    // The clap does not calm the crowd at once: the level holds at 1.5 seconds and is gone by 1.7.
    StepSeconds(1.5);
    EXPECT_EQ(group.InterestLevel(), 7);
    StepSeconds(0.2);
    EXPECT_EQ(group.InterestLevel(), 0);

    master.CheerBoost(false);
    master.Sad();
    EXPECT_EQ(group.InterestLevel(), 0);
}

TEST_F(RunPartsTest, EncouragementFitsTheScoreAndTheGameAndHasItsPlaceholdersFilled) {
    Ref<PlayerReinforcementMessageManager> lines;
    LaunchIntoPlay([&] { lines = screen->AddComponent<PlayerReinforcementMessageManager>(); });
    lines->_messageData = PlayerReinforcementMessageData::Load();
    // A missing text comes back as its key between '>' and '<', so a leading '>' means that a
    // loaded entry has no text.
    for (const auto& entry : lines->_messageData->Entries()) {
        EXPECT_NE(TextProvider::GetPositivePlayerReinforcementMessage(entry.Id).front(), '>') << entry.Id;
    }

    // These ids have no texts, so the returned key tells which entry was chosen. An upper limit of
    // 0 means no limit: "high" fits 9000. The ranges of "other" and "friends" would fit every
    // score here, but the first is for another game and the second has its last flag set, so
    // neither is chosen.
    lines->_messageData->_entries = {
        {"low", {0, 50}}, {"high", {100, 0}, {"Toy"}}, {"other", {0, 0}, {"Zavrik"}}, {"friends", {0, 0}, {}, true}};
    EXPECT_EQ(lines->GetMessage(50), ">Player_Reinforcement_low<");
    EXPECT_EQ(lines->GetMessage(51), "");
    EXPECT_EQ(lines->GetMessage(9000), ">Player_Reinforcement_high<");

    run->IncreaseGameDataParam("JUMPS", 12);
    // A name runs from the first '{' to the first '}', and an unknown name gives 0. In the third
    // text the name is "{JUMPS", with its extra brace, hence "0} {". If a '}' comes before the
    // first '{', or no '}' follows, the text is left as it is.
    const std::pair<const char*, const char*> texts[] = {{"{JUMPS} of {JUMPS}, {NONE}", "12 of 12, 0"},
                                                         {"} {JUMPS}", "} {JUMPS}"},
                                                         {"{{JUMPS}} {", "0} {"},
                                                         {"open {", "open {"}};
    for (const auto& [text, filled] : texts) EXPECT_EQ(lines->FillPlaceholders(text), filled);
    EXPECT_THAT(lines->FillPlaceholders("{RANDOMPERCENT2}%"), testing::MatchesRegex("[1-4][0-9]%"));
}

TEST_F(RunPartsTest, ThePinataIsKickedOncePerTouch) {
    Ref<InputControllerGeneric> touch;
    Ref<PhysicsBody> body;
    LaunchIntoPlay([&] {
        SceneObject& pinata = CreateObject("Pinata");
        touch = pinata.AddComponent<InputControllerGeneric>();
        auto& bash = pinata.AddComponent<PinataBashController>();
        bash._rigidbody = body = pinata.AddComponent<PhysicsBody>();
        // Equal limits take the chance out of the force, so each kick adds exactly 2 along x.
        bash._minForce = bash._maxForce = {2, 0, 0};
    });
    touch->TouchStart();
    // A second start without an end belongs to the same touch and does not kick. Two touches give
    // 2 + 2 = 4.
    touch->TouchStart();
    touch->TouchEnd();
    touch->TouchStart();
    Step(3);
    EXPECT_NEAR(body->velocity.x, 4, 0.01f);
}

}  // namespace
