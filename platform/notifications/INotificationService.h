/// Reminders that the phone shows while the game is not running.
#pragma once

#include <cstdint>
#include <string>

#include "platform/PlatformService.h"

struct NotificationRequest {
    int id = 0;
    /// Negative for a time that has passed.
    int64_t delayMs = 0;
    std::string title;
    std::string message;
    std::string ticker;
    int sound = 0, vibrate = 0, lights = 0;
    std::string largeIcon;
    std::string smallIcon;
    /// 0xRRGGBB.
    int color = 0;
    /// What a tap on it opens.
    std::string activity;
};

/// None of its calls reports anything back.
class INotificationService : public PlatformService<INotificationService> {
public:
    static std::shared_ptr<INotificationService> MakeStandIn();

    /// Replaces a notification with the same id.
    virtual void SetNotification(const NotificationRequest& request) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};
