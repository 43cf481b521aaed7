// The prize wheels on the Spin page, spun by touch against the stand-in server.
#include "lobby/competition/wheels/FreeRouletteWheel.h"
#include "lobby/competition/wheels/PremiumRouletteWheel.h"
#include "lobby/competition/wheels/RouletteWheelItem.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using States = RouletteWheel::RotationStates;

class Wheels : public LobbyPlaythrough {
protected:
    void SetUp() override {
        SignIn();
        Tap("SpinTab");
        ASSERT_TRUE(StepUntil([] {
            return FindComponent<MainUIView>()->ActivePartType() == PartTypes::Spin &&
                   !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
        }));
    }

    static const Schema::BalanceReactive& Wallet() { return Get<UserController>().User.Balance; }

    /// Waits for the wheel to stop, and gives the material of the lot under the pointer, which must be the one lit.
    std::string Landed(RouletteWheel& wheel) {
        EXPECT_TRUE(StepUntil([&] { return wheel.RotationState().Value() == States::RewardStay; }, 40));
        std::string lit;
        for (const auto& item : wheel.RouletteWheelItems()) {
            if (item->State() != RouletteWheelItem::VisualStates::Highlight) continue;
            const float distance = wheel.CalculateDistanceToSegmentIndex(item->Index());
            // Within the lot's own segment: a push-forward stops a quarter of it short.
            EXPECT_LT(std::min(distance, 360 - distance),
                      180.0f / static_cast<float>(wheel.RouletteWheelItems().size()));
            lit = item->MaterialName();
        }
        return lit;
    }
};

TEST_F(Wheels, TheFreeWheelTurnsAfterTheVideoAndPaysTheServersLot) {
    auto& wheel = *FindComponent<FreeRouletteWheel>();
    for (const char* material : {"spin", "training_ticket", "ticket"}) {
        SCOPED_TRACE(material);
        server.Command("nextLot", {{"material", material}});
        Tap("Spin");
        Tap("StandInSucceed");
        EXPECT_EQ(Landed(wheel), material == std::string("spin")     ? "Spin"
                                 : material == std::string("ticket") ? "Ticket"
                                                                     : "TrainingTicket");
        Shot(std::string("wheel-free-") + material);
        Tap("Collect");
        ASSERT_TRUE(StepUntil([&] { return wheel.RotationState().Value() == States::Stay; }, 20));
        ExpectWalletMatchesServer();
    }
}

TEST_F(Wheels, AFailedVideoLeavesTheFreeWheelReadyAndAVideoAtRestStartsNothing) {
    auto& wheel = *FindComponent<FreeRouletteWheel>();
    Tap("Spin");
    Tap("StandInFail");
    Step(10);
    EXPECT_EQ(wheel.RotationState().Value(), States::Stay);
    EXPECT_TRUE(HasButton("Spin"));

    // A video that closes while the wheel stands still is none of its business.
    wheel.OnIronSourceVideo(true);
    wheel.OnIronSourceVideo(false);
    Step(30);
    EXPECT_EQ(wheel.RotationState().Value(), States::Stay);
}

TEST_F(Wheels, ThePremiumWheelSpendsASpinAndAPrizeThatNeverComesTimesOut) {
    Tap("PremiumWheelTab");
    auto& wheel = *FindComponent<PremiumRouletteWheel>();
    const int spins = Wallet().Spin().Value();
    server.Command("nextLot", {{"material", "ticket"}});
    Tap("Spin");
    EXPECT_EQ(Landed(wheel), "Ticket");
    EXPECT_EQ(Wallet().Spin().Value(), spins - 1);
    Shot("wheel-premium");
    Tap("Collect");
    ASSERT_TRUE(StepUntil([&] { return wheel.RotationState().Value() == States::Stay; }, 20));
    ExpectWalletMatchesServer();

    server.Command("withholdPrize", {});
    Tap("Spin");
    ASSERT_TRUE(StepUntil([&] { return Shows("The wheel took too long. Please try again."); }, 30));
    EXPECT_EQ(wheel.RotationState().Value(), States::Stay);
}

TEST_F(Wheels, OnceTheFreeTicketWaitsTheTimerLotsBecomeArrowsAndNeverWin) {
    auto& wheel = *FindComponent<FreeRouletteWheel>();
    const auto skips = [&] {
        std::vector<std::string> categories;
        for (const auto& item : wheel.RouletteWheelItems()) {
            if (item->IsSkip()) categories.push_back(item->Category());
        }
        return categories;
    };
    EXPECT_THAT(skips(), testing::IsEmpty()) << "the timer runs, so cutting it is a prize";

    server.Command("timer", {{"type", "TICKET"}, {"seconds", 1}});
    ASSERT_TRUE(StepUntil([&] { return !skips().empty(); }, 10));
    EXPECT_THAT(skips(), testing::Each(std::string("timer")));
    Shot("wheel-free-arrows");

    server.Command("nextLot", {{"material", "cut_timer"}});
    Tap("Spin");
    Tap("StandInSucceed");
    EXPECT_NE(Landed(wheel), RouletteWheelItem::CutTimerMaterial);
}

}  // namespace
