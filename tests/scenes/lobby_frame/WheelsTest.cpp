// The prize wheels on the Spin page, spun by touch against the stand-in server.
#include "app/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/competition/challenges/ChallengeWinnerRewardPopup.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/competition/wheels/FreeRouletteWheel.h"
#include "lobby/competition/wheels/PremiumRouletteWheel.h"
#include "lobby/competition/wheels/RouletteWheelItem.h"
#include "lobby/controllers/TimersController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/settings/SettingsPopup.h"
#include "tests/support/game/LobbyPlaythrough.h"
#include "ui/flights/RouletteItemMovingPoint.h"
#include "ui/flights/boosters/BoostersCollectBar.h"
#include "ui/widgets/SpritesProvider.h"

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
        // The loop follows the start's clip and ends before the wheel does; the brake itself plays nothing.
        const auto sounds = Report()["sounds"].get<std::vector<std::string>>();
        EXPECT_THAT(sounds, testing::IsSupersetOf({"roulette_start", "roulette_loop"}));
        EXPECT_THAT(sounds, testing::Not(testing::Contains("roulette_stop")));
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

    /// Spins for the lot of this id, collects the prize and checks it all the way to the counters. Gives the landing.
    RouletteWheel::StopEffectTypes SpinFor(RouletteWheel& wheel, int lotId, bool free) {
        server.Command("nextLot", {{"id", lotId}});
        Tap("Spin");
        if (free) Tap("StandInSucceed");
        std::string material;
        for (const auto& item : wheel.RouletteWheelItems()) {
            if (item->LotId() == lotId) material = item->MaterialName();
        }
        EXPECT_EQ(Landed(wheel), material);
        const auto effect = wheel.StopEffect();
        Shot(fmt::format("wheel-{}-lot{}-effect{}", free ? "free" : "premium", lotId, static_cast<int>(effect)));
        Tap("Collect");
        // The prize flies as the picture on its lot, the very booster won included.
        const auto flight = FindComponent<RouletteItemMovingPoint>();
        EXPECT_TRUE(flight);
        if (flight) {
            const auto icon =
                flight->Object().FindDescendant("Spawn_" + flight->CategoryName())->GetComponentInChildren<Image>();
            const auto expected = SpritesProvider::GetMaterialIcon(material);
            EXPECT_EQ(icon->GetSprite() ? icon->GetSprite()->name : "", expected ? expected->name : "") << material;
            if (flight->CategoryName() == "booster") {
                StepSeconds(0.6);
                Shot(fmt::format("wheel-booster-flight-lot{}", lotId));
            }
        }
        const bool booster = flight && flight->CategoryName() == "booster";
        EXPECT_TRUE(StepUntil([&] { return wheel.RotationState().Value() == States::Stay; }, 20));
        ExpectWalletMatchesServer();
        EXPECT_TRUE(StepUntil([&] { return CountersShowTheWallet(); }, 5)) << material;
        if (booster) {
            // The bar that took the booster ends at the server's count of it.
            std::string name = material;
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
            EXPECT_EQ(FindComponent<BoostersCollectBar>()->_countLabel->GetText(),
                      std::to_string(server.Command("wallet").value(name, -1)))
                << material;
        }
        return effect;
    }

    static bool CountersShowTheWallet() {
        const auto shows = [](const auto& counter, const Property<int>& count) {
            return counter && counter->_countLabel->GetText() == std::to_string(count.Value());
        };
        return shows(FindComponent<TicketsCountBehaviour>(), Wallet().Ticket()) &&
               shows(FindComponent<TrainingTicketsCountBehaviour>(), Wallet().TrainingTicket()) &&
               shows(FindComponent<SpinsCountBehaviour>(), Wallet().Spin());
    }

    /// The wheel stands still with a lit lot under the pointer; gives that lot's material.
    static std::string StandsOnItsPrize(const RouletteWheel& wheel) {
        std::string lit;
        for (const auto& item : wheel.RouletteWheelItems()) {
            if (item->State() != RouletteWheelItem::VisualStates::Highlight) continue;
            const float distance = wheel.CalculateDistanceToSegmentIndex(item->Index());
            EXPECT_LT(std::min(distance, 360 - distance), 1.0f);
            lit = item->MaterialName();
        }
        return lit;
    }

    static std::vector<int> LotIds(const RouletteWheel& wheel) {
        std::vector<int> ids;
        for (const auto& item : wheel.RouletteWheelItems()) ids.push_back(item->LotId());
        return ids;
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

/// A video that fails, or that the player closes before its end, earns nothing: the free wheel is at rest at once with
/// its boost kept, and the page answers. No time-out comes later to blame the wheel.
TEST_F(Wheels, AVideoThatIsNotWatchedLeavesTheFreeWheelReadyAndAVideoAtRestStartsNothing) {
    auto& user = Get<UserController>();
    ASSERT_TRUE(Await(user.SpentTrainingTicket()));
    auto& wheel = *FindComponent<FreeRouletteWheel>();
    const auto settledOn = [](PartTypes part) {
        return FindComponent<MainUIView>()->ActivePartType() == part &&
               !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
    };
    for (const std::string ending : {"StandInFail", "StandInCancel", "the back key"}) {
        SCOPED_TRACE(ending);
        Tap("Spin");
        AnswerStandIn(ending);
        Step(10);
        EXPECT_EQ(wheel.RotationState().Value(), States::Stay);
        EXPECT_TRUE(HasButton("Spin"));
        EXPECT_TRUE(user.IsTrainingBoostAvailable("ads"));
        Tap("ShopTab");
        EXPECT_TRUE(StepUntil([&] { return settledOn(PartTypes::Shop); }, 2)) << "the page answers at once";
        Tap("SpinTab");
        ASSERT_TRUE(StepUntil([&] { return settledOn(PartTypes::Spin) && HasButton("Spin"); }, 5));
    }
    StepSeconds(wheel._RouletteTimeout + 1);
    EXPECT_FALSE(Shows("The wheel took too long. Please try again."));
    EXPECT_FALSE(HasButton("MessageOK"));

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
    StepSeconds(0.6);  // The message has come in.
    Shot("wheel-timeout");
    EXPECT_EQ(wheel.RotationState().Value(), States::Stay);
    EXPECT_FALSE(SoundManager::Instance()->GetPlayingLoopedAudioSource("roulette_loop"))
        << "the wheel stands, so its sound has ended";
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

/// Every lot that the server may pick, on both wheels: each lands under the pointer, flies as its own picture and
/// ends in counts that match the server's. A cut timer sets the free ticket free, which is then taken.
TEST_F(Wheels, BothWheelsLandOnEveryLotThatTheServerPicks) {
    using Effects = RouletteWheel::StopEffectTypes;
    std::set<Effects> landings;
    server.Command("wallet", {{"spin", 20}});  // Enough for every premium lot.
    SetUp();
    // Each spin lays the lots out anew, so they are looked up afresh every time.
    const auto spinEveryLot = [&](RouletteWheel& wheel, bool free) {
        std::set<int> pending;
        for (const auto& item : wheel.RouletteWheelItems()) pending.insert(item->LotId());
        EXPECT_EQ(pending.size(), 10u);
        for (int spins = 0; !pending.empty() && spins < 20; ++spins) {
            const auto& items = wheel.RouletteWheelItems();
            const auto found = std::ranges::find_if(
                items, [&](const auto& item) { return pending.contains(item->LotId()) && !item->IsSkip(); });
            ASSERT_NE(found, items.end()) << "every lot waiting is a prize now";
            const int id = (*found)->LotId();
            const bool timer = (*found)->Category() == "timer";
            SCOPED_TRACE(testing::Message() << (free ? "free" : "premium") << " lot " << id);
            pending.erase(id);
            landings.insert(SpinFor(wheel, id, free));
            if (!timer) continue;

            ASSERT_TRUE(StepUntil([&] { return HasButton("FreeTicket") && Shows("Free ticket!"); }, 5))
                << "the timer is cut";
            Shot("wheel-free-ticket");
            if (!landings.contains(Effects::MoveByArrow)) {
                // Now the timers are arrows, and a lot after one may be won by moving on from its arrow.
                auto& freeWheel = dynamic_cast<FreeRouletteWheel&>(wheel);
                freeWheel._arrowEffectChance = 1;
                const auto& laid = wheel.RouletteWheelItems();
                for (const auto& item : laid) {
                    const auto& next = laid[(item->Index() + 1) % laid.size()];
                    if (item->Category() != "timer" || next->IsSkip()) continue;
                    const int after = next->LotId();
                    EXPECT_EQ(SpinFor(wheel, after, free), Effects::MoveByArrow);
                    landings.insert(Effects::MoveByArrow);
                    pending.erase(after);
                    break;
                }
                freeWheel._arrowEffectChance = 0.5f;
            }
            const int tickets = Wallet().Ticket().Value();
            Tap("FreeTicket");
            ASSERT_TRUE(
                StepUntil([&] { return Wallet().Ticket().Value() == tickets + 1 && CountersShowTheWallet(); }, 10));
            ExpectWalletMatchesServer();
            ASSERT_TRUE(StepUntil(
                [&] {
                    return std::ranges::none_of(wheel.RouletteWheelItems(),
                                                [](const auto& item) { return item->IsSkip(); });
                },
                5))
                << "a new timer runs, so cutting it is a prize again";
        }
        EXPECT_THAT(pending, testing::IsEmpty());
    };
    spinEveryLot(*FindComponent<FreeRouletteWheel>(), true);
    Tap("PremiumWheelTab");
    spinEveryLot(*FindComponent<PremiumRouletteWheel>(), false);

    std::string seen;
    for (const Effects effect : landings) seen += std::to_string(static_cast<int>(effect)) + " ";
    RecordProperty("landings", seen);
    EXPECT_TRUE(landings.contains(Effects::MoveByArrow));
}

/// The settings and a winner's popup hide the premium wheel while they stand over the page, on their own or the
/// winner's over the settings. Once the last has gone, the page shows the wheel that the player chose, and its Spin
/// button is the one on the page.
TEST_F(Wheels, APopupOverThePageGivesBackTheWheelThatThePlayerChose) {
    const Ref<FreeRouletteWheel> free = FindComponent<FreeRouletteWheel>();
    const Ref<PremiumRouletteWheel> premium = FindComponent<PremiumRouletteWheel>(Include::Inactive);
    const Ref<SettingsPopup> settings = FindComponent<SettingsPopup>(Include::Inactive);
    const Ref<ChallengeWinnerRewardPopup> winner = FindComponent<ChallengeWinnerRewardPopup>(Include::Inactive);
    const auto stands = [&](const Ref<GUIQueuePopup>& popup, PopupState state) {
        return StepUntil([&] { return popup->State().Value() == state; }, 10);
    };
    const auto spinButtons = [&] {
        const auto buttons = Report()["buttons"].get<std::vector<std::string>>();
        return std::ranges::count(buttons, std::string("Spin"));
    };
    struct Case {
        const char* tab;
        bool premiumChosen, settings;
        const char* prize;  ///< The source of a gold prize that arrives meanwhile, or none.
    };
    const Case cases[] = {
        {"FreeWheelTab", false, true, nullptr},          {"PremiumWheelTab", true, true, nullptr},
        {"FreeWheelTab", false, false, "daily_gold"},    {"PremiumWheelTab", true, false, "weekly_gold"},
        {"PremiumWheelTab", true, true, "monthly_gold"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.tab << (each.settings ? " settings" : "") << " "
                                        << (each.prize ? each.prize : ""));
        Tap(each.tab);
        Step(2);
        ASSERT_EQ(premium->Object().ActiveInHierarchy(), each.premiumChosen);
        if (each.settings) {
            Tap("Settings");
            ASSERT_TRUE(stands(settings, PopupState::Appeared));
            EXPECT_FALSE(premium->Object().ActiveInHierarchy());
        }
        if (each.prize) {
            server.Command("grant",
                           {{"source", each.prize}, {"sourceData", Json::object()}, {"balance", {{"ticket", 1}}}});
            ASSERT_TRUE(stands(winner, PopupState::Appeared));
            EXPECT_FALSE(premium->Object().ActiveInHierarchy());
            driver->PressKey(Key::Escape);
            ASSERT_TRUE(stands(winner, PopupState::Hided));
            EXPECT_EQ(premium->Object().ActiveInHierarchy(), each.premiumChosen && !each.settings)
                << "the wheel stays hidden while the settings stand below";
        }
        if (each.settings) {
            driver->PressKey(Key::Escape);
            ASSERT_TRUE(stands(settings, PopupState::Hided));
        }
        Step(2);
        EXPECT_EQ(premium->Object().ActiveInHierarchy(), each.premiumChosen);
        EXPECT_EQ(free->Object().ActiveInHierarchy(), !each.premiumChosen);
        EXPECT_EQ(spinButtons(), 1);
    }

    // After the settings, the free wheel's button starts the free wheel, and no spin is spent.
    Tap("FreeWheelTab");
    Tap("Settings");
    ASSERT_TRUE(stands(settings, PopupState::Appeared));
    Shot("wheel-free-settings");
    driver->PressKey(Key::Escape);
    ASSERT_TRUE(stands(settings, PopupState::Hided));
    Shot("wheel-free-after-settings");
    const int spins = Wallet().Spin().Value();
    Tap("Spin");
    EXPECT_EQ(free->RotationState().Value(), States::StartSpin);
    EXPECT_EQ(premium->RotationState().Value(), States::Stay);
    Tap("StandInFail");
    EXPECT_TRUE(StepUntil([&] { return free->RotationState().Value() == States::Stay; }, 5));
    EXPECT_EQ(Wallet().Spin().Value(), spins);
}

TEST_F(Wheels, TwoPrizesInARowGiveBackTheWheelWhenTheWinnerPopupClosesForGood) {
    const Ref<PremiumRouletteWheel> premium = FindComponent<PremiumRouletteWheel>(Include::Inactive);
    const Ref<ChallengeWinnerRewardPopup> winner = FindComponent<ChallengeWinnerRewardPopup>(Include::Inactive);
    const auto stands = [&](PopupState state) {
        return StepUntil([&] { return winner->State().Value() == state; }, 10);
    };
    // Two prizes, one after the other: the stack shows the winner popup over itself, and shows it again when the top
    // one closes.
    Tap("PremiumWheelTab");
    Step(2);
    for (const char* prize : {"daily_gold", "weekly_gold"}) {
        server.Command("grant", {{"source", prize}, {"sourceData", Json::object()}, {"balance", {{"ticket", 1}}}});
        ASSERT_TRUE(stands(PopupState::Appeared)) << prize;
        Step(30);
    }
    driver->PressKey(Key::Escape);
    ASSERT_TRUE(stands(PopupState::Appearing));
    ASSERT_TRUE(stands(PopupState::Appeared));
    EXPECT_FALSE(premium->Object().ActiveInHierarchy());
    driver->PressKey(Key::Escape);
    ASSERT_TRUE(stands(PopupState::Hided));
    Step(2);
    EXPECT_TRUE(premium->Object().ActiveInHierarchy());
}

/// A spin that a popup or another page cuts short after its prize is known ends on that prize: shown again, the wheel
/// stands on it with its Collect, and the one spin pays the one prize.
TEST_F(Wheels, ASpinCutShortAfterItsPrizeIsKnownStandsOnThatPrizeWhenShownAgain) {
    const Ref<ChallengeWinnerRewardPopup> winner = FindComponent<ChallengeWinnerRewardPopup>(Include::Inactive);
    // Whatever leads away, the page is parked.
    const Ref<MainUIViewPartsSwitcher> pages = FindComponent<MainUIViewPartsSwitcher>();
    struct Case {
        const char* name;
        bool premium;
        std::function<void()> hide, show;
    };
    // Every jump waits while the wheel holds its lock; a page parked by a road that did not ask must pay all the same.
    const auto leavePage = [&] {
        const auto view = FindComponent<MainUIView>();
        view->SetActivePart(PartTypes::Shop, "counter");
        view->SetDisabledPart(PartTypes::Spin);
    };
    const auto comeBack = [&] {
        Tap("SpinTab");
        ASSERT_TRUE(StepUntil([&] { return !pages->InProgress(); }, 5));
    };
    const Case cases[] = {
        {"settings", true, [&] { Tap("Settings"); }, [&] { driver->PressKey(Key::Escape); }},
        {"winner popup", true,
         [&] {
             server.Command("grant",
                            {{"source", "daily_gold"}, {"sourceData", Json::object()}, {"balance", {{"ticket", 1}}}});
             ASSERT_TRUE(StepUntil([&] { return winner->State().Value() == PopupState::Appeared; }, 10));
         },
         [&] { driver->PressKey(Key::Escape); }},
        {"another page", true, leavePage, comeBack},
        {"another page", false, leavePage, comeBack},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.name << (each.premium ? ", premium" : ", free"));
        Tap(each.premium ? "PremiumWheelTab" : "FreeWheelTab");
        Step(2);
        RouletteWheel& wheel = each.premium ? static_cast<RouletteWheel&>(*FindComponent<PremiumRouletteWheel>())
                                            : *FindComponent<FreeRouletteWheel>();
        const Json before = server.Command("wallet");
        server.Command("nextLot", {{"material", "ticket"}});
        Tap("Spin");
        if (!each.premium) Tap("StandInSucceed");
        ASSERT_TRUE(StepUntil([&] { return wheel.Controller()->Reward().Value() != nullptr; }, 10));
        const int won = wheel.Controller()->Reward().Value()->Balance->GetNotEmptyPairs().at(0).second;
        ASSERT_TRUE(wheel.RotationState().Value() == States::Acceleration ||
                    wheel.RotationState().Value() == States::ConstantRotation)
            << "the prize is known, and the wheel turns on";
        each.hide();
        Step(60);
        ASSERT_FALSE(wheel.Object().ActiveInHierarchy());
        EXPECT_FALSE(SoundManager::Instance()->GetPlayingLoopedAudioSource("roulette_loop"))
            << "the spin turns no more, so its sound has ended";
        each.show();
        ASSERT_TRUE(StepUntil([&] { return wheel.RotationState().Value() == States::RewardStay; }, 5));
        EXPECT_EQ(StandsOnItsPrize(wheel), "Ticket");
        ASSERT_TRUE(StepUntil([&] { return HasButton("Collect"); }, 5));
        Shot(fmt::format("wheel-{}-after-{}", each.premium ? "premium" : "free", each.name));
        Tap("Collect");
        ASSERT_TRUE(StepUntil([&] { return wheel.RotationState().Value() == States::Stay; }, 20));
        ExpectWalletMatchesServer();
        const Json after = server.Command("wallet");
        EXPECT_EQ(after["spin"], before["spin"].get<int>() - (each.premium ? 1 : 0));
        EXPECT_EQ(after["ticket"], before["ticket"].get<int>() + won);
    }
}

/// A prize for a lot that the wheel does not show cannot be landed on: it is paid, the wheel comes to rest and says
/// what was won, and the page answers again.
TEST_F(Wheels, APrizeForALotThatTheWheelDoesNotShowIsPaidShownAndGivesThePageBack) {
    Tap("PremiumWheelTab");
    auto& wheel = *FindComponent<PremiumRouletteWheel>();
    const int tickets = Wallet().Ticket().Value();
    server.Command("withholdPrize", {{"count", 1}});
    Tap("Spin");
    ASSERT_TRUE(StepUntil([&] { return wheel.RotationState().Value() == States::ConstantRotation; }, 5));
    server.Command("grant",
                   {{"source", "premium_roulette"}, {"sourceData", {{"id", 9999}}}, {"balance", {{"ticket", 3}}}});
    ASSERT_TRUE(StepUntil([&] { return Shows("Your prize from the wheel!") && HasButton("RewardOK"); }, 5));
    EXPECT_EQ(wheel.RotationState().Value(), States::Stay);
    EXPECT_EQ(Wallet().Ticket().Value(), tickets + 3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No lot has the id 9999")));
    StepSeconds(0.6);
    Shot("wheel-premium-unshown-prize");
    Tap("RewardOK");
    ExpectWalletMatchesServer();
    EXPECT_TRUE(StepUntil([&] { return HasButton("Spin"); }, 5));
    Tap("ShopTab");
    EXPECT_TRUE(StepUntil([] { return FindComponent<MainUIView>()->ActivePartType() == PartTypes::Shop; }, 5));
}

/// A spin that could not be made keeps what it was paid with: the free wheel's boost outlives a video that fails, and
/// the premium wheel's spin, spent for a request that failed, goes again without a second spend.
TEST_F(Wheels, ASpinThatCouldNotBeMadeKeepsWhatPaidForIt) {
    auto& user = Get<UserController>();
    ASSERT_TRUE(Await(user.SpentTrainingTicket()));
    ASSERT_TRUE(user.IsTrainingBoostAvailable("ads"));
    auto& free = *FindComponent<FreeRouletteWheel>();
    Tap("Spin");
    Tap("StandInFail");
    ASSERT_TRUE(StepUntil([&] { return free.RotationState().Value() == States::Stay; }, 5));
    EXPECT_TRUE(user.IsTrainingBoostAvailable("ads"));
    server.Command("nextLot", {{"material", "ticket"}});
    Tap("Spin");
    Tap("StandInSucceed");
    EXPECT_EQ(Landed(free), "Ticket");
    EXPECT_FALSE(user.IsTrainingBoostAvailable("ads"));
    Tap("Collect");
    ASSERT_TRUE(StepUntil([&] { return free.RotationState().Value() == States::Stay; }, 20));

    Tap("PremiumWheelTab");
    auto& premium = *FindComponent<PremiumRouletteWheel>();
    const int spins = Wallet().Spin().Value();
    Tap("Spin");
    ASSERT_TRUE(StepUntil([&] { return Wallet().Spin().Value() == spins - 1; }, 5));
    server.Command("fault", {{"kind", "reply"}, {"status", 500}, {"body", "{}"}, {"count", 3}});
    ASSERT_TRUE(StepUntil([&] { return HasButton("MessageOK"); }, 10));
    Tap("MessageOK");
    ASSERT_TRUE(StepUntil([&] { return premium.RotationState().Value() == States::Stay && HasButton("Spin"); }, 5));
    server.Command("nextLot", {{"material", "ticket"}});
    Tap("Spin");
    EXPECT_EQ(Landed(premium), "Ticket");
    Tap("Collect");
    ASSERT_TRUE(StepUntil([&] { return premium.RotationState().Value() == States::Stay; }, 20));
    ExpectWalletMatchesServer();
    EXPECT_EQ(Wallet().Spin().Value(), spins - 1) << "one spin for one prize";
}

}  // namespace
