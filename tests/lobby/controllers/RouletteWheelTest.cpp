/*
 * Runs a premium wheel in an assembled scene on a real controller and a scripted server. A press
 * spends a spin, asks the server for a lot and sets the wheel turning; the prize comes as a pushed
 * reward, and the wheel brakes onto its lot and waits in RewardStay until it is collected. The
 * tests check the landing, the way back to Stay after failures and time-outs, and that hiding the
 * wheel neither loses nor doubles a spin or a prize. The last fixture shows one wheel item alone
 * and reads which of its parts are visible.
 */
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/ui/Text.h"
#include "lobby/competition/wheels/PremiumRouletteWheel.h"
#include "lobby/competition/wheels/RouletteWheelItem.h"
#include "lobby/controllers/PremiumRouletteController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "tests/lobby/controllers/ScriptedLobby.h"

using namespace Lobby::Controller;
using namespace testing;
using States = RouletteWheel::RotationStates;
using Effects = RouletteWheel::StopEffectTypes;

namespace {

/// The premium wheel on a given controller, landing with a chosen stop effect.
class TestWheel : public PremiumRouletteWheel {
public:
    ::Ref<RouletteController> given;
    Effects effect = Effects::Default;

protected:
    // The controller passed in is dropped for the one the test holds, so given must be set before
    // this is called.
    void SetRouletteController(::Ref<RouletteController>) override {
        PremiumRouletteWheel::SetRouletteController(given);
    }
    Effects RandomizeStopEffect(int) override { return effect; }
};

class RouletteWheelTest : public ScriptedLobby {
protected:
    static constexpr int LotCount = 8;

    RouletteWheelTest() {
        Json lots = Json::array();
        // Tickets and spins take turns, so that lots of one category can be kept apart on the
        // wheel. The 50 spins are enough for the 32 presses of the longest test.
        for (int id = 1; id <= LotCount; ++id) {
            lots.push_back({{"id", id},
                            {"type", "premium"},
                            {"category", id % 2 ? "ticket" : "spin"},
                            {"material", id % 2 ? "ticket" : "spin"},
                            {"count", id}});
        }
        Build(Json{{"configuration", {{"wheelsLots", lots}}},
                   {"user", {{"id", PlayerId}, {"balance", {{"ticket", 5}, {"spin", 50}}}}}}
                  .dump());
        const auto schedule = Make<ScheduledGamesController>(protocol, state.Configuration, state.Minigames,
                                                             state.ScheduledGames, clock, challenges, std::nullopt);
        const RouletteServices services{protocol, state.Configuration, rewards, user, timers, schedule, analytics, {}};
        controller = Make<PremiumRouletteController>(services, state.Configuration->WheelsLots);
        // An empty object is an accepted spend without a proof; with no entry the spend would be
        // refused.
        server->answers["reduceBalance"] = Json::object();

        // The wheel's fields are filled and the fixture's own user and reward controllers are
        // bound before Load, so that the wheel works on the objects the tests look at.
        Assemble([this] {
            SceneObject& object = CreateObject("Wheel");
            wheel = object.AddComponent<TestWheel>();
            wheel->given = controller;
            wheel->_wheelRootTransform = object.AddChild("Rotor");
            wheel->_wheelItemTemplate = CreateTemplate("Lot").AddComponent<RouletteWheelItem>();
            container = WireScene();
            container->Bind<UserController>(user);
            container->Bind<RewardController>(rewards);
        });
        container->Load();
        Step();
    }

    void Press() {
        wheel->StartButtonPressed();
        Settle();
    }
    void Win(int rewardId, int lotId) {
        server->Push("newReward", {{"reward",
                                    {{"id", rewardId},
                                     {"source", "premium_roulette"},
                                     {"sourceData", {{"id", lotId}}},
                                     {"balance", {{"ticket", 1}}}}}});
    }
    // A lot's place on the wheel need not follow its id, so the place is looked up by lot. The
    // answer is -1 when no item carries it.
    int IndexOf(int lotId) const {
        for (const auto& item : wheel->RouletteWheelItems()) {
            if (item->LotId() == lotId) return item->Index();
        }
        return -1;
    }
    /// How far, either way round, the lot stands from the pointer.
    float Miss(int lotId) const {
        // The distance is measured one way round, so a wheel a little past the lot reads close to
        // a full turn: 359 becomes 360 - 359 = 1.
        const float distance = wheel->CalculateDistanceToSegmentIndex(IndexOf(lotId));
        return std::min(distance, 360 - distance);
    }
    States State() const { return wheel->RotationState().Value(); }
    /// A spin won by lot 3, collected once the wheel stands on it.
    void WinLotThreeAndCollect() {
        server->answers["spinRoulette"] = {{"id", 3}};
        Press();
        Win(1, 3);
        // A failed ASSERT ends only this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return State() == States::RewardStay; }));
        wheel->CollectRewardPressed(nullptr);
    }

