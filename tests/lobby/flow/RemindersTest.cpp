#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Calendar.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/LocalNotificationControllers.h"
#include "lobby/controllers/LocalNotificationScheduler.h"
#include "lobby/controllers/ServerContext.h"
#include "lobby/controllers/TimersController.h"
#include "platform/notifications/StandInNotifications.h"
#include "server/model/Timer.h"
#include "tests/lobby/flow/FixedTimeZone.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using namespace std::chrono_literals;
using namespace testing;

constexpr auto ListKey = AndroidLocalNotificationScheduler::LocalNotificationPrefsKey;

auto& Scheduled() { return dynamic_cast<StandInNotifications&>(INotificationService::Current()).scheduled; }

int CountWith(const std::string& text) {
    return std::ranges::count_if(Scheduled(),
                                 [&](const auto& entry) { return Strings::Contains(entry.second.message, text); });
}

class Reminders : public EngineTest {
protected:
    // An offset with a half hour also shows whether minutes survive in the stored dates.
    Reminders() { ITimeZone::Install(std::make_shared<FixedTimeZone>(-3h - 30min)); }

    static DateTime Now() { return ITimeZone::Current().LocalNow(); }
    LocalNotificationScheduler scheduler;
};

TEST_F(Reminders, TimesAreMovedIntoTheDaysWindows) {
    struct Case {
        int day;
        TimeSpan asked, earliest, latest;
    };
    // All times count from today's midnight, so a limit may pass 24 hours: 23:30 is moved to
    // between 32h and 33h, which is 08:00 to 09:00 tomorrow. Where both limits equal the asked
    // time, as for 08:30, the time must stay as it is.
    for (const Case& fit : {Case{1, 7h + 10min, 8h, 9h}, Case{1, 8h + 30min, 8h + 30min, 8h + 30min},
                            Case{1, 9h, 9h, 9h}, Case{0, 10h, 11h + 30min, 13h + 45min}, Case{1, 14h, 19h, 23h},
                            Case{1, 23h + 30min, 32h, 33h}, Case{2, 10h, 19h, 23h}, Case{5, 8h, 19h, 23h}}) {
        const DateTime midnight = Calendar::StartOfDay(Now());
        // With the list emptied, the next notification gets id 0 again, which the lookup below
        // relies on.
        scheduler.CancelAllNotifications();
        scheduler.ScheduleNotificationWithTimeFit("Come back", midnight + fit.asked, false, fit.day);
        // The service keeps a delay from now, so it is turned back into a time since midnight. The
        // millisecond allowed on either side takes up rounding.
        const TimeSpan planned = Now() + std::chrono::milliseconds(Scheduled().at(0).delayMs) - midnight;
        EXPECT_THAT(planned, AllOf(Ge(fit.earliest - 1ms), Le(fit.latest + 1ms))) << TotalSeconds(fit.asked);
    }
}

TEST_F(Reminders, CancellingTakesTheEarliestAndNeverFreesALiveId) {
    // A stored list that is not valid JSON must not stop the scheduler from starting a new one.
    StoredSettings::SetText(ListKey, "[{]");
    scheduler.ScheduleNotification("a", Now() + 2h, true);
    scheduler.ScheduleNotification("a", Now() + 1h, true);
    scheduler.ScheduleNotification("a", Now() + 3h, true);
    // The last argument forbids a duplicate, so this fourth "a" is not planned and uses no id.
    // Those at 2, 1 and 3 hours have ids 0, 1 and 2.
    scheduler.ScheduleNotification("a", Now() + 4h, false);
    // Takes id 1, the one due in an hour. Ids 0 and 2 remain, so "b" must get 3: an id taken from
    // the count of two would hit the live 2.
    scheduler.TryCancelNearestNotification("a");
    scheduler.ScheduleNotification("b", *Calendar::Parse("2099-01-02T03:04:05.5"), false);
    scheduler.TryCancelNearestNotification("b");

    EXPECT_THAT(Scheduled(), ElementsAre(Pair(0, _), Pair(2, _), Pair(3, _)));
    EXPECT_THAT(StoredSettings::GetText(ListKey),
                EndsWith(R"({"Id":3,"Message":"b","Date":"2099-01-02T03:04:05.5-03:30"}])"));
}

using SignedInReminders = LobbyPlaythrough;

TEST_F(SignedInReminders, FollowTheTicketTimerAndTheDailyChallengeUntilTheQuit) {
    LaunchOnline();
    // The stand-in's daily challenges end at 07:00 UTC, so the last two hours of the next begin at 21:00 here.
    ITimeZone::Install(std::make_shared<FixedTimeZone>(-8h));
    Enter();
    EXPECT_EQ(CountWith("free ticket"), 1);
    EXPECT_EQ(CountWith("Last chance"), 1);

    const ::Ref scheduler(Get<LocalNotificationScheduler>());
    auto& timers = Get<TimersController>();
    // The timers share one id, so each replaces the last: the reminder is planned, withdrawn for a
    // finish already past, then planned once more without piling up.
    for (const auto& [finishIn, reminders] : {std::pair{120min, 1}, {-2min, 0}, {60min, 1}}) {
        timers.AddTimer(std::make_shared<Schema::Timer>(
            Schema::Timer{.FinishAt = Time::UtcNow() + finishIn, .Id = 9, .Type = "TICKET"}));
        EXPECT_EQ(CountWith("free ticket"), reminders);
    }

    auto& challenges = Get<ChallengesController>();
    const DateTime end = challenges.GetChallengeController("daily")->EndTime().Value();
    for (const auto& [localEnd, reminders] : {std::pair{20h, 0}, {21h, 1}}) {
        // Picks the offset at which the end reads as localEnd on the local clock. For an end at
        // 07:00 UTC and 20h that is 0h + 20h - 7h = +13h, and for 21h it is +14h.
        ITimeZone::Install(std::make_shared<FixedTimeZone>(Calendar::StartOfDay(end) + localEnd - end));
        scheduler->CancelAllNotifications();  // The lobby's own too, so that this one is not a duplicate.
        // The constructor plans the reminder, so the count can be checked straight away.
        const LastChanceLocalNotificationController lastChance(scheduler, challenges);
        EXPECT_EQ(CountWith("Last chance"), reminders);
    }

    // Quitting clears the lobby's reminders and leaves two, due one and two days later. The delays
    // are rounded to whole hours, since they need not be exact to the millisecond.
    ServerContext::QuitGame();
    ASSERT_THAT(Scheduled(), SizeIs(2));
    for (const int id : {0, 1}) {
        EXPECT_EQ(std::chrono::round<std::chrono::hours>(Scheduled().at(id).delayMs * 1ms), (id + 1) * 24h);
    }
}

}  // namespace
