/*
 * Sends flights of several kinds to a counter and checks what it shows while they are in the air
 * and as they land. PayOut raises the count first and then submits the flight, whose CountDelta
 * the counter holds back from its label until the pieces land. Finished flights remove their
 * objects, which is how AllLand knows that the air is clear. Time is stepped by hand, and some
 * tests stop the game's time scale to tell real time from game time.
 */
#include <functional>

#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "ui/flights/IntMovingPointsReceptacle.h"
#include "ui/flights/MilestoneRewardMovingPoint.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/flights/RouletteItemMovingPoint.h"
#include "ui/flights/ScoreItemMovingPoint.h"
#include "ui/flights/TicketMovingPoint.h"
#include "ui/tweens/ShowHide.h"

using testing::ElementsAre;

namespace {

class Wallet : public IntMovingPointsReceptacle {
public:
    Property<int> count{10};
    std::vector<int> landed;
    std::vector<std::string> shown;

protected:
    Observable<int> GetProperty() override { return count; }
    // The base call comes first, so that the label read below already includes this share.
    void OnPieceComplete(int share) override {
        IntMovingPointsReceptacle::OnPieceComplete(share);
        landed.push_back(share);
        shown.push_back(_countLabel->GetText());
    }
};

class FlightTest : public EngineTest {
protected:
    FlightTest() {
        Assemble([this] {
            SceneObject& canvas = CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            SceneObject& counter = canvas.AddChild("Wallet", {100, 200, 5});
            wallet = counter.AddComponent<Wallet>();
            wallet->_countLabel = counter.AddComponent<Text>();
            SceneObject& blink = counter.AddChild("Blink");
            wallet->_blinkTweenAnimation = ShowHide(counter).Pop(blink).Animation();
            center = CreateObject("Center", {50, 50, 0});
            container = WireScene();
        });
        container->Load();
        Step();
        // Taken after the load and a step, so that what these create counts as part of the scene
        // that AllLand compares with.
        objectsAtRest = Scenes::ObjectCount();
    }

    static ClipPlayer& AddHalfSecondClip(SceneObject& object) {
        return object.AddComponent<ClipPlayer>().AddClip(Clip("Cheer", 0.5f));
    }

    // Only "ticket" has a config, so another material makes a milestone without a look, which
    // lands without waiting for Continue.
    MilestoneRewardMovingPoint& Milestone(const std::string& material, int count) {
        SceneObject& object = CreateObject("Milestone");
        SceneObject& look = object.AddChild("Look");
        SceneObject& icon = look.AddChild("Icon");
        SceneObject& number = look.AddChild("Number");
        icon.AddComponent<MilestoneRewardMovingPointPiece>();
        auto& flight = object.AddComponent<MilestoneRewardMovingPoint>();
        flight._configs.push_back({"ticket",
                                   icon,
                                   look,
                                   {},
                                   center,
                                   number,
                                   number.AddComponent<Text>(),
                                   ShowHide(object).Pop(number).Animation()});
        flight.Configure(material, count, {center, center, center});
        return flight;
    }

    // A category other than the config's makes the prize land as one share, as do 0 pieces.
    static RouletteItemMovingPoint& Prize(const std::string& category, int count, int pieces) {
        SceneObject& object = CreateObject("Prize");
        SceneObject& look = object.AddChild("Look");
        SceneObject& icon = look.AddChild("Icon");
        icon.AddComponent<MovingPointPiece>();
        auto& flight = object.AddComponent<RouletteItemMovingPoint>();
        flight._configs.push_back({"ticket", icon, look, AddHalfSecondClip(look)});
        flight.Configure("ticket", category, count, pieces);
        return flight;
    }

    static TicketMovingPoint& Ticket() {
        SceneObject& object = CreateObject("Ticket");
        auto& ticket = object.AddComponent<TicketMovingPoint>();
        ticket._movingTicket = object;
        ticket._animation = AddHalfSecondClip(object);
        ticket.CountDelta = 1;
        return ticket;
    }

    static ScoreItemMovingPoint& ScoreItem(int amount) {
        auto& flight = CreateObject("Score").AddComponent<ScoreItemMovingPoint>();
        flight.Init(amount, {});
        return flight;
    }

    // The flight must have its CountDelta by now, since the count is raised by it before the
    // counter takes the flight.
    void PayOut(MovingPoint& flight) {
        container->Appropriate(flight.Object());
        wallet->count.Set(wallet->count.Value() + flight.CountDelta);
        wallet->Submit(flight);
    }

    [[nodiscard]] bool AllLand() {
        return StepUntil([this] { return Scenes::ObjectCount() == objectsAtRest; });
    }