    ::Ref<RouletteController> controller;
    ::Ref<TestWheel> wheel;
    ::Ref<DependancyContainer> container;
};

TEST(RouletteWheelRunUp, MakesTheRunUpAndBrakingEndOnTheLot) {
    for (const float distance : {0.0f, 45.0f, 359.0f}) {
        for (const float braking : {0.0f, 100.0f, 1620.0f, 720.0f}) {
            // The run-up fills what the braking leaves over. For a lot 45 degrees off and a
            // braking of 1620, which is four and a half turns, 180 remain, so the run-up is 45 -
            // 180 + 360 = 225. A braking of 720 is two full turns, so the run-up is the distance
            // itself.
            const float runUp = RouletteWheel::RunUpDistance(distance, braking);
            EXPECT_GE(runUp, 0);
            EXPECT_LT(runUp, 360);
            EXPECT_NEAR(std::fmod(runUp + braking, 360.0f), distance, 1e-3f) << distance << " " << braking;
        }
    }
}

TEST_F(RouletteWheelTest, EveryLotAndStopEffectEndsWithThePointerOnTheServersLot) {
    const float segment = 360.0f / LotCount;
    struct Case {
        Effects effect;
        float shortOfCentre;  // In segments.
    };
    // A segment is 45 degrees. The forward push is to rest 0.25 of that, 11.25 degrees, from the
    // centre, which is inside the lot since half a segment is 22.5. The others end on the centre,
    // even with the backward distance set to a whole segment.
    const std::vector<Case> cases{
        {Effects::Default, 0}, {Effects::PushBack, 0}, {Effects::PushForward, 0.25f}, {Effects::MoveByArrow, 0}};
    wheel->_stopEffectSegPercentForwardDistance = 0.4f;
    wheel->_stopEffectSegPercentBackDistance = 1;
    int rewardId = 0;
    for (const Case& test : cases) {
        wheel->effect = test.effect;
        for (int lot = 1; lot <= LotCount; ++lot) {
            SCOPED_TRACE(testing::Message() << "effect " << static_cast<int>(test.effect) << ", lot " << lot);
            server->answers["spinRoulette"] = {{"id", lot}};
            Press();
            // States are compared by their order in the enum: Acceleration or later means that the
            // wheel is under way.
            ASSERT_GE(State(), States::Acceleration);
            Win(++rewardId, lot);

            bool arrowLit = false;
            // The condition doubles as a probe. It keeps the last look at the item before the
            // winner during the stop effect, and that item is to be lit only when the arrow moves
            // the wheel.
            ASSERT_TRUE(StepUntil([&] {
                if (State() == States::StopEffect && test.effect == Effects::MoveByArrow) {
                    arrowLit = wheel->ItemBefore(IndexOf(lot))->State() == RouletteWheelItem::VisualStates::Highlight;
                }
                return State() == States::RewardStay;
            }));
            EXPECT_NEAR(Miss(lot), test.shortOfCentre * segment, 0.05f);
            EXPECT_EQ(wheel->RouletteWheelItems()[IndexOf(lot)]->State(), RouletteWheelItem::VisualStates::Highlight);
            EXPECT_EQ(arrowLit, test.effect == Effects::MoveByArrow);

            // Read after the landing, so the one ticket must come from the collect. The prize is
            // the pushed balance, one ticket whatever the lot, so even spin lots give nothing back
            // to the count of spins below.
            const int tickets = Tickets();
            wheel->CollectRewardPressed(nullptr);
            EXPECT_EQ(State(), States::Stay);
            EXPECT_EQ(Tickets(), tickets + 1);
        }
    }
    EXPECT_EQ(user->User.Balance.Spin().Value(), 50 - 4 * LotCount);
}

TEST_F(RouletteWheelTest, APrizeWithoutASpinPaysItsOwnLotAndNotThePreviousWinners) {
    WinLotThreeAndCollect();

    // Nothing turns, and the prize goes out at once from the lot that won it.
    std::vector<int> hidden;
    std::vector<Subscription> watching;
    for (const auto& item : wheel->RouletteWheelItems()) {
        // Skip(1) leaves out the state an item has when it is subscribed to. The subscriptions are
        // declared after hidden and so end first, which keeps a callback from reaching a list that
        // is gone.
        watching.push_back(item->VisualState().Skip(1).Subscribe([&hidden, id = item->LotId()](auto state) {
            if (state == RouletteWheelItem::VisualStates::Hided) hidden.push_back(id);
        }));
    }
    const int spins = user->User.Balance.Spin().Value();
    const int tickets = Tickets();
    // No press and no collect follow: the push alone hides lot 6 and credits its ticket. Lot 3,
    // the last winner, must not be hidden for it.
    Win(2, 6);
    EXPECT_THAT(hidden, ElementsAre(6));
    EXPECT_EQ(State(), States::Stay);
    EXPECT_EQ(user->User.Balance.Spin().Value(), spins);
    EXPECT_EQ(Tickets(), tickets + 1);
}

TEST_F(RouletteWheelTest, AFailedSpinOrAPrizeThatNeverComesReturnsTheWheelToRest) {
    Press();  // The server refuses the spin.
    EXPECT_EQ(State(), States::Stay);
    EXPECT_THAT(boxes.back()->text, HasSubstr("did not arrive"));

    server->answers["spinRoulette"] = {{"id", 2}};
    Press();
    EXPECT_GE(State(), States::Acceleration);
    StepSeconds(wheel->_RouletteTimeout + 1);
    EXPECT_EQ(State(), States::Stay);
    EXPECT_EQ(boxes.back()->text, "The wheel took too long. Please try again.");

    // Both presses come before an answer is let in. The count of 3 is the refused spin, the
    // timed-out one and one for this pair.
    wheel->StartButtonPressed();
    wheel->StartButtonPressed();
    Settle();
    EXPECT_EQ(server->Sent("spinRoulette").size(), 3u) << "a second press while the first is asked is ignored";
}

/// The time-out counts on while the wheel is hidden. Without a prize it says so; with one it offers the prize in its
/// box. Either way the wheel gives up, and shown again it stands ready and pays nothing twice.
TEST_F(RouletteWheelTest, TheTimeOutCountsOnWhileTheWheelIsHidden) {
    for (const bool prize : {false, true}) {
        SCOPED_TRACE(prize ? "with its prize" : "without a prize");
        server->answers["spinRoulette"] = {{"id", 2}};
        boxes.clear();
        Press();
        ASSERT_GE(State(), States::Acceleration);
        if (prize) Win(1, 2);
        wheel->Object().SetActive(false);
        // The prize is pushed but not yet credited here. Its box pays the one ticket, and showing
        // the wheel again must add neither a ticket nor a box.
        const int tickets = Tickets();
        StepSeconds(wheel->_RouletteTimeout + 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(State(), States::Stay);
        if (prize) {
            const auto box = std::dynamic_pointer_cast<RewardInboxMessageEvent>(boxes.back());
            ASSERT_TRUE(box && box->reward);
            EXPECT_EQ(box->reward->Id, 1);
            box->onComplete.at(0)();
        } else {
            EXPECT_EQ(boxes.back()->text, "The wheel took too long. Please try again.");
        }
        wheel->Object().SetActive(true);
        Settle();
        EXPECT_EQ(State(), States::Stay);
        EXPECT_EQ(Tickets(), tickets + (prize ? 1 : 0));
        EXPECT_EQ(boxes.size(), 1u);
    }
}

/// A wheel hidden and shown again while its spend is out waits for that spend's answer and offers no second spin: the
/// one spend ends in a spin, or, refused, in the spin given back.
TEST_F(RouletteWheelTest, AWheelShownAgainWhileItsSpendIsOutSpendsOnceForOneSpin) {
    const Json spend = server->answers["reduceBalance"];
    int rewardId = 0;
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        if (!accepted) server->answers.erase("reduceBalance");
        server->answers["spinRoulette"] = {{"id", 2}};
        // A held command is sent, but its answer waits until held is cleared, which leaves time to
        // hide and show the wheel in between.
        server->held.insert("reduceBalance");
        const size_t spends = server->Sent("reduceBalance").size();
        const int spins = user->User.Balance.Spin().Value();
        boxes.clear();

        Press();
        wheel->Object().SetActive(false);
        Settle();
        wheel->Object().SetActive(true);
        Settle();
        EXPECT_EQ(State(), States::StartSpin) << "the spin under way is not given up";
        Press();  // Nothing offers it, but a press must not start a second one either.
        server->held.clear();
        Settle();
        EXPECT_EQ(server->Sent("reduceBalance").size(), spends + 1);

        if (accepted) {
            ASSERT_GE(State(), States::Acceleration);
            Win(++rewardId, 2);
            ASSERT_TRUE(StepUntil([&] { return State() == States::RewardStay; }));
            wheel->CollectRewardPressed(nullptr);
            EXPECT_EQ(user->User.Balance.Spin().Value(), spins - 1);
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(State(), States::Stay);
            EXPECT_EQ(user->User.Balance.Spin().Value(), spins);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes.back()->text, "The wheel could not be started. Please try again.");
        }
    }
    server->answers["reduceBalance"] = spend;
}

