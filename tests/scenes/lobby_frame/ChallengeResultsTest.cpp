// The results of finished challenges, as the player meets them in the lobby against the stand-in server.
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "lobby/competition/challenges/ChallengeInboxView.h"
#include "lobby/competition/challenges/ChallengeInboxViewController.h"
#include "lobby/competition/challenges/ChallengeMilestoneRewards.h"
#include "lobby/controllers/InboxController.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "tests/support/game/LobbyPlaythrough.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace {

using namespace Lobby::Controller;

// Plays finished challenges and milestone prizes through the lobby: a test puts results or grants
// on the test server, signs in, steps the game until the matching view is ready, then checks what
// is drawn and what is reported. Results must be finished before SignIn to meet the player on
// arrival, or be followed by a fresh inbox request. The chest tests bypass the results screen and
// feed the reward list through grants, which the chest counts and the collect view then hands out
// one tap at a time.
class ChallengeResults : public LobbyPlaythrough {
protected:
    // The position is Json and not a number, because a test also sends text as the place.
    void Finish(const char* type, Json position) {
        server.Command("finishChallenge", {{"type", type}, {"position", std::move(position)}});
    }
    static Ref<ChallengeInboxView> View() { return FindComponent<ChallengeInboxViewController>()->CurrentView(); }
    // Keeps the four parameters under test, so others in an event cannot break a comparison. A
    // missing key turns into "?", which shows up as a mismatch instead of an exception.
    static Json Parameters(const Json& event) {
        Json kept = Json::object();
        for (const char* key : {"score_daily", "score_weekly", "milestone_type", "triggered_screen"})
            kept[key] = event.value(key, "?");
        return kept;
    }
    // Waits for the switch to finish as well as for the new part, since the part can be active
    // while the pages still move. The ASSERT leaves only this helper: after a failure the calling
    // test runs on.
    void GoTo(PartTypes part) {
        Tap(EnumName(part) + "Tab");
        ASSERT_TRUE(StepUntil([part] {
            return FindComponent<MainUIView>()->ActivePartType() == part &&
                   !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
        }));
    }
    // Needs an open results view whose OK button is ready. The inbox is looked at last, because
    // the view being gone does not by itself prove that its messages were collected.
    void CloseAndExpectGone() {
        Tap("ChallengeResultsOK");
        EXPECT_TRUE(StepUntil([] { return !View(); }, 3));
        EXPECT_FALSE(Shows("Challenge results"));
        EXPECT_TRUE(Get<InboxController>().GetMessages("challenge").empty()) << "the shown messages are collected";
    }
};

TEST_F(ChallengeResults, BothPeriodsAndTheirMilestoneShowInTurnAndAreCollected) {
    Finish("daily", 4);
    Finish("weekly", 37);
    SignIn();
    // View() is null until the screen opens, so it is tested before the animation is read. The end
    // state of the button's animation means that the screen has finished building up and can be
    // pictured and tapped.
    ASSERT_TRUE(StepUntil([] { return View() && View()->_okButtonAnim->IsInEndState(); }, 10));
    Shot("challenge-results");
    EXPECT_EQ(View()->_dailyPositionLabel->GetText(), "4");
    EXPECT_EQ(View()->_weeklyPositionLabel->GetText(), "37");
    EXPECT_TRUE(Shows("You reached a milestone!"));
    EXPECT_FALSE(Shows("No milestone this time"));
    const auto opened = Events("challenge_result_screen_open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Parameters(opened[0]), (Json{{"score_daily", "0"},
                                           {"score_weekly", "0"},
                                           {"milestone_type", "gold"},
                                           {"triggered_screen", "main_screen"}}));
    CloseAndExpectGone();
    // The closing event must repeat the four parameters of the opening one, so that the two can be
    // paired.
    EXPECT_EQ(Parameters(Events("challenge_result_screen_closed").at(0)), Parameters(opened[0]));
    // A change of page is an occasion on which waiting results open, as the next test shows, so it
    // is the place to prove that collected ones do not come back.
    GoTo(PartTypes::Leaders);
    StepSeconds(1);
    EXPECT_FALSE(View()) << "shown once";
}

