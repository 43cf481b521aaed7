/*
 * Checks how the premium wheel's controller lays out lots, draws replacements, pays prizes and
 * keeps the proofs of spins. A spin goes through two commands: reduceBalance spends it and may
 * give a proof, then spinRoulette sends that proof and brings the lot. The prize arrives apart
 * from both, as a pushed newReward that names the lot. NotingWheel notes whether a request ended
 * in success.
 */
#include "lobby/controllers/PremiumRouletteController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "tests/lobby/controllers/NotingWheel.h"
#include "tests/lobby/controllers/ScriptedLobby.h"

using namespace Lobby::Controller;
using namespace testing;

namespace {

class RouletteControllerTest : public ScriptedLobby {
protected:
    RouletteControllerTest() {
        // Booster wave belongs to the scheduled game, TrayGame matching the key tray_game, and
        // nuke to another, which lets lot 1 be favoured over lot 2. Lots() finds a lot at id - 1,
        // so the ids must stay in list order from 1.
        Build(R"({"scheduledGames": [{"minigame": {"name": "TrayGame"}}],
            "actionTransactions": [{"hash": "boost", "resource": "training_ticket", "status": "spin",
                                    "extra": {"roulette_type": "premium"}}],
            "configuration": {
            "boosters": [{"name": "wave", "minigameKey": "tray_game"}, {"name": "nuke", "minigameKey": "city_smash"}],
            "wheelsLots": [{"id": 1, "type": "premium", "category": "booster", "material": "wave"},
                           {"id": 2, "type": "premium", "category": "booster", "material": "nuke"},
                           {"id": 3, "type": "premium", "category": "ticket", "material": "ticket"},
                           {"id": 4, "type": "premium", "category": "ticket", "material": "ticket"},
                           {"id": 5, "type": "ads", "category": "ticket", "material": "ticket"}]}})");
        const auto schedule = Make<ScheduledGamesController>(protocol, state.Configuration, state.Minigames,
                                                             state.ScheduledGames, clock, challenges, std::nullopt);
        const RouletteServices services{protocol, state.Configuration, rewards, user, timers, schedule, analytics, {}};
        premium = Make<PremiumRouletteController>(services, Lots({1, 2, 3, 4}));
    }

    RouletteController::Lots Lots(const std::vector<int>& ids) {
        RouletteController::Lots lots;
        for (const int id : ids) lots.push_back(state.Configuration->WheelsLots.at(id - 1));
        return lots;
    }
    Schema::RewardPtr Win(int rewardId, int lotId, int tickets) {
        server->Push("newReward", {{"reward",
                                    {{"id", rewardId},
                                     {"source", "premium_roulette"},
                                     {"sourceData", {{"id", lotId}}},
                                     {"balance", {{"ticket", tickets}}}}}});
        return premium->Reward().Value();
    }

    ::Ref<RouletteController> premium;
};

TEST_F(RouletteControllerTest, KeepsLotsOfOneCategoryApartAndEndsWhenItCannot) {
    const auto& wheel = premium->WheelsSelectedLots();
    // The order is shuffled, so one good layout proves little. Two boosters and two tickets must
    // alternate, and the last slot also borders on the first.
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        premium->ProcessNewWheelLots(Lots({1, 2, 3, 4}));
        for (int i = 0; i < 4; ++i) EXPECT_NE(wheel[i]->Category, wheel[(i + 1) % 4]->Category);
    }
    // These sets cannot be kept apart: the last has three tickets for three slots. The layout must
    // still end, with no lot lost or added.
    for (const auto& ids : std::vector<std::vector<int>>{{}, {1}, {3, 4, 5}}) {
        premium->ProcessNewWheelLots(Lots(ids));
        EXPECT_THAT(wheel.Snapshot(), UnorderedElementsAreArray(Lots(ids)));
    }
}

TEST_F(RouletteControllerTest, FavoursTheCurrentGamesBoostersUntilItHasTwo) {
    const auto drawnIds = [&] {
        std::set<int> ids;
        for (int draw = 0; draw < 30; ++draw) ids.insert(premium->GetRandomLot(0, "booster", "")->Id);
        return ids;
    };
    // Slots 0 and 1 hold the current game's booster. Slot 0 is the one being filled, so one such
    // booster stands elsewhere and lot 1 is the only draw. With slot 2 changed too there are two,
    // and lot 2 may come as well.
    for (int i = 0; i < 4; ++i) premium->ReplaceLot(i, premium->GetLotById(i < 2 ? 1 : 3));
    EXPECT_THAT(drawnIds(), ElementsAre(1));
    premium->ReplaceLot(2, premium->GetLotById(1));
    EXPECT_THAT(drawnIds(), ElementsAre(1, 2));
    EXPECT_FALSE(premium->GetRandomLot(0, "booster", "legendary"));
}