/// A spin that starts in the frame in which the last one was collected turns at top speed, not at twice that.
TEST_F(RouletteWheelTest, ASpinStartedInTheFrameOfTheLastCollectTurnsAtTopSpeed) {
    WinLotThreeAndCollect();
    ASSERT_EQ(State(), States::Stay);
    // No frame passes between the collect above and these two calls. In half a second at top speed
    // the wheel moves half of _wheelMaxRotationSpeed; a rotation driven twice over would move the
    // whole of it.
    wheel->StartButtonPressed();
    wheel->SpinRequestSucceeded();  // As a spin that needs no request is started at once.
    ASSERT_TRUE(StepUntil([&] { return State() == States::ConstantRotation; }));
    const float before = wheel->WheelCurrentPosition().Value();
    constexpr float Seconds = 0.5f;
    StepSeconds(Seconds);
    EXPECT_NEAR(wheel->WheelCurrentPosition().Value() - before, wheel->_wheelMaxRotationSpeed * Seconds, 20);
}

class RouletteWheelItemTest : public EngineTest {
protected:
    RouletteWheelItemTest() {
        Assemble([this] {
            SceneObject& object = CreateObject("Lot");
            item = object.AddComponent<RouletteWheelItem>();
            // Glow and count hang beside the category's part and not under it, so they can show
            // without it, while SkipGlow sits under Skip.
            for (const std::string category : {"timer", "ticket"}) {
                item->_itemConfigs.push_back({object.AddChild(category), object.AddChild(category + "Glow"), category,
                                              nullptr, object.AddChild(category + "Count").AddComponent<Text>()});
            }
            item->_skipRoot = object.AddChild("Skip");
            item->_skipHighlightRoot = item->_skipRoot->AddChild("SkipGlow");
            WireScene().Load();
        });
    }

