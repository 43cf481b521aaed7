/// The reminders for an absent player. Each plans its own as soon as it is made.
#pragma once

#include "engine/time/DateTime.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/Names.h"

namespace Lobby::Controller {

/// A reminder some days from now.
class AbsenceLocalNotificationController : public BaseController {
public:
    void SetNextDayNotification();

protected:
    AbsenceLocalNotificationController(Ref<LocalNotificationScheduler> scheduler, const char* textKey, int days);

private:
    Ref<LocalNotificationScheduler> _scheduler;
    const char* _textKey;
    int _days;
};

class NextDayLocalNotificationController : public AbsenceLocalNotificationController {
public:
    explicit NextDayLocalNotificationController(Ref<LocalNotificationScheduler> scheduler);
};

class TwoDaysLocalNotificationController : public AbsenceLocalNotificationController {
public:
    explicit TwoDaysLocalNotificationController(Ref<LocalNotificationScheduler> scheduler);
};

class LocalNotificationController : public BaseController {
public:
    LocalNotificationController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                                Ref<LocalNotificationScheduler> scheduler);

    /// Cancels every reminder, and plans those for one and two days from now.
    void InitNotifications();

    using BaseController::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    Ref<LocalNotificationScheduler> _scheduler;
    std::unique_ptr<NextDayLocalNotificationController> _nextDay;
    std::unique_ptr<TwoDaysLocalNotificationController> _twoDays;
};

/// When the free ticket is ready.
class TicketLocalNotificationController : public BaseController {
public:
    TicketLocalNotificationController(Ref<LocalNotificationScheduler> scheduler,
                                      const Ref<TimersController>& timersController);

    using BaseController::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    void OnTimer(const std::shared_ptr<Schema::TimerReactive>& timer);
    void OnFinishTime(std::optional<DateTime> finishAt);

    Ref<LocalNotificationScheduler> _scheduler;
    Lifetime _freeTicketTimerDisposable;
};

/// Shortly before the next daily challenge ends, if that is in the evening.
class LastChanceLocalNotificationController : public BaseController {
public:
    static constexpr auto ChallengeType = "daily";
    static constexpr int NotificationHourOffset = 2;
    /// The first and the last local hour in which it may show.
    static constexpr int NotificationTimeMax = 19;
    static constexpr int NotificationTopAllowedTime = 23;

    LastChanceLocalNotificationController(Ref<LocalNotificationScheduler> scheduler,
                                          Ref<ChallengesController> challengesController);

private:
    void OnPeriodStarts(const std::string& type);

    Ref<LocalNotificationScheduler> _scheduler;
    Ref<ChallengesController> _challengesController;
};

}  // namespace Lobby::Controller