    Ref<DependancyContainer> container;
    Ref<Wallet> wallet;
    Ref<SceneObject> center;
    int objectsAtRest = 0;
};

TEST_F(FlightTest, AMilestoneWaitsAtTheCentreAndThenCountsUpPieceByPieceInRealTime) {
    Time::SetScale(0);
    auto& flight = Milestone("ticket", 10);
    flight._maxPiecesCount = 3;
    // Milestone has configured the flight under the default limit, so it is configured again under
    // the limit of 3.
    flight.Configure("ticket", 10, {center, center, center});
    PayOut(flight);
    StepSeconds(5);
    EXPECT_NEAR(glm::distance(FindObject("Icon")->Position(), center->Position()), 0, 1e-3);
    EXPECT_EQ(wallet->_countLabel->GetText(), "10");
    flight.Continue();
    ASSERT_TRUE(AllLand());
    // 10 in three pieces goes as 3, 3 and 4, the smaller shares first, on top of the 10 already
    // there.
    EXPECT_THAT(wallet->shown, ElementsAre("13", "16", "20"));
}

TEST_F(FlightTest, EarlyAndRepeatedTapsSendEachPieceOnce) {
    auto& flight = Milestone("ticket", 40);
    PayOut(flight);
    flight.Continue();
    flight.Continue();
    ASSERT_TRUE(AllLand());
    // 40 does not divide evenly over 15 pieces, so five carry 2 and ten carry 3, again the smaller
    // first. A second Continue that sent pieces again would lengthen this list.
    EXPECT_THAT(wallet->landed, ElementsAre(2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3));
}

TEST_F(FlightTest, EveryPrizeLandsWholeWhateverItsPiecesOrLook) {
    const struct {
        std::string category;
        int count, pieces;
        std::vector<int> shares;
    } cases[] = {{"ticket", 7, 4, {1, 2, 2, 2}}, {"ticket", 3, 0, {3}}, {"unknown", 5, 5, {5}}};
    for (const auto& c : cases) {
        PayOut(Prize(c.category, c.count, c.pieces));
        ASSERT_TRUE(AllLand());
        EXPECT_EQ(std::exchange(wallet->landed, {}), c.shares);
    }
    PayOut(Milestone("unknown", 2));
    ASSERT_TRUE(AllLand());
    // 10 at the start, then 7, 3, 5 and 2.
    EXPECT_EQ(wallet->_countLabel->GetText(), "27");
}

TEST_F(FlightTest, ATicketFliesInGameTime) {
    auto& ticket = Ticket();
    Time::SetScale(0);
    PayOut(ticket);
    StepSeconds(3);
    Time::SetScale(1);
    StepSeconds(0.9);
    // The 3 s at scale 0 have not counted: after 0.9 s of game time the ticket is still in the
    // air, and by 1.1 s it is down.
    EXPECT_EQ(wallet->GetSumOfDeltas(), 1);
    StepSeconds(0.2);
    EXPECT_THAT(wallet->shown, ElementsAre("11"));
}

TEST_F(FlightTest, AHiddenCounterStaysUpAndOnTopUntilTheLastFlightHasLanded) {
    wallet->Object().SetActive(false);
    PayOut(ScoreItem(2));
    StepSeconds(0.5);
    PayOut(ScoreItem(3));
    StepSeconds(0.5);
    // At 1 s the first flight is down and the second, sent at 0.5 s, is not, so the counter must
    // still be up. The one Canvas that keeps it on top serves both flights and is not added for
    // each.
    EXPECT_THAT(wallet->landed, ElementsAre(2));
    EXPECT_TRUE(wallet->Object().ActiveSelf());
    EXPECT_EQ(wallet->Object().GetComponents<Canvas>().size(), 1u);
    ASSERT_TRUE(AllLand());
    EXPECT_FALSE(wallet->Object().ActiveSelf());
    EXPECT_FALSE(wallet->GetComponent<Canvas>());
}

/// As when the counter stands on a bar that hides on some pages: each kind flies on unseen and lands on time.
TEST_F(FlightTest, EveryKindLandsWhileItsCounterIsHidden) {
    const struct {
        std::string kind;
        // Made only when its turn comes, since the objects of flights made in advance would keep
        // AllLand waiting.
        std::function<MovingPoint&()> make;
        double seconds;
    } cases[] = {{"prize", []() -> MovingPoint& { return Prize("ticket", 4, 2); }, 2.1},
                 {"milestone", [this]() -> MovingPoint& { return Milestone("ticket", 3); }, 3.1},
                 {"ticket", []() -> MovingPoint& { return Ticket(); }, 1.6},
                 {"score", []() -> MovingPoint& { return ScoreItem(2); }, 0.8}};
    // Hiding the parent leaves the counter's own active flag set, unlike in the test above.
    SceneObject& bar = *wallet->Object().Parent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        MovingPoint& flight = c.make();
        const int landed = wallet->count.Value() + flight.CountDelta;
        PayOut(flight);
        if (auto* milestone = dynamic_cast<MilestoneRewardMovingPoint*>(&flight)) milestone->Continue();
        Step();
        bar.SetActive(false);
        StepSeconds(c.seconds);
        // Checked while the bar is still hidden: the amount must be in by then, not when the page
        // comes back.
        EXPECT_EQ(wallet->GetSumOfDeltas(), 0);
        EXPECT_TRUE(AllLand());
        bar.SetActive(true);
        EXPECT_EQ(wallet->_countLabel->GetText(), std::to_string(landed));
    }
}

TEST_F(FlightTest, OnlyADropOfOneBlinks) {
    // From 10 to 8 is a drop of two, from 8 to 7 a drop of one.
    wallet->count.Set(8);
    EXPECT_FALSE(wallet->_blinkTweenAnimation->IsAnimationRunning());
    wallet->count.Set(7);
    EXPECT_TRUE(wallet->_blinkTweenAnimation->IsAnimationRunning());
}

TEST_F(FlightTest, LeavingTheSceneEndsFlightsInTheAir) {
    PayOut(Prize("ticket", 5, 5));
    StepSeconds(1.2);
    container->Dispose();
    // No step comes between, so the disposal itself has to settle the amounts in the air.
    EXPECT_EQ(wallet->GetSumOfDeltas(), 0);
    EXPECT_TRUE(AllLand());
}

}  // namespace
