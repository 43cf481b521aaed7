/*
 * Turns a few game facts into reminders held by one shared scheduler: days of absence, the free
 * ticket's finish time and the end of a daily challenge. The absence reminders are planned once,
 * in the constructor. The ticket and challenge ones subscribe to their sources and plan again when
 * those report a change. The scheduler knows a reminder by its translated text, so that text
 * serves as its key. Planning the absence reminders first cancels all others, so it has to come
 * before the rest are planned.
 */
#include "lobby/controllers/LocalNotificationControllers.h"

#include "app/text/TextProvider.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/LocalNotificationScheduler.h"
#include "lobby/controllers/TimersController.h"
#include "platform/device/ITimeZone.h"

namespace Lobby::Controller {
namespace {

// Cancelling and scheduling must both use this exact text, since the scheduler finds an entry by
// comparing messages.
std::string TicketText() { return TextProvider::Translate("LocalNotification_Ticket_Message"); }

}  // namespace

AbsenceLocalNotificationController::AbsenceLocalNotificationController(Ref<LocalNotificationScheduler> scheduler,
                                                                       const char* textKey, int days)
    : BaseController({}, {}), _scheduler(std::move(scheduler)), _textKey(textKey), _days(days) {
    SetNextDayNotification();
}

// Keeps the present time of day: at 22:10 with one day, the reminder is due at 22:10 tomorrow. The
// text is translated now, not when it shows.
void AbsenceLocalNotificationController::SetNextDayNotification() {
    const DateTime date = ITimeZone::Current().LocalNow() + std::chrono::days(_days);
    _scheduler->ScheduleNotification(TextProvider::Translate(_textKey), date, false);
}

NextDayLocalNotificationController::NextDayLocalNotificationController(Ref<LocalNotificationScheduler> scheduler)
    : AbsenceLocalNotificationController(scheduler, "OfflineMessage_notifications_logged_in_first_time_24", 1) {}

TwoDaysLocalNotificationController::TwoDaysLocalNotificationController(Ref<LocalNotificationScheduler> scheduler)
    : AbsenceLocalNotificationController(scheduler, "OfflineMessage_notifications_logged_in_first_time_48", 2) {}

LocalNotificationController::LocalNotificationController(Ref<Connection::ServerProtocol> protocol,
                                                         Schema::ConfigurationPtr configuration,
                                                         Ref<LocalNotificationScheduler> scheduler)
    : BaseController(std::move(protocol), std::move(configuration)), _scheduler(std::move(scheduler)) {
    InitNotifications();
}

void LocalNotificationController::InitNotifications() {
    // Clears the list first, because a message still on it would block its own replacement and
    // keep the old date.
    _scheduler->CancelAllNotifications();
    _nextDay = std::make_unique<NextDayLocalNotificationController>(_scheduler);
    _twoDays = std::make_unique<TwoDaysLocalNotificationController>(_scheduler);
}

void LocalNotificationController::Dispose(bool disposing) {
    if (disposing) {
        _nextDay->Dispose();
        _twoDays->Dispose();
    }
    BaseController::Dispose(disposing);
}

TicketLocalNotificationController::TicketLocalNotificationController(Ref<LocalNotificationScheduler> scheduler,
                                                                     const Ref<TimersController>& timersController)
    : BaseController({}, {}), _scheduler(std::move(scheduler)) {
    timersController->FreeTicketTimer().Subscribe([this](const auto& timer) { OnTimer(timer); }).AddTo(_lifetime);
}

// A new timer makes the old one's reminder wrong, so both the subscription and the planned
// reminder go first. An empty timer then leaves no reminder.
void TicketLocalNotificationController::OnTimer(const std::shared_ptr<Schema::TimerReactive>& timer) {
    _freeTicketTimerDisposable.Clear();
    _scheduler->TryCancelNearestNotification(TicketText());
    if (!timer) return;
    timer->FinishAt()
        .Subscribe([this](std::optional<DateTime> finishAt) { OnFinishTime(finishAt); })
        .AddTo(_freeTicketTimerDisposable);
}

void TicketLocalNotificationController::OnFinishTime(std::optional<DateTime> finishAt) {
    if (!finishAt) return;
    const ITimeZone& zone = ITimeZone::Current();
    // The extra minute puts the reminder after the ticket is ready. A finish at 14:30 local gives
    // 14:31, which lies between two windows of day 1 and so moves to a random time from 19:00 to
    // 23:00.
    const DateTime date = zone.ToLocal(*finishAt) + std::chrono::minutes(1);
    if (date > zone.LocalNow()) _scheduler->ScheduleNotificationWithTimeFit(TicketText(), date, false, 1);
}

void TicketLocalNotificationController::Dispose(bool disposing) {
    if (disposing) _freeTicketTimerDisposable.Dispose();
    BaseController::Dispose(disposing);
}

LastChanceLocalNotificationController::LastChanceLocalNotificationController(
    Ref<LocalNotificationScheduler> scheduler, Ref<ChallengesController> challengesController)
    : BaseController({}, {}), _scheduler(std::move(scheduler)), _challengesController(std::move(challengesController)) {
    _challengesController->OnChallengePeriodStarts()
        .Subscribe([this](const std::string& type) { OnPeriodStarts(type); })
        .AddTo(_lifetime);
    // Covers the period already running, for which no start event may come.
    OnPeriodStarts(ChallengeType);
}

void LastChanceLocalNotificationController::OnPeriodStarts(const std::string& type) {
    if (type != ChallengeType) return;
    const Ref<ChallengeController> daily = _challengesController->GetChallengeController(type);
    if (!daily) return;

    // The current end plus one duration is the end of the following challenge, less two hours'
    // notice. With an end at midnight and 1440 minutes, the reminder falls at 22:00 on the day
    // that then begins. An end at 20:00 gives 18:00, which is too early, so nothing is planned.
    const DateTime date = ITimeZone::Current().ToLocal(daily->EndTime().Value()) -
                          std::chrono::hours(NotificationHourOffset) +
                          std::chrono::minutes(daily->Challenge.Duration().Value());
    const int hour = Calendar::ToCivil(date).hour;
    if (hour < NotificationTimeMax || hour > NotificationTopAllowedTime) return;
    _scheduler->ScheduleNotification(TextProvider::Translate("LocalNotification_LastChance_Message"), date, false);
}

}  // namespace Lobby::Controller