TEST_F(ChallengeResults, ResultsWaitOnTheSpinPageAndOpenOnTheFriendsPage) {
    SignIn();
    // The page is changed before the results exist, so they arrive while the player is already on
    // the spin page.
    GoTo(PartTypes::Spin);
    Finish("daily", 150);
    Finish("weekly", "<i>200</i>");  // The server's text is shown as it stands.
    // The results were finished after signing in, so the inbox is asked for again. The three
    // seconds that follow leave time for an answer; without them the missing view would prove
    // nothing.
    Get<InboxController>().RequestInbox();
    StepSeconds(3);
    EXPECT_FALSE(View());
    GoTo(PartTypes::Social);
    ASSERT_TRUE(StepUntil([] { return View() && View()->_okButtonAnim->IsInEndState(); }, 10));
    EXPECT_TRUE(Shows("No milestone this time"));
    EXPECT_TRUE(Shows("<i>200</i>"));
    // Places 150 and 200 earn no milestone, which is reported as "others"; a result with neither a
    // daily nor a weekly part is reported as "none" in the next test.
    EXPECT_EQ(Events("challenge_result_screen_open").at(0).value("milestone_type", "?"), "others");
    EXPECT_EQ(Events("challenge_result_screen_open").at(0).value("triggered_screen", "?"), "");
    CloseAndExpectGone();
}

TEST_F(ChallengeResults, AMonthlyResultOpensTheScreenWithoutShowingItself) {
    Finish("monthly", 120);
    SignIn();
    ASSERT_TRUE(StepUntil([] { return View() && View()->_okButtonAnim->IsInEndState(); }, 10));
    // Fails only if both texts are on screen together; either one alone is accepted.
    EXPECT_FALSE(Shows("Daily challenge") && Shows("Place"));
    // Both rows still stand at the start of their animations, so neither was brought in for a
    // monthly result.
    EXPECT_TRUE(View()->_dailyRootAnim->IsInBeginState());
    EXPECT_TRUE(View()->_weeklyRootAnim->IsInBeginState());
    EXPECT_EQ(Events("challenge_result_screen_open").at(0).value("milestone_type", "?"), "none");
    CloseAndExpectGone();
}

