/// Plans the reminders that the phone shows to an absent player. All date-times here are local.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Tracked.h"
#include "engine/math/Color.h"
#include "engine/time/DateTime.h"

class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;

    /// Without `shouldCreateDuplicate` it does nothing if this message is on the list, even with a date gone by.
    virtual void ScheduleNotification(const std::string& message, DateTime date, bool shouldCreateDuplicate) = 0;
    virtual void TryCancelNearestNotification(const std::string& message) = 0;
    virtual void CancelAllNotifications() = 0;
};

struct AndroidNotification {
    int Id = 0;
    std::string Message;
    DateTime Date;
};

enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };

/// Drives the platform's notification service, and remembers what it asked for in the stored settings.
class AndroidLocalNotificationScheduler : public ILocalNotification {
public:
    static constexpr auto MainActivityClassName = "zavrik.MainActivity";
    static constexpr auto LocalNotificationPrefsKey = "local_notification_player_prefs";

    static std::string GetSmallIconName(NotificationIcon icon);
    /// 0xRRGGBB.
    static int ColotToInt(Color color);

    void ScheduleNotification(const std::string& message, DateTime date, bool shouldCreateDuplicate) override;
    void TryCancelNearestNotification(const std::string& message) override;
    void CancelAllNotifications() override;
};

class iOSLocalNotificationScheduler : public ILocalNotification {
public:
    void ScheduleNotification(const std::string&, DateTime, bool) override {}
    void TryCancelNearestNotification(const std::string&) override {}
    void CancelAllNotifications() override {}
};

class LocalNotificationScheduler : public Tracked, public IDisposable {
public:
    void ScheduleNotification(const std::string& message, DateTime dateTime, bool shouldCreateDuplicate);
    /// Moves the time on into an hour at which a reminder is welcome. There are fewer of those each `day` of absence.
    void ScheduleNotificationWithTimeFit(const std::string& message, DateTime dateTime, bool shouldCreateDuplicate,
                                         int day);
    void TryCancelNearestNotification(const std::string& message);
    void CancelAllNotifications();

    void Dispose() override { _lifetime.Dispose(); }

private:
    /// In hours of the day.
    struct Window {
        float start, end;
    };

    DateTime FitTime(DateTime dateTime, int day) const;

    Lifetime _lifetime;
    std::vector<std::vector<Window>> _days{{{8, 9}, {11.5f, 13.75f}, {19, 23}}, {{8, 9}, {19, 23}}, {{19, 23}}};
    std::unique_ptr<ILocalNotification> _localNotification = std::make_unique<AndroidLocalNotificationScheduler>();
};
