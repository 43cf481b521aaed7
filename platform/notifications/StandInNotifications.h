/// Notifications on a desktop: they are kept in a list, and never shown.
#pragma once

#include <map>

#include "platform/notifications/INotificationService.h"

class StandInNotifications : public INotificationService {
public:
    /// False when the user has switched them off: requests are then dropped.
    bool permitted = true;
    /// By id.
    std::map<int, NotificationRequest> scheduled;

    void SetNotification(const NotificationRequest& request) override;
    void CancelScheduledNotification(int id) override { scheduled.erase(id); }
    void CancelAllScheduledNotifications() override { scheduled.clear(); }
};