TEST_F(ChallengeResults, TheChestCountsMilestonesAndEachPrizeWaitsForATapBeforeItFlies) {
    SignIn();
    // The key ties prizes to one milestone, while the name picks the title shown for it. Several
    // grants may share a key.
    const auto grant = [this](const char* key, const char* name, Json balance) {
        server.Command("grant", {{"source", "inbox"},
                                 {"sourceData", {{"type", "challenge"}, {"uniqKey", key}, {"name", name}}},
                                 {"balance", std::move(balance)}});
    };
    // Four grants make three waiting prizes and a counter of 2: "daily 7" comes twice but counts
    // once, "weekly 2" counts once, and the one with an empty key is collected without a showing.
    // Silver is granted first on purpose, since the order of showing follows the keys and "daily
    // 7" sorts before "weekly 2".
    grant("weekly 2", "silver", {{"ticket", 2}});
    grant("daily 7", "gold", {{"spin", 3}});
    grant("daily 7", "gold", {{"ticket", 4}});
    grant("", "bronze", {{"spin", 1}});  // Collected unseen.
    const auto chest = FindComponent<ChallengeMilestoneRewardIndicator>();
    const auto milestoneRewards = [] {
        int count = 0;
        for (const auto& reward : Get<RewardController>().Rewards()) count += reward->Source == "inbox";
        return count;
    };
    // Waits for the number of rewards as well as for the chest, which may appear before the last
    // grant has arrived.
    ASSERT_TRUE(StepUntil([&] { return chest->IsShown() && milestoneRewards() == 3; }, 10));
    EXPECT_EQ(chest->_rewardsCounter->GetText(), "2");
    EXPECT_TRUE(chest->_manyRewardsIndicator->ActiveSelf());
    Shot("milestone-chest");

    Tap("OpenChest");
    EXPECT_TRUE(chest->_animation->IsPlaying(chest->_openChestAnimClip)) << "the chest shakes open";
    EXPECT_FALSE(chest->_idleEffect->IsPlaying());
    // The view may be inactive while no prize is shown, so the search includes inactive objects.
    const auto view = FindComponent<CollectMilestoneRewardView>(Include::Inactive);
    // Gold stands here twice because the two "daily 7" grants are separate prizes, each with its
    // own tap, although they are one milestone.
    for (const char* title : {"Gold milestone!", "Gold milestone!", "Silver milestone!"}) {
        ASSERT_TRUE(StepUntil([&] { return view->IsWaitingForTap(); }, 5)) << title;
        StepSeconds(1);
        EXPECT_TRUE(view->IsWaitingForTap()) << "it waits for the player";
        EXPECT_TRUE(Shows(title)) << Report()["texts"];
        Shot(std::string("milestone-") + title);
        Tap("CollectMilestone");
        // A short step, to catch the pieces while they may still be in flight; pieces that no
        // longer move are let through by the check below.
        StepSeconds(0.35);
        for (const auto& piece : FindComponents<MilestoneRewardMovingPointPiece>()) {
            const Ref<SceneObject> amount = piece->Object().Find("Amount");
            EXPECT_FALSE(piece->IsMoving() && amount && amount->ActiveInHierarchy())
                << "a flying piece drops the amount";
        }
    }
    ASSERT_TRUE(StepUntil([&] { return !chest->IsShown() && !HasButton("CollectMilestone"); }, 10));
    EXPECT_FALSE(chest->_viewRoot->ActiveSelf()) << "it shrinks away";
    EXPECT_EQ(milestoneRewards(), 0);
    std::vector<std::string> collected;
    // Three prizes give two events, one for each key.
    for (const Json& event : Events("milestone_reward_collect")) collected.push_back(event["milestone_reward_collect"]);
    EXPECT_EQ(collected, (std::vector<std::string>{"gold", "silver"})) << "once a chest, smallest key first";
    StepSeconds(2);
    ExpectWalletMatchesServer();
}

// The waits of 2.8 and then 0.5 seconds stand on either side of the three-second mark, at 2.8 and
// 3.3. The second round proves that the wait starts anew for the next prize and does not run on
// from the first.
TEST_F(ChallengeResults, TheHintToTapShowsThreeSecondsAfterEachPrizeRises) {
    SignIn();
    for (const char* key : {"daily 7", "weekly 2"}) {
        server.Command("grant", {{"source", "inbox"},
                                 {"sourceData", {{"type", "challenge"}, {"uniqKey", key}, {"name", "gold"}}},
                                 {"balance", {{"ticket", 2}}}});
    }
    const auto chest = FindComponent<ChallengeMilestoneRewardIndicator>();
    ASSERT_TRUE(StepUntil([&] { return chest->IsShown() && chest->_rewardsCounter->GetText() == "2"; }, 10));
    Tap("OpenChest");
    const auto view = FindComponent<CollectMilestoneRewardView>(Include::Inactive);
    for (const char* prize : {"first", "second"}) {
        SCOPED_TRACE(prize);
        ASSERT_TRUE(StepUntil([&] { return view->IsWaitingForTap(); }, 5));
        EXPECT_FALSE(Shows("Tap to continue")) << "each prize rises without the hint";
        StepSeconds(2.8);
        EXPECT_FALSE(Shows("Tap to continue"));
        StepSeconds(0.5);
        EXPECT_TRUE(Shows("Tap to continue"));
        Tap("CollectMilestone");
        EXPECT_FALSE(Shows("Tap to continue")) << "a tap takes the hint away";
    }
}

}  // namespace