    /// The names of the parts that show, for a lot of this category and material.
    std::string Shown(const std::string& category, const std::string& material, bool skip,
                      RouletteWheelItem::VisualStates state) {
        // Visible needs no call after Init. Default at the end puts the item back, since the next
        // row of the table uses the same one.
        item->Init(1, 0, category, material, 3);
        item->SetIsSkip(skip);
        if (state == RouletteWheelItem::VisualStates::Highlight) item->HighLight();
        if (state == RouletteWheelItem::VisualStates::Hided) item->Hide();
        std::string shown;
        for (const char* name :
             {"timer", "timerGlow", "timerCount", "ticket", "ticketGlow", "ticketCount", "Skip", "Skip/SkipGlow"}) {
            if (item->Object().Find(name)->ActiveInHierarchy()) shown += std::string(shown.empty() ? "" : " ") + name;
        }
        item->Default();
        return shown;
    }

    ::Ref<RouletteWheelItem> item;
};

TEST_F(RouletteWheelItemTest, ShowsTheLookOfItsCategoryAndATimerSkipAsAnArrowOnly) {
    using enum RouletteWheelItem::VisualStates;
    struct Case {
        const char* category;
        const char* material;
        bool skip;
        RouletteWheelItem::VisualStates state;
        const char* shown;
    };
    // A ticket shows its count and a timer does not. As a skip the timer's own part gives way to
    // the arrow, yet its glow still lights with the highlight.
    for (const Case& test : std::vector<Case>{
             {"ticket", "Ticket", false, Visible, "ticket ticketCount"},
             {"ticket", "Ticket", false, Highlight, "ticket ticketGlow ticketCount"},
             {"timer", "CutTimer", false, Visible, "timer"},
             {"timer", "CutTimer", true, Visible, "Skip"},
             {"timer", "CutTimer", true, Highlight, "timerGlow Skip Skip/SkipGlow"},
             {"timer", "CutTimer", true, Hided, ""},
             {"ticket", "Ticket", false, Hided, ""},
         }) {
        EXPECT_EQ(Shown(test.category, test.material, test.skip, test.state), test.shown)
            << test.category << " " << test.skip << " " << static_cast<int>(test.state);
    }
}

}  // namespace