TEST_F(RouletteControllerTest, PaysOutTheCurrentPrizeAndCollectsAStrayOne) {
    EXPECT_EQ(premium->CollectReward(), 0);
    const auto stray = Win(1, 3, 10);
    Win(2, 4, 20);
    // The call returns the current prize's 20 and collects the earlier one of 10 besides: 5 + 10 +
    // 20 = 35.
    EXPECT_EQ(premium->CollectReward(stray), 20);
    EXPECT_EQ(Tickets(), 35);

    Win(3, 5, 1);
    EXPECT_EQ(premium->CollectReward(), 0) << "the lot is the other wheel's";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CollectReward encountered an exception")));
    EXPECT_EQ(Tickets(), 36);
    EXPECT_FALSE(premium->Reward().Value());
}

TEST_F(RouletteControllerTest, TellsTheWheelAndThePlayerOfEitherFailure) {
    NotingWheel wheel;
    // Nothing is scripted for reduceBalance, so the spend itself fails. With the empty answer
    // below it passes, and spinRoulette, which has none, fails instead.
    premium->RequestReward(wheel);
    Settle();
    server->answers["reduceBalance"] = Json::object();
    premium->RequestReward(wheel);
    Settle();
    EXPECT_THAT(wheel.outcomes, ElementsAre(false, false));
    EXPECT_TRUE(premium->RewardError().Value());
    EXPECT_THAT(boxes.at(0)->text, HasSubstr("could not be started"));
    EXPECT_THAT(boxes.at(1)->text, HasSubstr("did not arrive"));

    // This wheel is gone at the end of the statement, before Settle lets the answers in, so the
    // request must not touch it afterwards. The spin is spent even so, and it was the last one.
    premium->RequestReward(*std::make_unique<NotingWheel>());
    Settle();
    EXPECT_FALSE(premium->IsSpinAvailable().Value());
}

/// A spin request that gets no answer leaves its spin spent on the server's side but not spun: the next press sends
/// the same proofs again and spends nothing. Proofs that the server has answered, by a lot or a refusal, are used.
TEST_F(RouletteControllerTest, ASpinThatGotNoAnswerGoesAgainWithTheSameProofs) {
    NotingWheel wheel;
    // A null proof leaves the last reduceBalance answer in place. Answered with a null lot means a
    // refusal, which is not the same as a request left without an answer.
    const auto spin = [&](const char* proof, bool answered, const Json& lot) {
        if (proof) server->answers["reduceBalance"] = {{"spin", {{"hash", proof}}}};
        server->unanswered.clear();
        server->answers.erase("spinRoulette");
        if (!answered) server->unanswered.insert("spinRoulette");
        if (!lot.is_null()) server->answers["spinRoulette"] = lot;
        premium->RequestReward(wheel);
        Settle();
    };
    const auto spins = [&] { return user->User.Balance.Spin().Value(); };

    for (int press = 0; press < 2; ++press) {
        spin("first", false, nullptr);
        EXPECT_EQ(spins(), 1);
        EXPECT_THAT(server->Sent("spinRoulette").back(), AllOf(HasSubstr("\"first\""), HasSubstr("\"boost\"")));
        EXPECT_TRUE(user->IsTrainingBoostAvailable("premium"));
    }
    spin(nullptr, true, {{"id", 3}});
    EXPECT_THAT(server->Sent("spinRoulette").back(), AllOf(HasSubstr("\"first\""), HasSubstr("\"boost\"")));
    EXPECT_FALSE(user->IsTrainingBoostAvailable("premium"));
    EXPECT_EQ(server->Sent("reduceBalance").size(), 1u);

    // The last spin, spent and not spun, can still be started.
    spin("second", false, nullptr);
    EXPECT_EQ(spins(), 0);
    EXPECT_TRUE(premium->IsSpinAvailable().Value());
    spin(nullptr, true, nullptr);
    EXPECT_THAT(server->Sent("spinRoulette").back(), HasSubstr("\"second\""));
    EXPECT_EQ(server->Sent("reduceBalance").size(), 2u);
    EXPECT_FALSE(premium->IsSpinAvailable().Value()) << "the refusal used the proof";
    EXPECT_THAT(wheel.outcomes, ElementsAre(false, false, true, false, false));
}

}  // namespace
